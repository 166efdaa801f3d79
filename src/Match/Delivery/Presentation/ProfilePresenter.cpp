/*
 * Fills the profile card and the versus header from a profile, and routes a back press to the
 * screen the profile was opened from. Both kinds of Populate go through FillCard, set the header
 * and emit OnProfileFetched last. The PresentFrom methods record the origin in shared flags, which
 * the back streams read at the moment of the press.
 */
#include "Match/Delivery/Presentation/ProfilePresenter.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "Foundation/Utilities/FacebookValidator.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Match/Delivery/Engine/ViewSteps.h"
#include "Match/Delivery/Presentation/Pictures.h"

namespace Korvane::Tallorin::Match::Delivery::Presentation {
namespace {

using Engine::ViewSteps::SetActive;

using Services::Dtos::Profile;

void SetText(const std::shared_ptr<Ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Members are initialised in the order they are declared, and card_ is read through view_, so
// view_ must stay declared before it. The view must not be null, but its card may be.
ProfilePresenter::ProfilePresenter(std::shared_ptr<Engine::ProfileView> profileView,
                                   std::shared_ptr<Shell::Registry::LocalizationService> localizationService,
                                   std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
                                   std::shared_ptr<Services::Infrastructure::AdsServices> adsServices,
                                   std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService)
    : view_(std::move(profileView)),
      card_(view_->PlayerProfileView),
      localization_(std::move(localizationService)),
      ads_(std::move(adsServices)) {
    std::weak_ptr<Engine::PlayerProfileView> card = card_;
    // Without a card or a button this source stays silent. The device key needs an active card
    // too, so a view without a card produces no back at all.
    const auto clicks =
        card_ && card_->BackButton ? card_->BackButton->OnClickAsObservable() : Rx::Observable<Rx::Unit>::Never();
    // Shared because both streams below are cut from it: one press plays one sound even when each
    // of them has a subscriber.
    const auto back = clicks
                          .Merge(deviceBackService->OnBack().Where([card](Rx::Unit) {
                              const auto view = card.lock();
                              return view && view->IsActive();
                          }))
                          .Do([soundEffects](Rx::Unit) { soundEffects->PlayBack(); })
                          .Share();
    // The flags sit behind a shared pointer so that the streams see later changes without holding
    // the presenter. Until a PresentFrom method has run both are false, and a press leads to
    // neither destination. The dashboard banner returns only on the way home.
    onBackToHome_ = back.Where([flags = flags_](Rx::Unit) { return flags->fromHome; }).Do([ads = ads_](Rx::Unit) {
        ads->ShowBanner("banner_dashboard").Subscribe();
    });
    onBackToMatchSummary_ = back.Where([flags = flags_](Rx::Unit) { return flags->fromMatchSummary; });
}

// The result is rounded down: 1 of 3 gives 33. Widening to 64 bits comes before the
// multiplication, which would overflow 32 bits above 21,474,836 resigned games.
int ProfilePresenter::ResignedPercentage(std::int32_t resigned, std::int32_t played) {
    if (played <= 0) return 0;
    // In integers: a double's 0.29 * 100 is 28.999..., which floors to 28.
    return static_cast<int>(static_cast<std::int64_t>(resigned) * 100 / played);
}

// Three wins against one fill 0.75 of the bar. Adding as doubles avoids integer overflow, and the
// test on the sum avoids dividing by zero.
float ProfilePresenter::WinsFill(std::int32_t wins, std::int32_t opponentWins) {
    const auto sum = static_cast<double>(wins) + opponentWins;
    return sum <= 0 ? DefaultBarFill : static_cast<float>(wins / sum);
}

// For "ES" the key is "kv3_ES_country", and the country text itself is passed as the default.
std::string ProfilePresenter::TranslatedCountry(const std::string& country) const {
    return localization_->TranslateWithDefault("kv3_" + country + "_country", country);
}

void ProfilePresenter::FillCard(const Profile& profile, const Services::Dtos::Bytes& picture,
                                const std::string& email) {
    // A missing card is not an error: the callers go on to set the header and emit.
    if (!card_) return;
    auto& card = *card_;
    for (const auto& medal : card.Medals) {
        // Hidden before the test, because the card is reused and a medal from the previous profile
        // would otherwise stay visible.
        medal.Hide();
        if (std::find(profile.Badges.begin(), profile.Badges.end(), medal.Key) != profile.Badges.end()) medal.Show();
    }

    SetText(card.Username, localization_->Translate("kv3_you"));
    SetText(card.Country, TranslatedCountry(profile.Country));
    SetText(card.Email, email);
    Pictures::ShowDefaultPicture(card.DefaultImages, profile.Id);

    // A zero counts as no record and puts a dash in both texts. A number such as 120 becomes
    // "120", a space and the translated unit, with the language in the second text.
    const auto statistic = [this](const std::shared_ptr<Ui::Text>& value, const std::shared_ptr<Ui::Text>& iso,
                                  std::int32_t number, const std::string& language, const char* key) {
        if (number == 0) {
            SetText(value, "-");
            SetText(iso, "-");
            return;
        }
        SetText(value, fmt::format("{0} {1}", number, localization_->Translate(key)));
        SetText(iso, language);
    };
    statistic(card.BestGamePoints, card.BestGameIso, profile.BestGamePoints, profile.BestGameLanguage,
              Engine::PlayerProfileView::pointsKey);
    statistic(card.TopPlay, card.TopPlayIso, profile.TopPlay, profile.TopPlayLanguage,
              Engine::PlayerProfileView::pointsKey);
    statistic(card.TopWordsCount, card.TopWordsCountIso, profile.TopWordsCount, profile.TopWordsCountLanguage,
              Engine::PlayerProfileView::wordsKey);
    SetText(card.LongestWord, profile.LongestWord);
    SetText(card.LongestWordIso, profile.LongestWordLanguage);
    SetText(card.GamesWon, std::to_string(profile.GamesWon));
    SetText(card.GamesLost, std::to_string(profile.GamesLost));
    SetText(card.GamesResigned, fmt::format("{0}%", ResignedPercentage(profile.GamesResign, profile.GamesPlayed)));

    const bool showing = Generic::FacebookValidator::HasFacebookAvatarAndShowing(picture, profile.ShowFacebookPicture);
    // Called even when there is nothing to show: empty bytes disable the avatar, which removes the
    // previous profile's picture and uncovers the default one set above.
    Pictures::ShowPicture(card.Avatar.get(), showing ? picture : Services::Dtos::Bytes());
}

void ProfilePresenter::Populate(const Profile& profile, const std::string& email) {
    Populate(profile, profile.FacebookLandscape, email);
}

void ProfilePresenter::Populate(const Profile& profile, const Services::Dtos::Bytes& facebookAvatar,
                                const std::string& email) {
    FillCard(profile, facebookAvatar, email);
    // The card serves one profile after another, so the position where the last one was left is
    // reset.
    if (card_ && card_->ProfileInfoScroll) card_->ProfileInfoScroll->SetVerticalNormalizedPosition(1.0f);
    // The two names are alternatives and PopulateOpponent sets them the other way round, so each
    // call has to set both.
    SetActive(view_->PlayerUsername, true);
    SetActive(view_->OpponentUsername, false);
    onProfileFetched_.OnNext(Rx::unit);
}

void ProfilePresenter::PopulateOpponent(const Profile& profile, const std::string& facebookName,
                                        const std::string& userName, bool showFacebookName) {
    using Generic::StringExtensions::TrunkLongName;
    // The empty email clears the address that the player's own profile may have left on the card.
    FillCard(profile, profile.FacebookLandscape, "");
    SetText(view_->MyWins, std::to_string(profile.Wins));
    SetText(view_->OpponentWins, std::to_string(profile.OpponentWins));
    if (view_->WinsFillBar) view_->WinsFillBar->SetFillAmount(WinsFill(profile.Wins, profile.OpponentWins));
    SetText(view_->OpponentUsername,
            TrunkLongName(Pictures::DisplayName(profile.FacebookName, profile.ShowFacebookName, profile.Username)));
    const auto playerName = Pictures::DisplayName(facebookName, showFacebookName, userName);
    // With no name to show, the text already in the header is kept instead of being blanked.
    if (!playerName.empty()) SetText(view_->PlayerUsername, TrunkLongName(playerName));
    SetText(view_->OpponentCountry, TranslatedCountry(profile.Country));

    const bool showing =
        Generic::FacebookValidator::HasFacebookAvatarAndShowing(profile.FacebookLandscape, profile.ShowFacebookPicture);
    const bool shown = Pictures::ShowPicture(view_->OpponentAvatar.get(),
                                             showing ? profile.FacebookLandscape : Services::Dtos::Bytes());
    // Needed only when the avatar is absent or does not decode. FillCard does the same job for the
    // card, where the default is always set underneath.
    if (!shown) Pictures::ShowDefaultPicture(view_->DefaultImages, profile.Id);
    if (card_ && card_->ProfileInfoScroll) card_->ProfileInfoScroll->SetVerticalNormalizedPosition(1.0f);
    SetActive(view_->PlayerUsername, false);
    SetActive(view_->OpponentUsername, true);
    onProfileFetched_.OnNext(Rx::unit);
}

void ProfilePresenter::PresentFromHome() {
    // Both flags are written each time so that exactly one is true; with two set, a single press
    // would go to both destinations.
    flags_->fromHome = true;
    flags_->fromMatchSummary = false;
    view_->ShowWithoutVersus();
}

void ProfilePresenter::PresentFromOpponentMatchSummary() {
    flags_->fromMatchSummary = true;
    flags_->fromHome = false;
    view_->ShowWithoutVersus();
}

// Goes back to the same place as the opponent variant; the difference is that Show is used instead
// of ShowWithoutVersus.
void ProfilePresenter::PresentFromPlayerMatchSummary() {
    flags_->fromMatchSummary = true;
    flags_->fromHome = false;
    view_->Show();
}

// The flags keep their values, and the next PresentFrom call overwrites both.
void ProfilePresenter::Hide() {
    view_->HideVersusAndCard();
}

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation
