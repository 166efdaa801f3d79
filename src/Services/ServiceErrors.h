#pragma once

#include <exception>
#include <string>

#include "Services/ServiceError.h"

// The services' errors other than the log-in ones. A located error takes where it is raised from the caller's
// source location unless given one.
namespace Korvane::Tallorin::Services {

namespace ErrorPatterns {
inline constexpr std::string_view Matches = "error fetching matches: {0}/{1} line:{2} ";
inline constexpr std::string_view Profile = "error fetching profile: {0}/{1} line:{2} ";
inline constexpr std::string_view TutorialData = "error fetching tutorial data: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view HasPassword = "User has password: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view AdsFree = "error fetching ads Free data: {0}/{1} line:{2}. {3}";
inline constexpr std::string_view FreeContinueCounter = "error fetching free continue counter data: {0}/{1} line:{2}. {3}";
}  // namespace ErrorPatterns

// The Apple credentials could not be fetched.
class AppleLinkError final : public ServiceError {
public:
    explicit AppleLinkError(std::exception_ptr inner) : ServiceError("Error: Apple link Error", std::move(inner)) {}
    std::string_view TypeName() const override { return "AppleLinkError"; }
};

// The Apple log-in failed; the message ends in the inner error's.
class AppleLoginError final : public ServiceError {
public:
    explicit AppleLoginError(std::exception_ptr inner)
        : ServiceError("Error: Apple login Error: " + ErrorMessage(inner), inner) {}
    std::string_view TypeName() const override { return "AppleLoginError"; }
};

// The three forms of the located errors, each a class of its own per pattern and name: of the place alone, of
// an inner error (or of nothing at all: the plain form), and of a message of the raiser. The place is the
// caller's source location unless given.
template <const std::string_view& Pattern, const std::string_view& Name>
class PlaceError final : public LocatedError {
public:
    explicit PlaceError(SourceLocation where = SourceLocation::current()) : PlaceError(CallSite::From(where)) {}
    explicit PlaceError(CallSite site) : LocatedError(Pattern, std::move(site)) {}
    std::string_view TypeName() const override { return Name; }
};

template <const std::string_view& Pattern, const std::string_view& Name>
class InnerError final : public LocatedError {
public:
    InnerError() : LocatedError({}, {}) {}
    explicit InnerError(std::exception_ptr inner, SourceLocation where = SourceLocation::current())
        : InnerError(std::move(inner), CallSite::From(where)) {}
    InnerError(std::exception_ptr inner, CallSite site) : LocatedError(Pattern, std::move(site), std::move(inner)) {}
    std::string_view TypeName() const override { return Name; }
};

template <const std::string_view& Pattern, const std::string_view& Name>
class MessageError final : public LocatedError {
public:
    explicit MessageError(std::string_view message, SourceLocation where = SourceLocation::current())
        : MessageError(message, CallSite::From(where)) {}
    MessageError(std::string_view message, CallSite site) : LocatedError(Pattern, std::move(site), nullptr, message) {}
    std::string_view TypeName() const override { return Name; }
};

namespace ErrorNames {
inline constexpr std::string_view CouldNotFetchTutorialData = "CouldNotFetchTutorialData";
inline constexpr std::string_view FetchMatchesError = "FetchMatchesError";
inline constexpr std::string_view FetchProfileError = "FetchProfileError";
inline constexpr std::string_view MatchNotFoundError = "MatchNotFoundError";
inline constexpr std::string_view MultipleRandomMatches = "MultipleRandomMatches";
inline constexpr std::string_view RandomGamesDoNotExists = "RandomGamesDoNotExists";
inline constexpr std::string_view LanguageMatchError = "LanguageMatchError";
inline constexpr std::string_view ToggleFacebookAvatarError = "ToggleFacebookAvatarError";
inline constexpr std::string_view ToggleFacebookNameError = "ToggleFacebookNameError";
inline constexpr std::string_view UserHasPassword = "UserHasPassword";
inline constexpr std::string_view CouldNotFetchAdsFree = "CouldNotFetchAdsFree";
inline constexpr std::string_view CouldNotFetchFreeContinueAmount = "CouldNotFetchFreeContinueAmount";
}  // namespace ErrorNames

using CouldNotFetchTutorialData = MessageError<ErrorPatterns::TutorialData, ErrorNames::CouldNotFetchTutorialData>;
// The match list could not be fetched.
using FetchMatchesError = InnerError<ErrorPatterns::Matches, ErrorNames::FetchMatchesError>;
// A profile could not be fetched: located (the own profile) or plain (another player's).
using FetchProfileError = InnerError<ErrorPatterns::Profile, ErrorNames::FetchProfileError>;
using MatchNotFoundError = PlaceError<ErrorPatterns::Matches, ErrorNames::MatchNotFoundError>;
using MultipleRandomMatches = PlaceError<ErrorPatterns::Matches, ErrorNames::MultipleRandomMatches>;
using RandomGamesDoNotExists = PlaceError<ErrorPatterns::Matches, ErrorNames::RandomGamesDoNotExists>;
// Defined beside the match errors; nothing raises it.
using LanguageMatchError = PlaceError<ErrorPatterns::Matches, ErrorNames::LanguageMatchError>;
// The Facebook picture or name display setting could not be changed.
using ToggleFacebookAvatarError = InnerError<ErrorPatterns::Profile, ErrorNames::ToggleFacebookAvatarError>;
using ToggleFacebookNameError = InnerError<ErrorPatterns::Profile, ErrorNames::ToggleFacebookNameError>;
// A log-in by installation id answered 401: the account has a password and must log in with it. Not a log-in
// error: it goes to the error popup.
using UserHasPassword = MessageError<ErrorPatterns::HasPassword, ErrorNames::UserHasPassword>;

// The ads-free flag could not be read from the account settings (the economy's error, raised here).
using CouldNotFetchAdsFree = MessageError<ErrorPatterns::AdsFree, ErrorNames::CouldNotFetchAdsFree>;
// The free-continue counter could not be read (the dashboard's error, raised here).
using CouldNotFetchFreeContinueAmount =
    MessageError<ErrorPatterns::FreeContinueCounter, ErrorNames::CouldNotFetchFreeContinueAmount>;

class FetchAvatarError final : public ServiceError {
public:
    std::string_view TypeName() const override { return "FetchAvatarError"; }
};

class RegisterDeviceError final : public ServiceError {
public:
    std::string_view TypeName() const override { return "RegisterDeviceError"; }
};

// The signed-in user's id was asked for with no user stored, as a request still waiting at a log-out asks for it.
class UserNotLoggedIn final : public ServiceError {
public:
    UserNotLoggedIn() : ServiceError("User not logged in") {}
    std::string_view TypeName() const override { return "UserNotLoggedIn"; }
};

class UnlinkWithFacebookError final : public ServiceError {
public:
    std::string_view TypeName() const override { return "UnlinkWithFacebookError"; }
};

}  // namespace Korvane::Tallorin::Services
