/*
 * Reads the settings record into plain values and builds the scene's objects from them in code.
 * Load comes first: its result carries the texts, times and sprite names, and one layout for each
 * of the two builders. A builder makes a root that is switched off, pairs it with its layout in a
 * LaidOut that creates the placed elements, connects the components through their public members
 * and calls Finish last. The screens share one animator and one error view, both on the root,
 * while the busy overlay stands alone under its own.
 */
#include "Authentication/Delivery/Engine/AuthenticationScene.h"

#include <nlohmann/json.hpp>

#include "Platform/Ui/Assembly.h"

namespace Korvane::Tallorin::Authentication::Delivery::Engine {
namespace {

using Korvane::Engine::GameObject;
using Ui::Assembly::AddAnimator;
using Ui::Assembly::AddImage;
using Ui::Assembly::LaidOut;
using Ui::Assembly::Stretched;

// ---- the record ---------------------------------------------------------------------------------------------

class Record {
public:
    // A record that could not be loaded and one that is not a JSON object both end here, so Member
    // can look names up without checking the type again.
    explicit Record(const Storage::Resources& resources) {
        auto record = resources.LoadRecord(AuthenticationSettings::ResourcePath);
        if (!record) Fail("no settings record");
        if (!record->is_object()) Fail("not an object");
        json_ = std::move(record).Value();
    }
    std::string Text(const char* name) const {
        const auto& value = Member(name);
        if (!value.is_string()) Fail(std::string("\"") + name + "\" is not a text");
        return value.get<std::string>();
    }
    // Takes whole numbers as well as fractions, and zero: 0, 1 and 0.25 pass, while -1 or the text
    // "1" fails.
    float Seconds(const char* name) const {
        const auto& value = Member(name);
        if (!value.is_number() || value.get<double>() < 0) {
            Fail(std::string("\"") + name + "\" is not a length in seconds");
        }
        return value.get<float>();
    }
    // The layout is read from the same record as the single values, so it needs all of it.
    const nlohmann::json& Whole() const { return json_; }

private:
    // Puts the record's path before the reason, as in: Settings/Authentication: "LogoEn" is
    // missing.
    [[noreturn]] static void Fail(const std::string& what) {
        throw Storage::ResourceFormatError(std::string(AuthenticationSettings::ResourcePath) + ": " + what);
    }
    // Returns a reference into json_, good only while this Record lives; Text and Seconds copy the
    // value out before they return.
    const nlohmann::json& Member(const char* name) const {
        const auto found = json_.find(name);
        if (found == json_.end()) Fail(std::string("\"") + name + "\" is missing");
        return *found;
    }
    nlohmann::json json_;
};

// ---- assembling -----------------------------------------------------------------------------------------------

std::shared_ptr<Ui::InputField> AddField(const LaidOut& parts, GameObject& parent, std::string name,
                                         Ui::InputField::ContentType type) {
    // The field's text is a child element with a place of its own, so the layout has to know both
    // the field and its "Text".
    auto object = parts.Child(parent, std::move(name));
    AddImage(*object, "input_field", true);
    auto field = object->AddComponent<Ui::InputField>();
    field->SetContentType(type);
    field->SetTextComponent(parts.AddText(*object, "Text"));
    return field;
}

// A screen's panel, closed: neither interactable nor in the way of touches.
std::shared_ptr<Ui::CanvasGroup> AddPanel(GameObject& root, std::string name) {
    // The object itself stays switched on. The views open and close the panel through the same two
    // flags, so a screen starts in the state that its Hide leaves behind.
    auto panel = Stretched(root, std::move(name))->AddComponent<Ui::CanvasGroup>();
    panel->SetInteractable(false);
    panel->SetBlocksRaycasts(false);
    return panel;
}

// An error tab with its message, switched off.
std::shared_ptr<GameObject> AddErrorTab(const LaidOut& parts, GameObject& panel, std::string name, ErrorView& errors) {
    auto tab = parts.Child(panel, std::move(name));
    tab->SetActive(false);
    // The labels of the three tabs land in one list, and ErrorView writes a message to all of
    // them. What the player sees therefore depends on which tabs are switched on.
    errors.Messages.push_back(parts.AddText(*tab, "Message"));
    return tab;
}

// The popup component goes on this same object, which is the one FadingPopup::Show switches on and
// Hide switches off after the fade.
std::shared_ptr<GameObject> PopupRoot(GameObject& parent, std::string name) {
    auto root = Stretched(parent, std::move(name));
    root->SetActive(false);
    return root;
}

// The exit time goes both to the popup, which waits that long before it switches itself off, and
// to the animator of the fade. The two have to stay equal, or the popup could vanish before its
// fade ends or linger after it.
std::shared_ptr<CreateAccountPopup> BuildCreateAccountPopup(const LaidOut& parts, GameObject& parent, float exitTime) {
    auto root = PopupRoot(parent, "CreateAccountPopup");
    auto popup = root->AddComponent<CreateAccountPopup>();
    popup->ExitAnimationDuration = exitTime;
    // The shade is a button too, stretched over the popup's root, so a touch beside the panel
    // counts as a cancel.
    auto background = Stretched(*root, "BackgroundInput");
    AddImage(*background, "popup_shade", true);
    popup->BackgroundInputButton = background->AddComponent<Ui::Button>();
    auto panel = parts.Child(*root, "Panel");
    AddImage(*panel, "popup_panel", true);
    popup->Animator = AddAnimator(*panel, FadingPopup::FadeOut, exitTime);
    popup->OkButton = parts.AddButton(*panel, "OkButton", "button_ok");
    popup->CancelButton = parts.AddButton(*panel, "CancelButton", "button_cancel");
    return popup;
}

// Built like the create-account popup, with one closing time for both the wait and the fade. Here
// the shade, the accept button and the close button all feed OnAccept, so there is no way to
// refuse.
std::shared_ptr<PasswordPopup> BuildPasswordPopup(const LaidOut& parts, GameObject& parent, float closeTime) {
    auto root = PopupRoot(parent, "PasswordPopup");
    auto popup = root->AddComponent<PasswordPopup>();
    popup->CloseAnimationTimer = closeTime;
    auto background = Stretched(*root, "BackgroundInput");
    AddImage(*background, "popup_shade", true);
    popup->BackgroundInput = background->AddComponent<Ui::Button>();
    auto panel = parts.Child(*root, "Panel");
    AddImage(*panel, "popup_panel", true);
    popup->animator = AddAnimator(*panel, FadingPopup::FadeOut, closeTime);
    popup->NotificationText = parts.AddText(*panel, "NotificationText");
    popup->AcceptButton = parts.AddButton(*panel, "AcceptButton", "button_accept");
    popup->CloseButton = parts.AddButton(*panel, "CloseButton", "button_close");
    return popup;
}

}  // namespace

// All or nothing: the first value that is missing or of the wrong kind throws, so a caller never
// gets half-filled settings.
AuthenticationSettings AuthenticationSettings::Load(const Storage::Resources& resources) {
    const Record record(resources);
    AuthenticationSettings settings;
    settings.TermsAndAgreementUrl = record.Text("TermsAndAgreementUrl");
    settings.PasswordPopupCloseTime = record.Seconds("PasswordPopupCloseTime");
    settings.CreateAccountPopupExitTime = record.Seconds("CreateAccountPopupExitTime");
    settings.LogoEn = record.Text("LogoEn");
    settings.LogoPt = record.Text("LogoPt");
    settings.LogoEs = record.Text("LogoEs");
    settings.BusyIconEn = record.Text("BusyIconEn");
    settings.BusyIconEs = record.Text("BusyIconEs");
    settings.Layout = Ui::ScreenLayout::FromRecord(record.Whole(), ResourcePath);
    // Has to follow the line above, since it takes the overlay's entries from the layout just
    // read.
    settings.BusyScreenLayout = settings.Layout.Take("BusyScreen");
    return settings;
}

// The order matters in places: the animator and the error view have to exist before the first
// panel, because the views keep the animator and each error tab adds its label to the error view.
AuthenticationScreens BuildAuthenticationScreens(GameObject& parent, const AuthenticationSettings& settings) {
    AuthenticationScreens screens;
    auto root = Stretched(parent, "Authentication");
    root->SetActive(false);
    screens.Root = root;
    const LaidOut parts(settings.Layout, *root);
    AddImage(*root, "authentication_background");
    // The screens' transitions are states of one controller on the root.
    auto animator = root->AddComponent<Ui::Animator>();
    screens.Errors = root->AddComponent<ErrorView>();

    auto welcome = AddPanel(*root, "Welcome");
    screens.Welcome = welcome->Object().AddComponent<WelcomeView>();
    auto& w = *screens.Welcome;
    w.Authentication = animator;
    w.Panel = welcome;
    // The English logo is only the starting picture; WelcomeView::Show picks one by the system
    // language each time the screen opens.
    w.Logo = AddImage(*parts.Child(welcome->Object(), "Logo"), settings.LogoEn);
    w.Logo_en = {settings.LogoEn};
    w.Logo_pt = {settings.LogoPt};
    w.Logo_es = {settings.LogoEs};
    w.LoginAccount = parts.AddButton(welcome->Object(), "LoginAccount", "button_email");
    w.FacebookLogin = parts.AddButton(welcome->Object(), "FacebookLogin", "button_facebook");
    w.AppleLogin = parts.AddButton(welcome->Object(), "AppleLogin", "button_apple");
    w.TermsAndAgreement = parts.AddButton(welcome->Object(), "TermsAndAgreement", "button_terms");
    screens.Errors->FacebookLoginErrorTab =
        AddErrorTab(parts, welcome->Object(), "FacebookLoginErrorTab", *screens.Errors);

    auto email = AddPanel(*root, "EnterEmail");
    screens.EnterEmail = email->Object().AddComponent<EnterEmailView>();
    auto& e = *screens.EnterEmail;
    e.Authentication = animator;
    e.Panel = email;
    e.Email = AddField(parts, email->Object(), "Email", Ui::InputField::ContentType::EmailAddress);
    e.Ok = parts.AddButton(email->Object(), "Ok", "button_ok");
    e.Back = parts.AddButton(email->Object(), "Back", "button_back");
    screens.Errors->EmailErrorTab = AddErrorTab(parts, email->Object(), "EmailErrorTab", *screens.Errors);
    // Belongs to the e-mail screen and sits under its panel. The view and the returned screens
    // point to the same popup.
    screens.CreateAccount = BuildCreateAccountPopup(parts, email->Object(), settings.CreateAccountPopupExitTime);
    e.CreateAccountPopup = screens.CreateAccount;

    auto password = AddPanel(*root, "EnterPassword");
    screens.EnterPassword = password->Object().AddComponent<EnterPasswordView>();
    auto& p = *screens.EnterPassword;
    p.Authentication = animator;
    p.Panel = password;
    p.Password = AddField(parts, password->Object(), "Password", Ui::InputField::ContentType::Password);
    p.Ok = parts.AddButton(password->Object(), "Ok", "button_ok");
    p.Back = parts.AddButton(password->Object(), "Back", "button_back");
    p.ForgotPassword = parts.AddButton(password->Object(), "ForgotPassword", "button_forgot");
    // A notice inside the password screen, separate from the password popup below;
    // EnterPasswordView::ResetText empties its text.
    p.PopupNotification = parts.Child(password->Object(), "PopupNotification");
    p.PopupNotification->SetActive(false);
    p.NotificationText = parts.AddText(*p.PopupNotification, "NotificationText");
    screens.Errors->PasswordErrorTab = AddErrorTab(parts, password->Object(), "PasswordErrorTab", *screens.Errors);

    // Sits on the root beside the three panels, not inside the password panel.
    screens.Password = BuildPasswordPopup(parts, *root, settings.PasswordPopupCloseTime);
    // Comes after the last element has been created, so that the layout is complete when it is
    // closed.
    parts.Finish();
    return screens;
}

// Uses only the overlay's own layout and icons, so it does not depend on
// BuildAuthenticationScreens and can hang under a different parent.
std::shared_ptr<BusyScreenView> BuildBusyScreen(GameObject& parent, const AuthenticationSettings& settings) {
    auto root = Stretched(parent, "BusyScreen");
    root->SetActive(false);
    const LaidOut parts(settings.BusyScreenLayout, *root);
    AddImage(*root, "busy_shade", true);
    auto view = root->AddComponent<BusyScreenView>();
    view->IconEn = parts.Child(*root, "IconEn");
    AddImage(*view->IconEn, settings.BusyIconEn);
    view->IconEs = parts.Child(*root, "IconEs");
    AddImage(*view->IconEs, settings.BusyIconEs);
    parts.Finish();
    return view;
}

}  // namespace Korvane::Tallorin::Authentication::Delivery::Engine
