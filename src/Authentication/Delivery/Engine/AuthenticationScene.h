#pragma once

#include <memory>
#include <string>

#include "Authentication/Delivery/Engine/AuthenticationPopups.h"
#include "Authentication/Delivery/Engine/AuthenticationViews.h"
#include "Authentication/Delivery/Engine/BusyScreenView.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/ScreenLayout.h"

// The authentication screens and the busy overlay, assembled headless as the scene holds them, with the values the
// scene held and the places of their elements read from their settings record. A record that is missing or
// unreadable, a value of the wrong kind, or a layout that does not place every element, is a
// Storage::ResourceFormatError.
namespace Korvane::Tallorin::Authentication::Delivery::Engine {

struct AuthenticationSettings {
    static constexpr const char* ResourcePath = "Settings/Authentication";
    std::string TermsAndAgreementUrl;
    float PasswordPopupCloseTime = 0.0f;      // seconds
    float CreateAccountPopupExitTime = 0.0f;  // seconds
    std::string LogoEn, LogoPt, LogoEs;       // sprite names
    std::string BusyIconEn, BusyIconEs;
    // Where the screens' and the popups' elements sit, under the screens' root; the record's entries under
    // "BusyScreen" place the busy overlay's, under the overlay's root.
    Ui::ScreenLayout Layout, BusyScreenLayout;

    static AuthenticationSettings Load(const Storage::Resources& resources);
};

struct AuthenticationScreens {
    std::shared_ptr<Korvane::Engine::GameObject> Root;  // switched off until the presenter shows it
    std::shared_ptr<WelcomeView> Welcome;
    std::shared_ptr<EnterEmailView> EnterEmail;
    std::shared_ptr<EnterPasswordView> EnterPassword;
    std::shared_ptr<ErrorView> Errors;
    std::shared_ptr<PasswordPopup> Password;
    std::shared_ptr<CreateAccountPopup> CreateAccount;
};

// The three screens (closed), the error view and the two popups (switched off) under one root.
AuthenticationScreens BuildAuthenticationScreens(Korvane::Engine::GameObject& parent,
                                                 const AuthenticationSettings& settings);
// Switched off; it covers its parent and takes every touch while it is up.
std::shared_ptr<BusyScreenView> BuildBusyScreen(Korvane::Engine::GameObject& parent,
                                                const AuthenticationSettings& settings);

}  // namespace Korvane::Tallorin::Authentication::Delivery::Engine
