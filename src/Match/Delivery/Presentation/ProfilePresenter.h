#pragma once

#include <memory>
#include <string>

#include "Ads/AdsServices.h"
#include "Match/Delivery/Engine/ProfileView.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/Profile.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Registry/DeviceBackService.h"
#include "Shell/Registry/LocalizationService.h"

namespace Korvane::Tallorin::Match::Delivery::Presentation {

// Fills a profile screen (the player's own, or an opponent's with the versus header) and turns its back button
// into the way back to where it was opened from.
class ProfilePresenter {
public:
    static constexpr float DefaultBarFill = 0.5f;

    ProfilePresenter(std::shared_ptr<Engine::ProfileView> profileView,
                     std::shared_ptr<Shell::Registry::LocalizationService> localizationService,
                     std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
                     std::shared_ptr<Services::Infrastructure::AdsServices> adsServices,
                     std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService);
    ProfilePresenter(const ProfilePresenter&) = delete;
    ProfilePresenter& operator=(const ProfilePresenter&) = delete;

    // The own profile; its picture is the profile's landscape picture.
    void Populate(const Services::Dtos::Profile& profile, const std::string& email);
    void Populate(const Services::Dtos::Profile& profile, const Services::Dtos::Bytes& facebookAvatar,
                  const std::string& email);
    // An opponent's profile; the three texts and the flag are the signed-in user's, for the versus header.
    void PopulateOpponent(const Services::Dtos::Profile& profile, const std::string& facebookName,
                          const std::string& userName, bool showFacebookName);
    void PresentFromHome();
    void PresentFromOpponentMatchSummary();
    void PresentFromPlayerMatchSummary();
    void Hide();

    Rx::Observable<Rx::Unit> OnProfileFetched() const { return onProfileFetched_.AsObservable(); }
    Rx::Observable<Rx::Unit> OnBackToHome() const { return onBackToHome_; }
    Rx::Observable<Rx::Unit> OnBackToMatchSummary() const { return onBackToMatchSummary_; }

    // The share of resigned games, in whole percent (0 without games).
    static int ResignedPercentage(std::int32_t resigned, std::int32_t played);
    // The versus bar: the player's wins over both sides' wins, or half without any.
    static float WinsFill(std::int32_t wins, std::int32_t opponentWins);

private:
    struct Flags {
        bool fromHome = false;
        bool fromMatchSummary = false;
    };

    void FillCard(const Services::Dtos::Profile& profile, const Services::Dtos::Bytes& picture,
                  const std::string& email);
    std::string TranslatedCountry(const std::string& country) const;

    std::shared_ptr<Engine::ProfileView> view_;
    std::shared_ptr<Engine::PlayerProfileView> card_;
    std::shared_ptr<Shell::Registry::LocalizationService> localization_;
    std::shared_ptr<Services::Infrastructure::AdsServices> ads_;
    std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
    Rx::Subject<Rx::Unit> onProfileFetched_;
    Rx::Observable<Rx::Unit> onBackToHome_, onBackToMatchSummary_;
};

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation
