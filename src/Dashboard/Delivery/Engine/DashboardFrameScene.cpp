#include "Dashboard/Delivery/Engine/DashboardFrameScene.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"
#include "Platform/Storage/SettingsRecord.h"
#include "Platform/Ui/AnimationClip.h"
#include "Platform/Ui/Assembly.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {
namespace {

using Korvane::Engine::GameObject;
using Korvane::Engine::Vector2;
using Ui::Assembly::AddImage;
using Ui::Assembly::Hidden;
using Ui::Assembly::Stretched;
using Ui::Assembly::Centered::AddButton;
using Ui::Assembly::Centered::AddText;
using Ui::Assembly::Centered::Child;

// ---- assembling -----------------------------------------------------------------------------------------------

std::shared_ptr<Ui::RawImage> AddPicture(GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    return Child(parent, std::move(name), size, position)->AddComponent<Ui::RawImage>();
}

template <class Toggle>
std::shared_ptr<Toggle> AddToggle(GameObject& parent, std::string name, Vector2 position) {
    auto object = Child(parent, std::move(name), {600.0f, 110.0f}, position);
    auto toggle = object->AddComponent<Toggle>();
    AddImage(*object, "toggle_frame", true);
    toggle->Button = object->AddComponent<Ui::Button>();
    toggle->On = Stretched(*object, "On");
    AddImage(*toggle->On, "toggle_on");
    toggle->Off = Stretched(*object, "Off");
    AddImage(*toggle->Off, "toggle_off");
    toggle->SetToggle(false);
    return toggle;
}

std::shared_ptr<Ui::InputField> AddPasswordField(GameObject& parent, std::string name, Vector2 position) {
    auto object = Child(parent, std::move(name), {800.0f, 120.0f}, position);
    AddImage(*object, "input_field", true);
    auto field = object->AddComponent<Ui::InputField>();
    field->SetContentType(Ui::InputField::ContentType::Password);
    field->SetTextComponent(AddText(*object, "Text", {760.0f, 100.0f}));
    return field;
}

void BuildTopBar(GameObject& root, const DashboardFrameSettings& settings, DashboardFrame& frame) {
    auto object = Ui::Assembly::Child(root, "TopBar", Ui::Assembly::Top, {1080.0f, 220.0f}, {0.0f, -110.0f});
    auto& bar = *(frame.TopBar = object->AddComponent<TopBarView>());
    bar.Logo_es = {settings.LogoEs};
    bar.Logo_pt = {settings.LogoPt};
    bar.Logo_en = {settings.LogoEn};
    bar.Logo = AddImage(*Child(*object, "Logo", {400.0f, 140.0f}), settings.LogoEn);
    bar.Settings = AddButton(*object, "Settings", "button_settings", {160.0f, 160.0f}, {430.0f, 0.0f});
    bar.Profile = AddButton(*object, "Profile", "button_profile", {160.0f, 160.0f}, {-430.0f, 0.0f});
    for (const auto& sprite : settings.DefaultAvatars) {
        auto avatar = Hidden(Stretched(bar.Profile->Object(), "DefaultAvatar"));
        AddImage(*avatar, sprite);
        bar.DefaultProfileAvatar.push_back(std::move(avatar));
    }
}

void BuildHome(GameObject& root, DashboardFrame& frame) {
    auto object = Stretched(root, "Home");
    auto& home = *(frame.Home = object->AddComponent<HomeView>());
    auto content = Stretched(*object, "Content");
    frame.Fitter->PositiveOffset.push_back(content);

    auto info = Child(*content, "UserInfo", {600.0f, 320.0f}, {0.0f, 520.0f});
    frame.UserInfo = info->AddComponent<UserInfoView>();
    frame.UserInfo->Username = AddText(*info, "Username", {560.0f, 80.0f}, {0.0f, -110.0f});
    frame.UserInfo->UserAvatar = AddPicture(*info, "UserAvatar", {180.0f, 180.0f}, {0.0f, 50.0f});

    home.Coins = AddText(*content, "Coins", {300.0f, 80.0f}, {350.0f, 700.0f});
    home.NewGame = AddButton(*content, "NewGame", "button_new_game", {600.0f, 160.0f}, {0.0f, 150.0f});
    home.SinglePlayer = AddButton(*content, "SinglePlayer", "button_stories", {600.0f, 160.0f}, {0.0f, -50.0f});
    home.OfferBundleButton =
        AddButton(*content, "OfferBundle", "button_offer_bundle", {250.0f, 250.0f}, {-300.0f, -400.0f});
    // Switched off until the home tab starts.
    auto missions = Hidden(Child(*content, "MissionsGroup", {250.0f, 250.0f}, {300.0f, -400.0f}));
    home.Missions = AddButton(*missions, "Missions", "button_missions", {250.0f, 250.0f}, {});
    const auto badge = [&missions](const char* name, const char* sprite) {
        auto object = Hidden(Child(*missions, name, {80.0f, 80.0f}, {100.0f, 100.0f}));
        AddImage(*object, sprite);
        return object;
    };
    home.NotificationOne = badge("NotificationOne", "badge_one");
    home.NotificationTwo = badge("NotificationTwo", "badge_two");
    home.NotificationThree = badge("NotificationThree", "badge_three");
}

void BuildMain(SettingsPopupView& popup) {
    auto main = Child(popup.Object(), "Main", {960.0f, 1600.0f});
    AddImage(*main, "popup_panel", true);  // takes the touches that would reach the background
    popup.Main = main;
    popup.Close = AddButton(*main, "Close", "button_close", {120.0f, 120.0f}, {400.0f, 720.0f});
    popup.UserAvatar = AddPicture(*main, "UserAvatar", {200.0f, 200.0f}, {-300.0f, 560.0f});
    popup.UserInitial = AddText(*main, "UserInitial", {200.0f, 200.0f}, {-300.0f, 560.0f});
    popup.UserName = AddText(*main, "UserName", {500.0f, 80.0f}, {100.0f, 610.0f});
    popup.UserEmail = AddText(*main, "UserEmail", {500.0f, 60.0f}, {100.0f, 530.0f});
    popup.UserSetting = AddButton(*main, "UserSetting", "button_change_password", {500.0f, 100.0f}, {100.0f, 420.0f});
    popup.MuteSfxButton = AddButton(*main, "MuteSfx", "button_sfx_on", {160.0f, 120.0f}, {-200.0f, 280.0f});
    popup.UnmuteSfxButton = AddButton(*main, "UnmuteSfx", "button_sfx_off", {160.0f, 120.0f}, {-200.0f, 280.0f});
    popup.MuteMusicButton = AddButton(*main, "MuteMusic", "button_music_on", {160.0f, 120.0f}, {200.0f, 280.0f});
    popup.UnmuteMusicButton =
        AddButton(*main, "UnmuteMusic", "button_music_off", {160.0f, 120.0f}, {200.0f, 280.0f});
    popup.InitializeVolumes(false, false);
    popup.MatchesOptoutToggle = AddToggle<CustomToggle>(*main, "MatchesOptout", {0.0f, 130.0f});
    popup.FacebookNameToggle = AddToggle<CustomToggle>(*main, "FacebookName", {0.0f, -10.0f});
    popup.FacebookAvatarToggle = AddToggle<CustomToggle>(*main, "FacebookAvatar", {0.0f, -150.0f});
    popup.FacebookLinkToggle = AddToggle<CustomFacebookToggle>(*main, "FacebookLink", {0.0f, -290.0f});
    popup.FacebookLinkToggle->Message = AddText(popup.FacebookLinkToggle->Object(), "Message", {560.0f, 90.0f});
    popup.FacebookLinkToggle->SetToggle(false);
    popup.ContactSupportButton =
        AddButton(*main, "ContactSupport", "button_support", {400.0f, 100.0f}, {-220.0f, -460.0f});
    popup.TermsAndAgreement = AddButton(*main, "TermsAndAgreement", "button_terms", {400.0f, 100.0f}, {220.0f, -460.0f});
    popup.LogOut = AddButton(*main, "LogOut", "button_log_out", {600.0f, 110.0f}, {0.0f, -600.0f});
    popup.Version = AddText(*main, "Version", {400.0f, 50.0f}, {0.0f, -740.0f});
}

std::shared_ptr<ChangePasswordView> BuildChangePassword(GameObject& root, const SettingsPopupSettings& settings) {
    auto object = Hidden(Child(root, "ChangePassword", {960.0f, 1200.0f}));
    AddImage(*object, "popup_panel", true);
    auto form = object->AddComponent<ChangePasswordView>();
    form->NotificationError = settings.NotificationError;
    form->NotificationSucceed = settings.NotificationSucceed;
    form->Back = AddButton(*object, "Back", "button_back", {120.0f, 120.0f}, {-400.0f, 520.0f});
    form->NeedPasswordToLogoutMessage = Hidden(Child(*object, "NeedPasswordToLogout", {800.0f, 100.0f}, {0.0f, 380.0f}));
    form->NewPassword = AddPasswordField(*object, "NewPassword", {0.0f, 200.0f});
    form->RepeatNewPassword = AddPasswordField(*object, "RepeatNewPassword", {0.0f, 40.0f});
    form->Confirm = AddButton(*object, "Confirm", "button_confirm", {500.0f, 120.0f}, {0.0f, -200.0f});
    form->ErrorPopup = Hidden(Child(*object, "Notification", {800.0f, 140.0f}, {0.0f, -400.0f}));
    form->ErrorPopupBackground = AddImage(*form->ErrorPopup, "notification_panel");
    form->NotificationMessage = AddText(*form->ErrorPopup, "Message", {780.0f, 120.0f});
    return form;
}

}  // namespace

DashboardFrameSettings DashboardFrameSettings::Load(const Storage::Resources& resources) {
    const Storage::SettingsRecord record(resources, ResourcePath);
    return {record.Text("LogoEs"), record.Text("LogoPt"), record.Text("LogoEn"), record.Texts("DefaultAvatars")};
}

SettingsPopupSettings SettingsPopupSettings::Load(const Storage::Resources& resources) {
    const Storage::SettingsRecord record(resources, ResourcePath);
    return {record.Text("WebSite"), record.Seconds("CloseAnimationTimer"), record.Color("NotificationError"),
            record.Color("NotificationSucceed")};
}

DashboardFrame BuildDashboardFrame(GameObject& parent, const DashboardFrameSettings& settings) {
    DashboardFrame frame;
    auto root = Hidden(Stretched(parent, "Dashboard"));
    frame.Dashboard = root->AddComponent<DashboardView>();
    frame.Fitter = root->AddComponent<NoAdsFitter>();
    // The strip the banner covers: it grows into the tab when there is a banner.
    frame.Fitter->NegativeOffset.push_back(
        Ui::Assembly::Child(*root, "BannerSpace", Ui::Assembly::Bottom, {1080.0f, 0.0f}, {0.0f, 0.0f}));
    BuildHome(*root, frame);
    BuildTopBar(*root, settings, frame);
    return frame;
}

SettingsPopupScreens BuildSettingsPopup(GameObject& parent, const SettingsPopupSettings& settings,
                                        std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> busyScreen) {
    auto root = Hidden(Stretched(parent, "SettingsPopup"));
    auto popup = root->AddComponent<SettingsPopupView>();
    popup->CloseAnimationTimer = settings.CloseAnimationTimer;
    popup->Animator = root->AddComponent<Ui::Animator>();
    popup->Animator->AddClip(std::make_shared<Ui::AnimationClip>(FadeOutTrigger, settings.CloseAnimationTimer));
    auto background = Stretched(*root, "BackgroundInput");
    AddImage(*background, "popup_shade", true);
    popup->BackgroundInput = background->AddComponent<Ui::Button>();
    BuildMain(*popup);
    popup->BusyScreen = std::move(busyScreen);
    return {popup, BuildChangePassword(*root, settings)};
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
