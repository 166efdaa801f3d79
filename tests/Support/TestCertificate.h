#pragma once

#include <memory>
#include <string>

#include "Support/TempDirectory.h"

struct x509_st;
struct evp_pkey_st;

namespace Korvane::Testing {

// A self-signed certificate for 127.0.0.1 and localhost, made fresh for each test that serves HTTPS, with its
// PEM file for the client to trust.
class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    x509_st* Certificate() const { return certificate_; }
    evp_pkey_st* Key() const { return key_; }
    std::string PemPath() const { return (directory_.Path() / "certificate.pem").string(); }

private:
    TempDirectory directory_;
    x509_st* certificate_ = nullptr;
    evp_pkey_st* key_ = nullptr;
};

}  // namespace Korvane::Testing
