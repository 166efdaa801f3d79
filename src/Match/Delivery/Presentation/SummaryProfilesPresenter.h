#pragma once

#include <cstdint>
#include <memory>

#include "Match/Delivery/Engine/MatchSummaryView.h"
#include "Match/Delivery/Engine/SummaryProfilesView.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/MatchFetched.h"
#include "Shell/Audio/SFXManager.h"

namespace Korvane::Tallorin::Match::Delivery::Presentation {

// Fills the summary's header with both players and turns taps on their avatars into profile requests.
class SummaryProfilesPresenter {
public:
    SummaryProfilesPresenter(std::shared_ptr<Engine::SummaryProfilesView> summaryProfiles,
                             std::shared_ptr<Engine::MatchSummaryView> matchSummary,
                             std::shared_ptr<Shell::Audio::SFXManager> soundEffects);

    void Populate(const Services::Dtos::MatchFetched& match);
    // The opponent's id for each tap on the opponent's avatar after a match was populated.
    Rx::Observable<std::int64_t> OnOpponentProfile() const { return onOpponentProfile_; }
    Rx::Observable<Rx::Unit> OnPlayerProfile() const { return onPlayerProfile_; }

private:
    std::shared_ptr<Engine::SummaryProfilesView> view_;
    // Shared with the click flow, which reads it at each tap.
    std::shared_ptr<Maybe<Services::Dtos::MatchFetched>> lastMatch_ =
        std::make_shared<Maybe<Services::Dtos::MatchFetched>>();
    Rx::Observable<std::int64_t> onOpponentProfile_;
    Rx::Observable<Rx::Unit> onPlayerProfile_;
};

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation
