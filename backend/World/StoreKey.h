#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;

namespace Korvane::Backend {

// The public key (PEM, RSA or EC) a mobile store signs its purchase data with (SHA-256, the signature in
// standard base64): a setting of the backend. Until it is set no signature holds.
class StoreKey {
public:
    StoreKey();
    ~StoreKey();
    StoreKey(const StoreKey&) = delete;
    StoreKey& operator=(const StoreKey&) = delete;

    // std::invalid_argument for a text that holds no public key.
    void Set(const std::string& publicKeyPem);
    // Whether the signature is the store's over the data.
    bool Holds(const std::string& data, const std::string& signatureBase64) const;

private:
    struct Deleter {
        void operator()(evp_pkey_st* key) const;
    };
    std::unique_ptr<evp_pkey_st, Deleter> key_;
};

}  // namespace Korvane::Backend
