/*
 * Builds its texts from a few local helpers that draw random bytes from OpenSSL, encode them as
 * hexadecimal or base64url, and derive password hashes. Jwt joins an encoded header and payload,
 * then signs that joined text. HashPassword writes salt and hash into one string, and
 * VerifyPassword takes that string apart and repeats the derivation. No state is kept between
 * calls, so whatever a later check needs has to be in the text itself.
 */
#include "backend/World/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <vector>

namespace Korvane::Backend::Secrets {

namespace {

// The count is not written into the hash text, so a hash made under another count no longer
// verifies.
constexpr int kIterations = 4096;
constexpr std::size_t kHashBytes = 32;

std::vector<unsigned char> RandomBytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    // RAND_bytes returns 1 only on success; throwing keeps a zero-filled buffer from passing as a
    // salt or token id.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no random bytes to be had");
    }
    return bytes;
}

std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

std::string Base64Url(const unsigned char* bytes, std::size_t count) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    std::size_t i = 0;
    // Three bytes make one 24-bit number, read as four 6-bit letters from the top down.
    for (; i + 2 < count; i += 3) {
        const unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += alphabet[v >> 18];
        text += alphabet[(v >> 12) & 63];
        text += alphabet[(v >> 6) & 63];
        text += alphabet[v & 63];
    }
    // One or two bytes left over give two or three letters, without "=" padding, as JWT wants it.
    // The single byte 0x41 becomes 0x410000, whose top two groups are both 16, so the text is
    // "QQ".
    if (i + 1 == count) {
        const unsigned v = bytes[i] << 16;
        text += alphabet[v >> 18];
        text += alphabet[(v >> 12) & 63];
    } else if (i + 2 == count) {
        const unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        text += alphabet[v >> 18];
        text += alphabet[(v >> 12) & 63];
        text += alphabet[(v >> 6) & 63];
    }
    return text;
}

std::string Base64Url(const std::string& text) {
    return Base64Url(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::vector<unsigned char> Pbkdf2(const std::string& password, const std::vector<unsigned char>& salt) {
    std::vector<unsigned char> hash(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), kIterations, EVP_sha256(), static_cast<int>(hash.size()),
                          hash.data()) != 1) {
        throw std::runtime_error("the password could not be hashed");
    }
    return hash;
}

// Reads back what Hex writes: lower-case digits only. Any other character makes the whole result
// empty, which VerifyPassword takes as a malformed hash.
std::vector<unsigned char> FromHex(const std::string& text) {
    std::vector<unsigned char> bytes;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) return {};
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return bytes;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
    const auto random = RandomBytes(bytes);
    return Hex(random.data(), random.size());
}

std::string Jwt(std::int64_t subject, const std::string& kind, std::chrono::system_clock::time_point expires,
                const std::string& key) {
    const nlohmann::json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    // The subject goes in as text and the expiry as whole seconds since the epoch. The random id
    // takes 12 bytes, so 24 hexadecimal digits.
    const nlohmann::json payload = {
        {"sub", std::to_string(subject)},
        {"typ", kind},
        {"exp", std::chrono::duration_cast<std::chrono::seconds>(expires.time_since_epoch()).count()},
        {"jti", RandomHex(12)}};
    // The signature covers the encoded text, not the JSON, so exactly these characters must be the
    // ones sent.
    const std::string signedPart = Base64Url(header.dump()) + "." + Base64Url(payload.dump());
    unsigned char signature[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), signature, &length);
    return signedPart + "." + Base64Url(signature, length);
}

std::string HashPassword(const std::string& password) {
    // A fresh salt for each call gives equal passwords different hashes. The result is 32 digits
    // of salt, "$" and 64 digits of hash.
    const auto salt = RandomBytes(16);
    const auto hash = Pbkdf2(password, salt);
    return Hex(salt.data(), salt.size()) + "$" + Hex(hash.data(), hash.size());
}

bool VerifyPassword(const std::string& password, const std::string& hashed) {
    const auto dollar = hashed.find('$');
    if (dollar == std::string::npos) return false;
    const auto salt = FromHex(hashed.substr(0, dollar));
    const auto expected = FromHex(hashed.substr(dollar + 1));
    // CRYPTO_memcmp below reads kHashBytes from both buffers, so a hash of another length must be
    // turned away first.
    if (salt.empty() || expected.size() != kHashBytes) return false;
    const auto actual = Pbkdf2(password, salt);
    return CRYPTO_memcmp(actual.data(), expected.data(), kHashBytes) == 0;
}

}  // namespace Korvane::Backend::Secrets
