#pragma once

#include <cstdint>
#include <memory>

#include "Match/Domain/Actions/TurnActions.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/Profile.h"
#include "Services/MatchService.h"
#include "Services/SocialService.h"
#include "Stories/Services/BadgeService.h"

// The use cases that act on one match or one player. A backend call reported to a bus ends that one attempt
// quietly: the action goes on serving later commands.
namespace Korvane::Tallorin::Match::Domain::Actions {

// Makes each match the selected one at once, then adds both players' pictures and emits the match carrying
// them once both fetches have ended (a picture that cannot be fetched counts as none).
class SelectMatchAction {
public:
    SelectMatchAction(const Rx::Observable<Tallorin::Services::Dtos::MatchFetched>& selectMatch,
                      ErrorBus ignorableErrorBus, std::shared_ptr<Tallorin::Services::MatchService> matchService,
                      std::shared_ptr<Tallorin::Services::SocialService> socialService);

    Rx::Observable<Tallorin::Services::Dtos::MatchFetched> OnMatchSelected() const { return onMatchSelected_; }

private:
    Rx::Observable<Tallorin::Services::Dtos::MatchFetched> onMatchSelected_;
};

// Ends the selected match: nothing without one, an event at once for one that has ended, else the backend's
// resign (or reject) with an opponent, or the deletion of a match still waiting for one. Not shared: every
// subscriber runs the flow, request included, for itself.
class EndMatchAction {
public:
    enum class Ending { Resign, Reject };

    EndMatchAction(Ending ending, const Rx::Observable<Rx::Unit>& command, ErrorBus errorBus,
                   std::shared_ptr<Tallorin::Services::MatchService> matchService);

protected:
    Rx::Observable<Rx::Unit> ended_;
};

class ResignMatchAction final : public EndMatchAction {
public:
    ResignMatchAction(const Rx::Observable<Rx::Unit>& resignMatch, ErrorBus errorBus,
                      std::shared_ptr<Tallorin::Services::MatchService> matchService)
        : EndMatchAction(Ending::Resign, resignMatch, std::move(errorBus), std::move(matchService)) {}

    Rx::Observable<Rx::Unit> OnRoundResigned() const { return ended_; }
};

class RejectMatchAction final : public EndMatchAction {
public:
    RejectMatchAction(const Rx::Observable<Rx::Unit>& rejectMatch, ErrorBus errorBus,
                      std::shared_ptr<Tallorin::Services::MatchService> matchService)
        : EndMatchAction(Ending::Reject, rejectMatch, std::move(errorBus), std::move(matchService)) {}

    Rx::Observable<Rx::Unit> OnMatchRejected() const { return ended_; }
};

// A player's profile for the profile screens: the profile, its wide picture (none without a Facebook id or when
// it cannot be fetched) and the player's badges.
class FetchProfileAction {
public:
    FetchProfileAction(const Rx::Observable<std::int64_t>& playerIds, ErrorBus errorBus, ErrorBus ignorableErrorBus,
                       std::shared_ptr<Tallorin::Services::SocialService> socialService,
                       std::shared_ptr<Stories::Services::BadgeService> badgeService);

    Rx::Observable<Tallorin::Services::Dtos::Profile> OnProfileFetched() const { return onProfileFetched_; }

private:
    Rx::Observable<Tallorin::Services::Dtos::Profile> onProfileFetched_;
};

}  // namespace Korvane::Tallorin::Match::Domain::Actions
