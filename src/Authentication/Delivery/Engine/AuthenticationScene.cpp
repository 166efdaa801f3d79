#include "Authentication/Delivery/Engine/AuthenticationScene.h"

#include <nlohmann/json.hpp>

#include "Platform/Ui/Assembly.h"

namespace Korvane::Tallorin::Authentication::Delivery::Engine {
namespace {

using Korvane::Engine::GameObject;
using Ui::Assembly::AddAnimator;
using Ui::Assembly::AddImage;
using Ui::Assembly::Stretched;
using Ui::Assembly::Centered::AddButton;
using Ui::Assembly::Centered::AddText;
using Ui::Assembly::Centered::Child;

// ---- the record ---------------------------------------------------------------------------------------------

class Record {
public:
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
    float Seconds(const char* name) const {
        const auto& value = Member(name);
        if (!value.is_number() || value.get<double>() < 0) {
            Fail(std::string("\"") + name + "\" is not a length in seconds");
        }
        return value.get<float>();
    }

private:
    [[noreturn]] static void Fail(const std::string& what) {
        throw Storage::ResourceFormatError(std::string(AuthenticationSettings::ResourcePath) + ": " + what);
    }
    const nlohmann::json& Member(const char* name) const {
        const auto found = json_.find(name);
        if (found == json_.end()) Fail(std::string("\"") + name + "\" is missing");
        return *found;
    }
    nlohmann::json json_;
};

// ---- assembling -----------------------------------------------------------------------------------------------

std::shared_ptr<Ui::InputField> AddField(GameObject& parent, std::string name, Ui::InputField::ContentType type) {
    auto object = Child(parent, std::move(name), {800.0f, 120.0f}, {0.0f, 150.0f});
    AddImage(*object, "input_field", true);
    auto field = object->AddComponent<Ui::InputField>();
    field->SetContentType(type);
    field->SetTextComponent(AddText(*object, "Text", {760.0f, 100.0f}));
    return field;
}

// A screen's panel, closed: neither interactable nor in the way of touches.
std::shared_ptr<Ui::CanvasGroup> AddPanel(GameObject& root, std::string name) {
    auto panel = Stretched(root, std::move(name))->AddComponent<Ui::CanvasGroup>();
    panel->SetInteractable(false);
    panel->SetBlocksRaycasts(false);
    return panel;
}

// An error tab with its message, switched off.
std::shared_ptr<GameObject> AddErrorTab(GameObject& panel, std::string name, ErrorView& errors) {
    auto tab = Child(panel, std::move(name), {800.0f, 100.0f}, {0.0f, 260.0f});
    tab->SetActive(false);
    errors.Messages.push_back(AddText(*tab, "Message", {780.0f, 90.0f}));
    return tab;
}

std::shared_ptr<GameObject> PopupRoot(GameObject& parent, std::string name) {
    auto root = Stretched(parent, std::move(name));
    root->SetActive(false);
    return root;
}

std::shared_ptr<CreateAccountPopup> BuildCreateAccountPopup(GameObject& parent, float exitTime) {
    auto root = PopupRoot(parent, "CreateAccountPopup");
    auto popup = root->AddComponent<CreateAccountPopup>();
    popup->ExitAnimationDuration = exitTime;
    auto background = Stretched(*root, "BackgroundInput");
    AddImage(*background, "popup_shade", true);
    popup->BackgroundInputButton = background->AddComponent<Ui::Button>();
    auto panel = Child(*root, "Panel", {900.0f, 600.0f});
    AddImage(*panel, "popup_panel", true);
    popup->Animator = AddAnimator(*panel, FadingPopup::FadeOut, exitTime);
    popup->OkButton = AddButton(*panel, "OkButton", "button_ok", {350.0f, 120.0f}, {200.0f, -200.0f});
    popup->CancelButton = AddButton(*panel, "CancelButton", "button_cancel", {350.0f, 120.0f}, {-200.0f, -200.0f});
    return popup;
}

std::shared_ptr<PasswordPopup> BuildPasswordPopup(GameObject& parent, float closeTime) {
    auto root = PopupRoot(parent, "PasswordPopup");
    auto popup = root->AddComponent<PasswordPopup>();
    popup->CloseAnimationTimer = closeTime;
    auto background = Stretched(*root, "BackgroundInput");
    AddImage(*background, "popup_shade", true);
    popup->BackgroundInput = background->AddComponent<Ui::Button>();
    auto panel = Child(*root, "Panel", {900.0f, 600.0f});
    AddImage(*panel, "popup_panel", true);
    popup->animator = AddAnimator(*panel, FadingPopup::FadeOut, closeTime);
    popup->NotificationText = AddText(*panel, "NotificationText", {800.0f, 300.0f}, {0.0f, 60.0f});
    popup->AcceptButton = AddButton(*panel, "AcceptButton", "button_accept", {400.0f, 120.0f}, {0.0f, -200.0f});
    popup->CloseButton = AddButton(*panel, "CloseButton", "button_close", {100.0f, 100.0f}, {400.0f, 250.0f});
    return popup;
}

}  // namespace

AuthenticationSettings AuthenticationSettings::Load(const Storage::Resources& resources) {
    const Record record(resources);
    return {record.Text("TermsAndAgreementUrl"),
            record.Seconds("PasswordPopupCloseTime"),
            record.Seconds("CreateAccountPopupExitTime"),
            record.Text("LogoEn"),
            record.Text("LogoPt"),
            record.Text("LogoEs"),
            record.Text("BusyIconEn"),
            record.Text("BusyIconEs")};
}

AuthenticationScreens BuildAuthenticationScreens(GameObject& parent, const AuthenticationSettings& settings) {
    AuthenticationScreens screens;
    auto root = Stretched(parent, "Authentication");
    root->SetActive(false);
    screens.Root = root;
    AddImage(*root, "authentication_background");
    // The screens' transitions are states of one controller on the root.
    auto animator = root->AddComponent<Ui::Animator>();
    screens.Errors = root->AddComponent<ErrorView>();

    auto welcome = AddPanel(*root, "Welcome");
    screens.Welcome = welcome->Object().AddComponent<WelcomeView>();
    auto& w = *screens.Welcome;
    w.Authentication = animator;
    w.Panel = welcome;
    w.Logo = AddImage(*Child(welcome->Object(), "Logo", {700.0f, 400.0f}, {0.0f, 500.0f}), settings.LogoEn);
    w.Logo_en = {settings.LogoEn};
    w.Logo_pt = {settings.LogoPt};
    w.Logo_es = {settings.LogoEs};
    w.LoginAccount = AddButton(welcome->Object(), "LoginAccount", "button_email", {700.0f, 130.0f}, {0.0f, 0.0f});
    w.FacebookLogin =
        AddButton(welcome->Object(), "FacebookLogin", "button_facebook", {700.0f, 130.0f}, {0.0f, -160.0f});
    w.AppleLogin = AddButton(welcome->Object(), "AppleLogin", "button_apple", {700.0f, 130.0f}, {0.0f, -320.0f});
    w.TermsAndAgreement =
        AddButton(welcome->Object(), "TermsAndAgreement", "button_terms", {600.0f, 80.0f}, {0.0f, -520.0f});
    screens.Errors->FacebookLoginErrorTab = AddErrorTab(welcome->Object(), "FacebookLoginErrorTab", *screens.Errors);

    auto email = AddPanel(*root, "EnterEmail");
    screens.EnterEmail = email->Object().AddComponent<EnterEmailView>();
    auto& e = *screens.EnterEmail;
    e.Authentication = animator;
    e.Panel = email;
    e.Email = AddField(email->Object(), "Email", Ui::InputField::ContentType::EmailAddress);
    e.Ok = AddButton(email->Object(), "Ok", "button_ok", {500.0f, 130.0f}, {0.0f, -100.0f});
    e.Back = AddButton(email->Object(), "Back", "button_back", {120.0f, 120.0f}, {-450.0f, 800.0f});
    screens.Errors->EmailErrorTab = AddErrorTab(email->Object(), "EmailErrorTab", *screens.Errors);
    screens.CreateAccount = BuildCreateAccountPopup(email->Object(), settings.CreateAccountPopupExitTime);
    e.CreateAccountPopup = screens.CreateAccount;

    auto password = AddPanel(*root, "EnterPassword");
    screens.EnterPassword = password->Object().AddComponent<EnterPasswordView>();
    auto& p = *screens.EnterPassword;
    p.Authentication = animator;
    p.Panel = password;
    p.Password = AddField(password->Object(), "Password", Ui::InputField::ContentType::Password);
    p.Ok = AddButton(password->Object(), "Ok", "button_ok", {500.0f, 130.0f}, {0.0f, -100.0f});
    p.Back = AddButton(password->Object(), "Back", "button_back", {120.0f, 120.0f}, {-450.0f, 800.0f});
    p.ForgotPassword =
        AddButton(password->Object(), "ForgotPassword", "button_forgot", {500.0f, 80.0f}, {0.0f, -260.0f});
    p.PopupNotification = Child(password->Object(), "PopupNotification", {800.0f, 200.0f}, {0.0f, -450.0f});
    p.PopupNotification->SetActive(false);
    p.NotificationText = AddText(*p.PopupNotification, "NotificationText", {780.0f, 180.0f});
    screens.Errors->PasswordErrorTab = AddErrorTab(password->Object(), "PasswordErrorTab", *screens.Errors);

    screens.Password = BuildPasswordPopup(*root, settings.PasswordPopupCloseTime);
    return screens;
}

std::shared_ptr<BusyScreenView> BuildBusyScreen(GameObject& parent, const AuthenticationSettings& settings) {
    auto root = Stretched(parent, "BusyScreen");
    root->SetActive(false);
    AddImage(*root, "busy_shade", true);
    auto view = root->AddComponent<BusyScreenView>();
    view->IconEn = Child(*root, "IconEn", {300.0f, 300.0f});
    AddImage(*view->IconEn, settings.BusyIconEn);
    view->IconEs = Child(*root, "IconEs", {300.0f, 300.0f});
    AddImage(*view->IconEs, settings.BusyIconEs);
    return view;
}

}  // namespace Korvane::Tallorin::Authentication::Delivery::Engine
