#pragma once

#include <exception>
#include <source_location>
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

class CouldNotFetchTutorialData final : public LocatedError {
public:
    explicit CouldNotFetchTutorialData(std::string_view message,
                                       std::source_location where = std::source_location::current())
        : CouldNotFetchTutorialData(message, CallSite::From(where)) {}
    CouldNotFetchTutorialData(std::string_view message, CallSite site)
        : LocatedError(ErrorPatterns::TutorialData, std::move(site), nullptr, message) {}
    std::string_view TypeName() const override { return "CouldNotFetchTutorialData"; }
};

class FetchAvatarError final : public ServiceError {
public:
    std::string_view TypeName() const override { return "FetchAvatarError"; }
};

// The match list could not be fetched.
class FetchMatchesError final : public LocatedError {
public:
    explicit FetchMatchesError(std::exception_ptr inner, std::source_location where = std::source_location::current())
        : FetchMatchesError(std::move(inner), CallSite::From(where)) {}
    FetchMatchesError(std::exception_ptr inner, CallSite site)
        : LocatedError(ErrorPatterns::Matches, std::move(site), std::move(inner)) {}
    std::string_view TypeName() const override { return "FetchMatchesError"; }
};

// A profile could not be fetched: located (the own profile) or plain (another player's).
class FetchProfileError final : public LocatedError {
public:
    FetchProfileError() : LocatedError({}, {}) {}
    explicit FetchProfileError(std::exception_ptr inner, std::source_location where = std::source_location::current())
        : FetchProfileError(std::move(inner), CallSite::From(where)) {}
    FetchProfileError(std::exception_ptr inner, CallSite site)
        : LocatedError(ErrorPatterns::Profile, std::move(site), std::move(inner)) {}
    std::string_view TypeName() const override { return "FetchProfileError"; }
};

class MatchNotFoundError final : public LocatedError {
public:
    explicit MatchNotFoundError(std::source_location where = std::source_location::current())
        : MatchNotFoundError(CallSite::From(where)) {}
    explicit MatchNotFoundError(CallSite site) : LocatedError(ErrorPatterns::Matches, std::move(site)) {}
    std::string_view TypeName() const override { return "MatchNotFoundError"; }
};

class MultipleRandomMatches final : public LocatedError {
public:
    explicit MultipleRandomMatches(std::source_location where = std::source_location::current())
        : MultipleRandomMatches(CallSite::From(where)) {}
    explicit MultipleRandomMatches(CallSite site) : LocatedError(ErrorPatterns::Matches, std::move(site)) {}
    std::string_view TypeName() const override { return "MultipleRandomMatches"; }
};

class RandomGamesDoNotExists final : public LocatedError {
public:
    explicit RandomGamesDoNotExists(std::source_location where = std::source_location::current())
        : RandomGamesDoNotExists(CallSite::From(where)) {}
    explicit RandomGamesDoNotExists(CallSite site) : LocatedError(ErrorPatterns::Matches, std::move(site)) {}
    std::string_view TypeName() const override { return "RandomGamesDoNotExists"; }
};

// Defined beside the match errors; nothing raises it.
class LanguageMatchError final : public LocatedError {
public:
    explicit LanguageMatchError(std::source_location where = std::source_location::current())
        : LanguageMatchError(CallSite::From(where)) {}
    explicit LanguageMatchError(CallSite site) : LocatedError(ErrorPatterns::Matches, std::move(site)) {}
    std::string_view TypeName() const override { return "LanguageMatchError"; }
};

class RegisterDeviceError final : public ServiceError {
public:
    std::string_view TypeName() const override { return "RegisterDeviceError"; }
};

// The Facebook picture display setting could not be changed.
class ToggleFacebookAvatarError final : public LocatedError {
public:
    ToggleFacebookAvatarError() : LocatedError({}, {}) {}
    explicit ToggleFacebookAvatarError(std::exception_ptr inner,
                                       std::source_location where = std::source_location::current())
        : ToggleFacebookAvatarError(std::move(inner), CallSite::From(where)) {}
    ToggleFacebookAvatarError(std::exception_ptr inner, CallSite site)
        : LocatedError(ErrorPatterns::Profile, std::move(site), std::move(inner)) {}
    std::string_view TypeName() const override { return "ToggleFacebookAvatarError"; }
};

// The Facebook name display setting could not be changed.
class ToggleFacebookNameError final : public LocatedError {
public:
    ToggleFacebookNameError() : LocatedError({}, {}) {}
    explicit ToggleFacebookNameError(std::exception_ptr inner,
                                     std::source_location where = std::source_location::current())
        : ToggleFacebookNameError(std::move(inner), CallSite::From(where)) {}
    ToggleFacebookNameError(std::exception_ptr inner, CallSite site)
        : LocatedError(ErrorPatterns::Profile, std::move(site), std::move(inner)) {}
    std::string_view TypeName() const override { return "ToggleFacebookNameError"; }
};

class UnlinkWithFacebookError final : public ServiceError {
public:
    std::string_view TypeName() const override { return "UnlinkWithFacebookError"; }
};

// A log-in by installation id answered 401: the account has a password and must log in with it. Not a log-in
// error: it goes to the error popup.
class UserHasPassword final : public LocatedError {
public:
    explicit UserHasPassword(std::string_view message, std::source_location where = std::source_location::current())
        : UserHasPassword(message, CallSite::From(where)) {}
    UserHasPassword(std::string_view message, CallSite site)
        : LocatedError(ErrorPatterns::HasPassword, std::move(site), nullptr, message) {}
    std::string_view TypeName() const override { return "UserHasPassword"; }
};

}  // namespace Korvane::Tallorin::Services
