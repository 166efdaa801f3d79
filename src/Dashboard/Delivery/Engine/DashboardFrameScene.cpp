/*
 * Builds two object trees in code, the dashboard's frame and the settings popup, and fills in the
 * fields their views expect from a scene. Each public build function makes a hidden root, pairs it
 * with the layout from the settings in one LaidOut, passes that to the helpers and calls Finish
 * after the last of them. The Load functions supply those settings from records. The helpers
 * depend on order: components and child objects are assigned before the calls that use them.
 */
#include "Dashboard/Delivery/Engine/DashboardFrameScene.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"
#include "Platform/Storage/SettingsRecord.h"
#include "Platform/Ui/AnimationClip.h"
#include "Platform/Ui/Assembly.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {
namespace {

using Korvane::Engine::GameObject;
using Ui::Assembly::AddImage;
using Ui::Assembly::Hidden;
using Ui::Assembly::LaidOut;
using Ui::Assembly::Stretched;

// ---- assembling -----------------------------------------------------------------------------------------------

std::shared_ptr<Ui::RawImage> AddPicture(const LaidOut& parts, GameObject& parent, std::string name) {
    // For pictures with no sprite to name at build time, such as the user's avatar; elements with
    // a fixed sprite go through AddImage.
    return parts.Child(parent, std::move(name))->AddComponent<Ui::RawImage>();
}

// A template so that both switch classes share this wiring; Toggle needs the Button, On, Off and
// SetToggle members of CustomToggle.
template <class Toggle>
std::shared_ptr<Toggle> AddToggle(const LaidOut& parts, GameObject& parent, std::string name) {
    auto object = parts.Child(parent, std::move(name));
    auto toggle = object->AddComponent<Toggle>();
    AddImage(*object, "toggle_frame", true);
    toggle->Button = object->AddComponent<Ui::Button>();
    toggle->On = Stretched(*object, "On");
    AddImage(*toggle->On, "toggle_on");
    toggle->Off = Stretched(*object, "Off");
    AddImage(*toggle->Off, "toggle_off");
    // Comes last because it switches On and Off and points the button at the visible one's image.
    // For CustomFacebookToggle it runs the override while Message is still null, so the text is
    // left unset.
    toggle->SetToggle(false);
    return toggle;
}

std::shared_ptr<Ui::InputField> AddPasswordField(const LaidOut& parts, GameObject& parent, std::string name) {
    auto object = parts.Child(parent, std::move(name));
    AddImage(*object, "input_field", true);
    auto field = object->AddComponent<Ui::InputField>();
    // Masks what is typed; both fields of the change-password form are made here.
    field->SetContentType(Ui::InputField::ContentType::Password);
    field->SetTextComponent(parts.AddText(*object, "Text"));
    return field;
}

void BuildTopBar(const LaidOut& parts, GameObject& root, const DashboardFrameSettings& settings,
                 DashboardFrame& frame) {
    auto object = parts.Child(root, "TopBar");
    // Stores the component in the frame, which shares its ownership, and binds a reference to it
    // for the lines below.
    auto& bar = *(frame.TopBar = object->AddComponent<TopBarView>());
    bar.Logo_es = {settings.LogoEs};
    bar.Logo_pt = {settings.LogoPt};
    bar.Logo_en = {settings.LogoEn};
    bar.Logo = AddImage(*parts.Child(*object, "Logo"), settings.LogoEn);
    bar.Settings = parts.AddButton(*object, "Settings", "button_settings");
    bar.Profile = parts.AddButton(*object, "Profile", "button_profile");
    // One hidden avatar for each sprite, in the record's order: two sprites give entries 0 and 1
    // of DefaultProfileAvatar. They share one name, so tell them apart by index. An empty list
    // leaves the profile button with none.
    for (const auto& sprite : settings.DefaultAvatars) {
        auto avatar = Hidden(Stretched(bar.Profile->Object(), "DefaultAvatar"));
        AddImage(*avatar, sprite);
        bar.DefaultProfileAvatar.push_back(std::move(avatar));
    }
}

void BuildHome(const LaidOut& parts, GameObject& root, DashboardFrame& frame) {
    auto object = Stretched(root, "Home");
    auto& home = *(frame.Home = object->AddComponent<HomeView>());
    auto content = Stretched(*object, "Content");
    // Needs the fitter to exist already, so BuildDashboardFrame adds it before calling this
    // function.
    frame.Fitter->PositiveOffset.push_back(content);

    auto info = parts.Child(*content, "UserInfo");
    frame.UserInfo = info->AddComponent<UserInfoView>();
    frame.UserInfo->Username = parts.AddText(*info, "Username");
    frame.UserInfo->UserAvatar = AddPicture(parts, *info, "UserAvatar");

    home.Coins = parts.AddText(*content, "Coins");
    home.NewGame = parts.AddButton(*content, "NewGame", "button_new_game");
    home.SinglePlayer = parts.AddButton(*content, "SinglePlayer", "button_stories");
    home.OfferBundleButton = parts.AddButton(*content, "OfferBundle", "button_offer_bundle");
    // Switched off until the home tab starts.
    auto missions = Hidden(parts.Child(*content, "MissionsGroup"));
    home.Missions = parts.AddButton(*missions, "Missions", "button_missions");
    // Each badge is hidden in its own right, besides being inside the hidden group, so switching
    // the group on does not reveal any of them.
    const auto badge = [&](const char* name, const char* sprite) {
        auto object = Hidden(parts.Child(*missions, name));
        AddImage(*object, sprite);
        return object;
    };
    home.NotificationOne = badge("NotificationOne", "badge_one");
    home.NotificationTwo = badge("NotificationTwo", "badge_two");
    home.NotificationThree = badge("NotificationThree", "badge_three");
}

void BuildMain(const LaidOut& parts, SettingsPopupView& popup) {
    auto main = parts.Child(popup.Object(), "Main");
    AddImage(*main, "popup_panel", true);  // takes the touches that would reach the background
    popup.Main = main;
    popup.Close = parts.AddButton(*main, "Close", "button_close");
    popup.UserAvatar = AddPicture(parts, *main, "UserAvatar");
    popup.UserInitial = parts.AddText(*main, "UserInitial");
    popup.UserName = parts.AddText(*main, "UserName");
    popup.UserEmail = parts.AddText(*main, "UserEmail");
    popup.UserSetting = parts.AddButton(*main, "UserSetting", "button_change_password");
    popup.MuteSfxButton = parts.AddButton(*main, "MuteSfx", "button_sfx_on");
    popup.UnmuteSfxButton = parts.AddButton(*main, "UnmuteSfx", "button_sfx_off");
    popup.MuteMusicButton = parts.AddButton(*main, "MuteMusic", "button_music_on");
    popup.UnmuteMusicButton = parts.AddButton(*main, "UnmuteMusic", "button_music_off");
    // Called once the four sound buttons above have been assigned.
    popup.InitializeVolumes(false, false);
    popup.MatchesOptoutToggle = AddToggle<CustomToggle>(parts, *main, "MatchesOptout");
    popup.FacebookNameToggle = AddToggle<CustomToggle>(parts, *main, "FacebookName");
    popup.FacebookAvatarToggle = AddToggle<CustomToggle>(parts, *main, "FacebookAvatar");
    popup.FacebookLinkToggle = AddToggle<CustomFacebookToggle>(parts, *main, "FacebookLink");
    popup.FacebookLinkToggle->Message = parts.AddText(popup.FacebookLinkToggle->Object(), "Message");
    // Repeats the call made inside AddToggle, which had no Message to write to; this time the off
    // state's text, LinkId, is set.
    popup.FacebookLinkToggle->SetToggle(false);
    popup.ContactSupportButton = parts.AddButton(*main, "ContactSupport", "button_support");
    popup.TermsAndAgreement = parts.AddButton(*main, "TermsAndAgreement", "button_terms");
    popup.LogOut = parts.AddButton(*main, "LogOut", "button_log_out");
    popup.Version = parts.AddText(*main, "Version");
}

std::shared_ptr<ChangePasswordView> BuildChangePassword(const LaidOut& parts, GameObject& root,
                                                        const SettingsPopupSettings& settings) {
    // Hidden until ChangePasswordView::Show. The need-password message and the notification are
    // hidden separately below, so activating the form does not bring them up with it.
    auto object = Hidden(parts.Child(root, "ChangePassword"));
    AddImage(*object, "popup_panel", true);
    auto form = object->AddComponent<ChangePasswordView>();
    // Replaces the white that the class starts with, so that the two kinds of notification take
    // their colours from the settings.
    form->NotificationError = settings.NotificationError;
    form->NotificationSucceed = settings.NotificationSucceed;
    form->Back = parts.AddButton(*object, "Back", "button_back");
    form->NeedPasswordToLogoutMessage = Hidden(parts.Child(*object, "NeedPasswordToLogout"));
    form->NewPassword = AddPasswordField(parts, *object, "NewPassword");
    form->RepeatNewPassword = AddPasswordField(parts, *object, "RepeatNewPassword");
    form->Confirm = parts.AddButton(*object, "Confirm", "button_confirm");
    form->ErrorPopup = Hidden(parts.Child(*object, "Notification"));
    form->ErrorPopupBackground = AddImage(*form->ErrorPopup, "notification_panel");
    // A child of the notification panel, so the text appears and disappears with it.
    form->NotificationMessage = parts.AddText(*form->ErrorPopup, "Message");
    return form;
}

}  // namespace

DashboardFrameSettings DashboardFrameSettings::Load(const Storage::Resources& resources) {
    const Storage::SettingsRecord record(resources, ResourcePath);
    // Filled by position, so the order must match the struct's declaration: Es, Pt, En, avatars,
    // layout. Swapping two logos would still compile and show the wrong one.
    return {record.Text("LogoEs"), record.Text("LogoPt"), record.Text("LogoEn"), record.Texts("DefaultAvatars"),
            Ui::ScreenLayout::FromRecord(record.Json(), ResourcePath)};
}

SettingsPopupSettings SettingsPopupSettings::Load(const Storage::Resources& resources) {
    const Storage::SettingsRecord record(resources, ResourcePath);
    // Also filled by position; the error colour comes before the success colour, and the compiler
    // would not notice them exchanged.
    return {record.Text("WebSite"), record.Seconds("CloseAnimationTimer"), record.Color("NotificationError"),
            record.Color("NotificationSucceed"), Ui::ScreenLayout::FromRecord(record.Json(), ResourcePath)};
}

DashboardFrame BuildDashboardFrame(GameObject& parent, const DashboardFrameSettings& settings) {
    DashboardFrame frame;
    auto root = Hidden(Stretched(parent, "Dashboard"));
    const LaidOut parts(settings.Layout, *root);
    frame.Dashboard = root->AddComponent<DashboardView>();
    // Added before BuildHome and the banner strip, which both register objects with it.
    frame.Fitter = root->AddComponent<NoAdsFitter>();
    // The strip the banner covers: it grows into the tab when there is a banner.
    frame.Fitter->NegativeOffset.push_back(parts.Child(*root, "BannerSpace"));
    BuildHome(parts, *root, frame);
    BuildTopBar(parts, *root, settings, frame);
    // Must follow the last element made through parts, so a new helper that uses parts belongs
    // above this line.
    parts.Finish();
    return frame;
}

SettingsPopupScreens BuildSettingsPopup(GameObject& parent, const SettingsPopupSettings& settings,
                                        std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> busyScreen) {
    auto root = Hidden(Stretched(parent, "SettingsPopup"));
    const LaidOut parts(settings.Layout, *root);
    auto popup = root->AddComponent<SettingsPopupView>();
    popup->CloseAnimationTimer = settings.CloseAnimationTimer;
    popup->Animator = root->AddComponent<Ui::Animator>();
    // The clip gets the same length as the popup's CloseAnimationTimer, so the fade and the wait
    // for it stay equal when the record's value changes.
    popup->Animator->AddClip(std::make_shared<Ui::AnimationClip>(FadeOutTrigger, settings.CloseAnimationTimer));
    // Made before Main, whose panel has to lie over it: a touch on the panel must not count as a
    // press on the background.
    auto background = Stretched(*root, "BackgroundInput");
    AddImage(*background, "popup_shade", true);
    popup->BackgroundInput = background->AddComponent<Ui::Button>();
    BuildMain(parts, *popup);
    // The overlay is supplied by the caller, not built here; the popup takes a share in its
    // ownership.
    popup->BusyScreen = std::move(busyScreen);
    auto form = BuildChangePassword(parts, *root, settings);
    parts.Finish();
    return {popup, form};
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
