/*
 * Supplies an installation's id. On Android it tries the system's id, then the stored one, then
 * makes and stores a new one; elsewhere it uses only the stored id, made on first need. Once
 * stored, an id is found again by later calls, so it lasts as long as the store keeps it.
 */
#include "Authentication/Platform/UniqueId/UniqueIdProvider.h"

#include <array>
#include <cstdint>
#include <random>

#include "Authentication/Platform/Security/SecureStorageFactory.h"
#include "Platform/Native/AndroidBridge.h"
#include "Platform/Native/UniqueIdPlugin.h"
#include "Platform/Text/Ascii.h"

namespace Korvane::Utils::UniqueId {

UniqueIdProvider::UniqueIdProvider()
    : UniqueIdProvider(Platform::Security::SecureStorageFactory::Get(), Generic::kBuildPlatform) {}

UniqueIdProvider::UniqueIdProvider(std::shared_ptr<Platform::Security::ISecureStorage> storage,
                                   Generic::BuildPlatform platform)
    : storage_(std::move(storage)), platform_(platform) {}

std::string UniqueIdProvider::Get() {
    if (platform_ != Generic::BuildPlatform::Android) return GetDefaultUniqueId();
    if (auto androidId = AndroidId()) return *androidId;
    // An empty stored id is no id.
    if (auto stored = storage_->Get(InstallationIdKey); stored && !stored->empty()) return *stored;
    return StoreNewId();
}

std::string UniqueIdProvider::GetDefaultUniqueId() {
    auto stored = storage_->Get(InstallationIdKey);
    if (!stored || stored->empty()) StoreNewId();
    // Reading back returns what the store really holds; if it holds nothing even after the write,
    // the answer is empty text.
    return storage_->Get(InstallationIdKey).Or(std::string());
}

// The class handle is released when it goes out of scope, also when the call throws.
Maybe<std::string> UniqueIdProvider::AndroidId() const {
    Native::Android::JavaClass uniqueId(Native::Android::UniqueIdPlugin::ClassName);
    auto answer = uniqueId.CallStatic<Maybe<std::string>>("getAndroidId");
    // These answers count as no id, "NULL" in any letter case included, and send Get on to the
    // stored one.
    if (!answer || *answer == SharedAndroidId || Text::ToLowerAscii(*answer) == "null") return {};
    return answer;
}

std::string UniqueIdProvider::StoreNewId() {
    std::string id = NewId();
    storage_->Set(InstallationIdKey, id);
    return id;
}

std::string UniqueIdProvider::NewId() {
    // Each thread seeds its own generator once, at its first id, so threads share no generator
    // state.
    static thread_local std::mt19937_64 random = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t word = random();
        // Shifting takes the lowest byte first, whatever the machine's byte order.
        for (std::size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // Keeps the low four bits and sets the high ones: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t byte : bytes) {
        // High half first: 0x4B is written as "4b". Sixteen bytes give 32 digits, without hyphens.
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

}  // namespace Korvane::Utils::UniqueId
