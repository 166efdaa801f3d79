#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;

namespace Korvane::Native::Purchasing {

// A store's signing key pair (EC P-256): it signs purchase data as a mobile store does (SHA-256, the signature in
// standard base64) and gives its halves in PEM form. Signing takes a context of its own, so one key signs from
// any thread.
class SigningKey {
public:
    // std::runtime_error when no key pair can be made.
    static SigningKey Generate();
    // std::invalid_argument for a text that holds no private key.
    static SigningKey FromPrivatePem(const std::string& pem);

    ~SigningKey();
    SigningKey(SigningKey&&) noexcept;
    SigningKey& operator=(SigningKey&&) noexcept;

    std::string PublicPem() const;
    std::string PrivatePem() const;
    // Empty when the signature cannot be made.
    std::string Sign(const std::string& data) const;

private:
    struct Deleter {
        void operator()(evp_pkey_st* key) const;
    };
    explicit SigningKey(evp_pkey_st* key);

    std::unique_ptr<evp_pkey_st, Deleter> key_;
};

}  // namespace Korvane::Native::Purchasing
