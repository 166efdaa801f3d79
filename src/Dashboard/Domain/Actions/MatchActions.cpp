/*
 * Fetches what the dashboard shows about matches, the player's profile, tutorials and free
 * continues, and deletes finished games. Each action turns a trigger into a request per value and
 * chains any further requests behind it. Main requests for matches, profile and free continues
 * report to the error bus, while pictures, tutorials and deletion use the ignorable one, so a
 * missing picture does not count as a failed fetch. All the results but the free continue amount
 * are shared.
 */
#include "Dashboard/Domain/Actions/MatchActions.h"

namespace Korvane::Tallorin::Dashboard::Domain::Actions {

using Generic::ErrorReporter::ReportError;
using Tallorin::Services::Dtos::Bytes;
using Tallorin::Services::Dtos::MatchFetched;
using Tallorin::Services::Dtos::Profile;
using Matches = std::vector<MatchFetched>;

FetchMatchesAction::FetchMatchesAction(const Rx::Observable<Rx::Unit>& trigger, ErrorBus errorBus,
                                       ErrorBus ignorableErrorBus,
                                       std::shared_ptr<Tallorin::Services::DashboardService> dashboardService,
                                       std::shared_ptr<Tallorin::Services::SocialService> socialService,
                                       std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService) {
    // The match goes in as its own fallback, so one whose picture fails stays in the list without
    // the new avatar. Matches come out in the order their pictures finish, not the order the
    // backend gave: if the second finishes first, it leads the vector. Code that needs a fixed
    // order must sort.
    const auto withPictures = [socialService, ignorableErrorBus](const Matches& matches) {
        std::vector<Rx::Observable<MatchFetched>> pictured;
        pictured.reserve(matches.size());
        for (const auto& match : matches) {
            pictured.push_back(
                WithPicture(socialService->FetchFacebookAvatar(match.Opponent().FacebookId), ignorableErrorBus, match,
                            [](const MatchFetched& m, const Bytes& bytes) { return m.WithOpponentAvatar(bytes); }));
        }
        return Rx::Observable<MatchFetched>::Merge(std::move(pictured)).ToVector();
    };
    matchesFetched_ =
        trigger
            .SelectMany([=](Rx::Unit) {
                return ForUser<Matches>(credentialsService, errorBus,
                                        [dashboardService](auto user) { return dashboardService->FetchMatches(user); })
                    .SelectMany(withPictures);
            })
            .Share();
}

FetchSelfProfileAction::FetchSelfProfileAction(
    const Rx::Observable<Rx::Unit>& trigger, ErrorBus errorBus, ErrorBus ignorableErrorBus,
    std::shared_ptr<Tallorin::Services::DashboardService> dashboardService,
    std::shared_ptr<Tallorin::Services::SocialService> socialService,
    std::shared_ptr<Stories::Services::BadgeService> badgeService,
    std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService) {
    using Legacy = Tallorin::Services::Dtos::LegacyProfile;
    // Runs legacy profile, picture and badges strictly one after another, as each step sits inside
    // the previous one's callback. The Profile is built when the badges arrive, so without them no
    // profile is emitted.
    const auto profile = [=](std::int64_t user) {
        return ReportError(dashboardService->FetchSelfProfile(user), errorBus).SelectMany([=](const Legacy& legacy) {
            // Has to give a value in either case, since the badge request hangs on it. A player
            // with no Facebook id gets empty bytes without a download, and a failed download falls
            // back to the same empty bytes.
            const auto picture =
                legacy.facebook_id.empty()
                    ? Rx::Observable<Bytes>::Return(Bytes{})
                    : WithPicture(socialService->FetchFacebookAvatar(legacy.facebook_id), ignorableErrorBus, Bytes{},
                                  [](const Bytes&, const Bytes& bytes) { return bytes; });
            return picture.SelectMany([=](const Bytes& bytes) {
                return ReportError(badgeService->FetchBadges(user), errorBus)
                    .Select([legacy, bytes](const std::vector<std::string>& badges) {
                        return Profile(legacy, bytes, badges);
                    });
            });
        });
    };
    selfProfileFetched_ =
        trigger.SelectMany([=](Rx::Unit) { return ForUser<Profile>(credentialsService, errorBus, profile); }).Share();
}

// Unlike the fetches above, this needs no stored user: the match service is called without an id.
DeleteGamesAction::DeleteGamesAction(const Rx::Observable<Rx::Unit>& trigger, ErrorBus ignorableErrorBus,
                                     std::shared_ptr<Tallorin::Services::MatchService> matchService)
    : gamesDeleted_(
          trigger
              .SelectMany([=](Rx::Unit) { return ReportError(matchService->DeleteFinishedGames(), ignorableErrorBus); })
              .Share()) {}

FetchTutorial::FetchTutorial(const Rx::Observable<Rx::Unit>& trigger, ErrorBus ignorableErrorBus,
                             std::shared_ptr<Tallorin::Services::TutorialService> tutorialService)
    : onTutorialsFetched_(
          trigger.SelectMany([=](Rx::Unit) { return ReportError(tutorialService->Fetch(), ignorableErrorBus); })
              .Share()) {}

// The amount is fetched after the reset check has answered, so it reflects any reset just made;
// asking for both at once could return the old amount. The stream is not shared, so each
// subscriber runs the check and the fetch again for every trigger.
FreeContinueAmount::FreeContinueAmount(const Rx::Observable<Rx::Unit>& trigger, ErrorBus errorBus,
                                       std::shared_ptr<Services::FreeContinueService> freeContinueService)
    : onFetched_(trigger.SelectMany([=](Rx::Unit) {
          return ReportError(freeContinueService->CheckAndResetFreeContinue(), errorBus).SelectMany([=](Rx::Unit) {
              return ReportError(freeContinueService->Fetch(), errorBus);
          });
      })) {}

}  // namespace Korvane::Tallorin::Dashboard::Domain::Actions
