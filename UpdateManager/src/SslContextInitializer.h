#pragma once

#include <Poco/Net/InvalidCertificateHandler.h>
#include <Poco/Net/PrivateKeyPassphraseHandler.h>

#include <string>
#include <vector>

namespace Poco::Velmara {

// Answers a private-key passphrase request with the empty passphrase.
class MyEmptyPassphraseHandler : public Poco::Net::PrivateKeyPassphraseHandler {
public:
    explicit MyEmptyPassphraseHandler(bool onServerSide) : PrivateKeyPassphraseHandler(onServerSide) {}
    void onPrivateKeyRequested(const void* sender, std::string& passphrase) override;
};

// Logs a report on a certificate that failed verification and rejects it.
class MyRejectCertificateHandler : public Poco::Net::InvalidCertificateHandler {
public:
    explicit MyRejectCertificateHandler(bool onServerSide) : InvalidCertificateHandler(onServerSide) {}
    void onInvalidCertificate(const void* sender, Poco::Net::VerificationErrorArgs& error) override;
};

// Sets up, once per process, the TLS client context every HTTPS session of the update client
// takes: the two handlers above, a fixed cipher list, peer verification with the host name
// checked, the system's certificate authorities and the trust anchors given, which are added from
// memory (no file is written). Later instances find the set-up done and change nothing.
class SSLContextInitializer {
public:
    static constexpr const char* CipherList = "ALL:!ADH:!LOW:!EXP:!MD5:@STRENGTH";

    // Certificates in PEM form that the update client trusts besides the system's.
    explicit SSLContextInitializer(const std::vector<std::string>& trustAnchorsPem = ProgramTrustAnchors());
    virtual ~SSLContextInitializer();

    SSLContextInitializer(const SSLContextInitializer&) = delete;
    SSLContextInitializer& operator=(const SSLContextInitializer&) = delete;

    // The program's own trust anchors: none beyond the system's (no certificate is compiled in).
    static std::vector<std::string> ProgramTrustAnchors();
};

}  // namespace Poco::Velmara
