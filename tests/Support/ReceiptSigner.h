#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;

namespace Korvane::Testing {

// A store's signing key, made fresh for each test: it signs purchase data as the mobile store does (SHA-256,
// the signature in base64), and gives its public key in PEM form for the backend's setting.
class ReceiptSigner {
public:
    ReceiptSigner();
    ~ReceiptSigner();
    ReceiptSigner(const ReceiptSigner&) = delete;
    ReceiptSigner& operator=(const ReceiptSigner&) = delete;

    std::string PublicKeyPem() const;
    std::string Sign(const std::string& data) const;

private:
    evp_pkey_st* key_ = nullptr;
};

}  // namespace Korvane::Testing
