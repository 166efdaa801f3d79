#pragma once

// The identities the sign-in stand-ins hand out when nothing else is scripted. The local backend's world knows
// the same ones, so that a player of the desktop build can sign in with them.
namespace Korvane::Native::StandInIdentities {

struct FacebookIdentity {
    const char* UserId;
    const char* AccessToken;
    const char* Name;
    const char* Email;
    const char* Gender;
    const char* PictureUrl;
};

struct AppleIdentity {
    const char* UserId;
    const char* Email;
    const char* DisplayName;
    const char* IdToken;  // a JWT, as the platform's identity tokens are
};

// The first is what the social SDK's stand-in logs in as; the second is a player the first can meet.
inline constexpr FacebookIdentity Facebook[] = {
    {"100004518763210", "EAAQx7kRtallorinStandInAccessTokenSolVeraz00112233", "Sol Veraz", "sol.veraz@example.com",
     "female", "https://graph.example.com/100004518763210/picture"},
    {"100007735190042", "EAAQx7kRtallorinStandInAccessTokenBrunoLago44556677", "Bruno Lago",
     "bruno.lago@example.com", "male", "https://graph.example.com/100007735190042/picture"},
};

inline constexpr AppleIdentity Apple[] = {
    {"001872.6a3f0c9e2b8d4e17a5c2f0b9d3e61c47.0912", "marin.oda@privaterelay.example.com", "Marin Oda",
     "eyJraWQiOiJ0YWxsb3JpbiIsImFsZyI6IlJTMjU2In0.eyJzdWIiOiIwMDE4NzIuNmEzZjBjOWUyYjhkNGUxN2E1YzJmMGI5ZDNlNjFjNDcu"
     "MDkxMiIsImF1ZCI6ImNvbS5rb3J2YW5lLnRhbGxvcmluIn0.c3RhbmQtaW4tc2lnbmF0dXJlLW9mLXRoZS1kZXNrdG9wLWJ1aWxk"},
};

}  // namespace Korvane::Native::StandInIdentities
