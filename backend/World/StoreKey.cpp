/*
 * Holds one public key and checks signatures over data with it, using SHA-256 as the digest. Set
 * has to succeed before Holds can return true; until then each check is false. Failures in a
 * check, from bad base64 to a signature that does not match, are answered with false, while a bad
 * key makes Set throw.
 */
#include "backend/World/StoreKey.h"

#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "Platform/Maybe.h"

namespace Korvane::Backend {

namespace {

// Standard base64 with padding, as the store writes signatures; absent for anything else.
Maybe<std::string> FromBase64(const std::string& text) {
    // Base64 with padding comes in groups of four characters, each decoding to three bytes.
    if (text.empty() || text.size() % 4 != 0) return {};
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return {};
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: "QQ==" decodes to
    // three bytes, less two for the padding, leaving one. A longer signature than the real one
    // would fail verification.
    std::size_t padding = 0;
    for (auto c = text.rbegin(); c != text.rend() && *c == '='; ++c) ++padding;
    if (padding > 2) return {};
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace

void StoreKey::Deleter::operator()(evp_pkey_st* key) const {
    EVP_PKEY_free(key);
}

StoreKey::StoreKey() = default;
StoreKey::~StoreKey() = default;

void StoreKey::Set(const std::string& publicKeyPem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> pem(
        BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size())), BIO_free);
    EVP_PKEY* key = pem ? PEM_read_bio_PUBKEY(pem.get(), nullptr, nullptr, nullptr) : nullptr;
    // Thrown before key_ is touched, so a bad text leaves an earlier key in use.
    if (!key) throw std::invalid_argument("The receipt key is no public key in PEM form");
    key_.reset(key);
}

bool StoreKey::Holds(const std::string& data, const std::string& signatureBase64) const {
    if (!key_) return false;
    const auto signature = FromBase64(signatureBase64);
    if (!signature) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // OpenSSL answers 0 or a negative number for a mismatch or an error, so only exactly 1 counts
    // as verified.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key_.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

}  // namespace Korvane::Backend
