/*
 * Builds a self-signed P-256 certificate and writes it as PEM into the object's temporary folder,
 * so a server can present it while a client trusts the file. The constructor fills in the fields,
 * signs, then saves; a failed check throws.
 */
#include "Support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace Korvane::Testing {

namespace {

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    Require(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

}  // namespace

TestCertificate::TestCertificate() {
    key_ = EVP_EC_gen("P-256");
    Require(key_ != nullptr, "key");
    certificate_ = X509_new();
    Require(certificate_ != nullptr, "certificate");
    // Versions count from zero, so 2 means X.509 v3, which extensions need.
    X509_set_version(certificate_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate_), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate_), 24 * 60 * 60);
    X509_set_pubkey(certificate_, key_);
    X509_NAME* name = X509_get_subject_name(certificate_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer equals subject because the certificate signs itself; the name is copied, so its CN
    // must be added first.
    X509_set_issuer_name(certificate_, name);
    AddExtension(certificate_, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate_, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // The signature covers the fields and extensions set above, so changing them afterwards would
    // invalidate it.
    Require(X509_sign(certificate_, key_, EVP_sha256()) > 0, "signature");

    std::FILE* file = std::fopen(PemPath().c_str(), "w");
    Require(file != nullptr, "file");
    const bool written = PEM_write_X509(file, certificate_) == 1;
    // Closing before the check releases the handle even when the write failed and the next line
    // throws.
    std::fclose(file);
    Require(written, "PEM");
}

TestCertificate::~TestCertificate() {
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

}  // namespace Korvane::Testing
