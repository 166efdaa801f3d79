/*
 * Builds the reactive flows for selecting a match, ending it and loading a player's profile. Each
 * constructor wires a command stream to service calls, and the work runs when a command arrives.
 * Picture failures go to the ignorable bus and are replaced by empty bytes, so they do not stop a
 * result. Failures of the other reported calls go to the main bus and end that attempt without
 * one.
 */
#include "Match/Domain/Actions/MatchActions.h"

#include <string>
#include <utility>
#include <vector>

#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"
#include "Foundation/Utilities/ErrorReporter.h"

namespace Korvane::Tallorin::Match::Domain::Actions {
namespace {

using Generic::ErrorReporter::ReportError;
using Generic::PlindraxLanguage::ObservableExtensions::LastOr;
using Tallorin::Services::Dtos::Bytes;
using Tallorin::Services::Dtos::LegacyProfile;
using Tallorin::Services::Dtos::MatchFetched;
using Tallorin::Services::Dtos::Profile;

// The picture's last image; none when it ended without one or failed (reported to the ignorable bus).
Rx::Observable<Bytes> Picture(const Rx::Observable<Bytes>& fetch, const ErrorBus& ignorableErrorBus) {
    // Yields exactly one value however the fetch ends. The callers rely on this, since a picture
    // stream without a value would drop the match or profile built on it.
    return LastOr(ReportError(fetch, ignorableErrorBus), Bytes());
}

}  // namespace

SelectMatchAction::SelectMatchAction(const Rx::Observable<MatchFetched>& selectMatch, ErrorBus ignorableErrorBus,
                                     std::shared_ptr<Tallorin::Services::MatchService> matchService,
                                     std::shared_ptr<Tallorin::Services::SocialService> socialService) {
    onMatchSelected_ =
        selectMatch
            .SelectMany([ignorableErrorBus, matchService, socialService](const MatchFetched& match) {
                // Runs before the pictures are requested, so the service knows the selection while
                // they are still loading.
                matchService->SelectMatch(match);
                const auto player =
                    Picture(socialService->FetchFacebookAvatar(match.Player().FacebookId), ignorableErrorBus)
                        .Select([match](const Bytes& avatar) { return match.WithPlayerAvatar(avatar); });
                const auto opponent =
                    Picture(socialService->FetchFacebookAvatar(match.Opponent().FacebookId), ignorableErrorBus)
                        .Select([match](const Bytes& avatar) { return match.WithOpponentAvatar(avatar); });
                // Each branch carries a copy of the match with just one new picture. Scan passes
                // the first to arrive and then combines the second with it, and Last holds back
                // until both branches have completed. Without the Scan step, the emitted match
                // would lack the picture that arrived first.
                return player.Merge(opponent)
                    .Scan([](const MatchFetched& earlier, const MatchFetched& later) {
                        return MatchFetched::ComposeFacebookAvatars(later, earlier);
                    })
                    .Last();
            })
            .Share();
}

EndMatchAction::EndMatchAction(Ending ending, const Rx::Observable<Rx::Unit>& command, ErrorBus errorBus,
                               std::shared_ptr<Tallorin::Services::MatchService> matchService) {
    ended_ = command.SelectMany([ending, errorBus, matchService](Rx::Unit) {
        // The selection is read when the command arrives, not when the action is built, so the
        // command applies to the match selected at that moment.
        const auto selected = matchService->MatchSelected();
        if (selected.IsAbsent()) return Rx::Observable<Rx::Unit>::Empty();
        const auto& match = selected.Value();
        // Checked before the opponent test, so a match that has already ended sends no request,
        // yet subscribers still get their event.
        if (match.GameEnded()) return Rx::Observable<Rx::Unit>::Return(Rx::unit);
        if (!match.HasOpponentAssigned()) return ReportError(matchService->DeleteGame(match.Id()), errorBus);
        return ReportError(ending == Ending::Resign ? matchService->Resign(match.Id(), match.Turn())
                                                    : matchService->Reject(match.Id(), match.Turn()),
                           errorBus);
    });
}

FetchProfileAction::FetchProfileAction(const Rx::Observable<std::int64_t>& playerIds, ErrorBus errorBus,
                                       ErrorBus ignorableErrorBus,
                                       std::shared_ptr<Tallorin::Services::SocialService> socialService,
                                       std::shared_ptr<Stories::Services::BadgeService> badgeService) {
    onProfileFetched_ =
        playerIds
            .SelectMany([errorBus, ignorableErrorBus, socialService, badgeService](std::int64_t id) {
                return ReportError(socialService->FetchProfile(id), errorBus)
                    .SelectMany([=](const LegacyProfile& legacy) {
                        const auto landscape =
                            legacy.facebook_id.empty()
                                ? Rx::Observable<Bytes>::Return(Bytes())
                                : Picture(socialService->FetchFacebookLandscape(legacy.facebook_id), ignorableErrorBus);
                        // The badges are requested after the picture step has delivered. Unlike a
                        // missing picture, a failed badge request leaves no profile to emit,
                        // because Select never gets a list.
                        return landscape.SelectMany([=](const Bytes& picture) {
                            return ReportError(badgeService->FetchBadges(id), errorBus)
                                .Select([legacy, picture](const std::vector<std::string>& badges) {
                                    return Profile(legacy, picture, badges);
                                });
                        });
                    });
            })
            .Share();
}

}  // namespace Korvane::Tallorin::Match::Domain::Actions
