#pragma once

#include <string>
#include <string_view>

#include "Foundation/Localization/SystemLanguage.h"

// The application language (which translation file) and the default board language (which dictionary),
// both derived from the device's language; "en" for any language the game does not have.
namespace Korvane::Generic::EngineApplicationLanguage {

inline constexpr std::string_view english = "en";
inline constexpr std::string_view spanish = "es";
inline constexpr std::string_view portuguese = "pt";
inline constexpr std::string_view french = "fr";
inline constexpr std::string_view german = "de";
inline constexpr std::string_view italian = "it";
inline constexpr std::string_view basque = "eu_ES";
inline constexpr std::string_view catalan = "ca";
inline constexpr std::string_view norwegian = "no";
inline constexpr std::string_view russian = "ru";
inline constexpr std::string_view swedish = "sv";
inline constexpr std::string_view turkish = "tr";
inline constexpr std::string_view netherlands = "nl";

// Set by the start-up from its configured language; the look-ups below do not read it.
inline SystemLanguage LanguageSetInEditor = SystemLanguage::Unknown;

std::string GetApplicationLanguageCode();
std::string GetLanguageCodeString(SystemLanguage systemLanguage);
std::string GetBoardLanguage();
std::string GetBoardLanguageCode(SystemLanguage systemLanguage);

}  // namespace Korvane::Generic::EngineApplicationLanguage
