#pragma once

// Test support: certificate authorities and server certificates made at test time (OpenSSL), so no
// test depends on a certificate file or on a real authority.

#include <memory>
#include <string>

namespace Velmara::UpdateManager::Testing {

struct TestCertificate {
    std::string certificatePem;
    std::string keyPem;
};

class TestAuthority {
public:
    explicit TestAuthority(const std::string& name);
    ~TestAuthority();
    TestAuthority(const TestAuthority&) = delete;
    TestAuthority& operator=(const TestAuthority&) = delete;

    const std::string& CertificatePem() const { return mSelf.certificatePem; }
    // A server certificate for "localhost" and 127.0.0.1, signed by this authority.
    TestCertificate IssueServerCertificate() const;

private:
    struct Keys;
    std::unique_ptr<Keys> mKeys;
    TestCertificate mSelf;
};

// The authority the update client's TLS context trusts in these tests; its first use installs the
// client context (SSLContextInitializer) with it.
const TestAuthority& TrustedAuthority();
// An authority the client does not trust.
const TestAuthority& UntrustedAuthority();

}  // namespace Velmara::UpdateManager::Testing
