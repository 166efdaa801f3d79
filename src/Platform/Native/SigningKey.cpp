/*
 * Wraps an OpenSSL EC key: it is generated or read from PEM, written back as PEM, and used to sign
 * texts. The key has one owner, key_, whose deleter frees it, while the buffers and contexts of
 * each call are released when that call ends. Failures to make, read or write a key throw, but a
 * failed signature gives an empty text.
 */
#include "Platform/Native/SigningKey.h"

#include <stdexcept>
#include <vector>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "Platform/Text/Base64.h"

namespace Korvane::Native::Purchasing {

namespace {

std::string Pem(EVP_PKEY* key, bool privateHalf) {
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    // No cipher or passphrase is given, so the private half comes out as unencrypted PEM, which
    // FromPrivatePem can read back.
    const int written = !out          ? 0
                        : privateHalf ? PEM_write_bio_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                                      : PEM_write_bio_PUBKEY(out.get(), key);
    if (written != 1) throw std::runtime_error("The signing key cannot be written");
    char* data = nullptr;
    const long length = BIO_get_mem_data(out.get(), &data);
    // The bytes belong to the BIO, so they are copied before it is freed on return.
    return std::string(data, static_cast<std::size_t>(length));
}

}  // namespace

void SigningKey::Deleter::operator()(evp_pkey_st* key) const {
    EVP_PKEY_free(key);
}

SigningKey::SigningKey(evp_pkey_st* key) : key_(key) {}
SigningKey::~SigningKey() = default;
SigningKey::SigningKey(SigningKey&&) noexcept = default;
SigningKey& SigningKey::operator=(SigningKey&&) noexcept = default;

SigningKey SigningKey::Generate() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) throw std::runtime_error("The signing key pair cannot be made");
    return SigningKey(key);
}

SigningKey SigningKey::FromPrivatePem(const std::string& pem) {
    // The BIO reads the bytes of pem in place without copying them, so pem must stay alive until
    // the key is parsed.
    std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    EVP_PKEY* key = in ? PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr) : nullptr;
    if (!key) throw std::invalid_argument("no private key in PEM form");
    return SigningKey(key);
}

std::string SigningKey::PublicPem() const {
    return Pem(key_.get(), false);
}

std::string SigningKey::PrivatePem() const {
    return Pem(key_.get(), true);
}

std::string SigningKey::Sign(const std::string& data) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    std::size_t length = 0;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length, bytes, data.size()) != 1) {
        return {};
    }
    std::vector<unsigned char> signature(length);
    if (EVP_DigestSign(context.get(), signature.data(), &length, bytes, data.size()) != 1) return {};
    // An ECDSA signature in DER form varies in size, and the second call sets length to the real
    // one. With 72 bytes reserved and 70 written, only 70 are encoded; using the vector's size
    // would append stray zero bytes.
    return Text::EncodeBase64(signature.data(), length);
}

}  // namespace Korvane::Native::Purchasing
