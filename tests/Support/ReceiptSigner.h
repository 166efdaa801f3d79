#pragma once

#include <string>

#include "Platform/Native/SigningKey.h"

namespace Korvane::Testing {

// A store's signing key, made fresh for each test: it signs purchase data as the mobile store does (SHA-256,
// the signature in base64), and gives its public key in PEM form for the backend's setting.
class ReceiptSigner {
public:
    std::string PublicKeyPem() const { return key_.PublicPem(); }
    std::string Sign(const std::string& data) const;

private:
    Native::Purchasing::SigningKey key_ = Native::Purchasing::SigningKey::Generate();
};

}  // namespace Korvane::Testing
