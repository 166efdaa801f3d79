/*
 * Draws the two players of a match into the summary header and offers taps on either side as
 * streams. The constructor builds the tap flows once, while Populate may run for many matches. The
 * two meet in lastMatch_, which Populate replaces and the opponent flow reads when a tap comes in.
 * Both flows hide the summary and play the standard sound as a tap passes through.
 */
#include "Match/Delivery/Presentation/SummaryProfilesPresenter.h"

#include "Foundation/Utilities/StringExtensions.h"
#include "Match/Delivery/Engine/ViewSteps.h"
#include "Match/Delivery/Presentation/Pictures.h"

namespace Korvane::Tallorin::Match::Delivery::Presentation {
namespace {

using Engine::ViewSteps::Clicks;

std::string HeaderName(const Services::Dtos::User& user) {
    return Generic::StringExtensions::TrunkShortName(
        Pictures::DisplayName(user.FacebookName, user.IsShowingFacebookName, user.Username));
}

}  // namespace

SummaryProfilesPresenter::SummaryProfilesPresenter(std::shared_ptr<Engine::SummaryProfilesView> summaryProfiles,
                                                   std::shared_ptr<Engine::MatchSummaryView> matchSummary,
                                                   std::shared_ptr<Shell::Audio::SFXManager> soundEffects)
    : view_(std::move(summaryProfiles)) {
    // The flow captures the shared match holder rather than this, so it sees later matches and
    // does not depend on the presenter's lifetime. Neither stream is shared: the sound and the
    // hiding happen once per subscriber.
    onOpponentProfile_ = Clicks(view_->OpponentProfile)
                             .SelectMany([last = lastMatch_](Rx::Unit) {
                                 // A tap before the first Populate is dropped here, ahead of the
                                 // sound and the hiding.
                                 return last->IsPresent()
                                            ? Rx::Observable<std::int64_t>::Return(last->Value().Opponent().Id)
                                            : Rx::Observable<std::int64_t>::Empty();
                             })
                             .Do([soundEffects, matchSummary](std::int64_t) {
                                 soundEffects->PlayStandard();
                                 matchSummary->Hide();
                             });
    onPlayerProfile_ = Clicks(view_->Profile).Do([soundEffects, matchSummary](Rx::Unit) {
        matchSummary->Hide();
        soundEffects->PlayStandard();
    });
}

void SummaryProfilesPresenter::Populate(const Services::Dtos::MatchFetched& match) {
    Pictures::ShowDefaultPicture(view_->UserDefaultImages, match.Player().Id);
    // The view is reused between matches, so every opponent image is switched off first. Otherwise
    // the picture of the previous opponent could stay beside the new one.
    Pictures::HideAll(view_->OpponentDefaultImages);
    if (view_->RandomOpponentImage) view_->RandomOpponentImage->SetActive(false);
    // Id 0 means no opponent is known yet, which shows the random-opponent image instead of a
    // default picture.
    if (match.Opponent().Id != 0) {
        Pictures::ShowDefaultPicture(view_->OpponentDefaultImages, match.Opponent().Id);
    } else if (view_->RandomOpponentImage) {
        view_->RandomOpponentImage->SetActive(true);
    }
    if (view_->Opponent) view_->Opponent->SetText(HeaderName(match.Opponent()));
    if (view_->Player) view_->Player->SetText(HeaderName(match.Player()));
    Pictures::ShowPicture(view_->PlayerAvatar.get(), Pictures::ShownAvatar(match.Player()));
    Pictures::ShowPicture(view_->OpponentAvatar.get(), Pictures::ShownAvatar(match.Opponent()));
    if (view_->OpponentProfile) view_->OpponentProfile->SetInteractable(match.HasOpponentAssigned());
    *lastMatch_ = match;
}

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation
