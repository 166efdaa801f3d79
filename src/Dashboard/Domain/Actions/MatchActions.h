#pragma once

#include <memory>
#include <vector>

#include "Common/Dashboard/FreeContinueService.h"
#include "Dashboard/Domain/Actions/Reporting.h"
#include "Platform/Rx/Rx.h"
#include "Services/CredentialsService.h"
#include "Services/DashboardService.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/Profile.h"
#include "Services/MatchService.h"
#include "Services/SocialService.h"
#include "Services/TutorialService.h"
#include "Stories/Services/BadgeService.h"

// The dashboard's actions about matches, the own profile, tutorials and free continues. Each maps every trigger
// to new requests; a failure goes onto its bus inside that trigger, so the action stays ready for the next one.
namespace Korvane::Tallorin::Dashboard::Domain::Actions {

// The player's matches, each with its opponent's picture (none when that download fails), in the order the
// pictures arrived. Shared.
class FetchMatchesAction {
public:
    FetchMatchesAction(const Rx::Observable<Rx::Unit>& trigger, ErrorBus errorBus, ErrorBus ignorableErrorBus,
                       std::shared_ptr<Tallorin::Services::DashboardService> dashboardService,
                       std::shared_ptr<Tallorin::Services::SocialService> socialService,
                       std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService);
    const Rx::Observable<std::vector<Tallorin::Services::Dtos::MatchFetched>>& MatchesFetched() const {
        return matchesFetched_;
    }

private:
    Rx::Observable<std::vector<Tallorin::Services::Dtos::MatchFetched>> matchesFetched_;
};

// The player's own profile with its picture and badges. A failed picture download leaves the picture empty.
// Shared.
class FetchSelfProfileAction {
public:
    FetchSelfProfileAction(const Rx::Observable<Rx::Unit>& trigger, ErrorBus errorBus, ErrorBus ignorableErrorBus,
                           std::shared_ptr<Tallorin::Services::DashboardService> dashboardService,
                           std::shared_ptr<Tallorin::Services::SocialService> socialService,
                           std::shared_ptr<Stories::Services::BadgeService> badgeService,
                           std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService);
    const Rx::Observable<Tallorin::Services::Dtos::Profile>& SelfProfileFetched() const { return selfProfileFetched_; }

private:
    Rx::Observable<Tallorin::Services::Dtos::Profile> selfProfileFetched_;
};

// Deletes the finished games. Shared.
class DeleteGamesAction {
public:
    DeleteGamesAction(const Rx::Observable<Rx::Unit>& trigger, ErrorBus ignorableErrorBus,
                      std::shared_ptr<Tallorin::Services::MatchService> matchService);
    const Rx::Observable<Rx::Unit>& GamesDeleted() const { return gamesDeleted_; }

private:
    Rx::Observable<Rx::Unit> gamesDeleted_;
};

// Fetches the tutorial flags into the tutorial service. Shared.
class FetchTutorial {
public:
    FetchTutorial(const Rx::Observable<Rx::Unit>& trigger, ErrorBus ignorableErrorBus,
                  std::shared_ptr<Tallorin::Services::TutorialService> tutorialService);
    const Rx::Observable<Rx::Unit>& OnTutorialsFetched() const { return onTutorialsFetched_; }

private:
    Rx::Observable<Rx::Unit> onTutorialsFetched_;
};

// Resets the free continues when they are due, then refreshes the counter.
class FreeContinueAmount {
public:
    FreeContinueAmount(const Rx::Observable<Rx::Unit>& trigger, ErrorBus errorBus,
                       std::shared_ptr<Services::FreeContinueService> freeContinueService);
    const Rx::Observable<Rx::Unit>& OnFetched() const { return onFetched_; }

private:
    Rx::Observable<Rx::Unit> onFetched_;
};

}  // namespace Korvane::Tallorin::Dashboard::Domain::Actions
