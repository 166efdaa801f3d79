#pragma once

// The paths of the elements more than one scenario taps: one definition, as every scenario of the program compiles
// in one unit.
namespace Korvane::Tallorin::EndToEnd {

inline constexpr const char* welcomeButton = "Authentication/Welcome/LoginAccount";
inline constexpr const char* emailField = "Authentication/EnterEmail/Email";
inline constexpr const char* emailOk = "Authentication/EnterEmail/Ok";
inline constexpr const char* passwordField = "Authentication/EnterPassword/Password";
inline constexpr const char* passwordOk = "Authentication/EnterPassword/Ok";
inline constexpr const char* accept = "ErrorPopup/Panel/AcceptButton";
inline constexpr const char* randomOpponent = "OpponentSelector/RandomOpponent";
inline constexpr const char* selectorPlay = "OpponentSelector/Play";

}  // namespace Korvane::Tallorin::EndToEnd
