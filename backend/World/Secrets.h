#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// The backend's secrets: random texts, tokens in JWT form, and salted password hashes.
namespace Korvane::Backend::Secrets {

// Cryptographically random bytes as lower-case hexadecimal.
std::string RandomHex(std::size_t bytes);

// A token in JWT form ("header.payload.signature", base64url, HMAC-SHA256 under the key) of the subject, its
// kind ("access" or "refresh"), its expiry and a random id, so that no two are alike. The backend knows its
// tokens by their text; the form is for the client's eyes.
std::string Jwt(std::int64_t subject, const std::string& kind, std::chrono::system_clock::time_point expires,
                const std::string& key);

// A salted hash of the password, "salt$hash" in hexadecimal (PBKDF2 with HMAC-SHA256).
std::string HashPassword(const std::string& password);
// Whether the password is the hashed one; the comparison takes the same time wherever they differ.
bool VerifyPassword(const std::string& password, const std::string& hashed);

}  // namespace Korvane::Backend::Secrets
