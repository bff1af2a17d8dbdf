#include "UpdateManager/src/SslContextInitializer.h"

#include "basictools/log/CLog.h"

#include <Poco/Crypto/X509Certificate.h>
#include <Poco/DateTimeFormat.h>
#include <Poco/DateTimeFormatter.h>
#include <Poco/Net/Context.h>
#include <Poco/Net/PrivateKeyFactory.h>
#include <Poco/Net/SSLManager.h>
#include <Poco/Net/VerificationErrorArgs.h>
#include <Poco/Timestamp.h>

#include <mutex>
#include <sstream>

namespace Poco::Velmara {

namespace {

constexpr const char* InitCategory = "init";
constexpr const char* CertificateCategory = "web";
constexpr const char* FactoryName = "MyEmptyPassphraseHandler";

std::mutex SetupMutex;

std::string Rfc1123(const Poco::DateTime& time)
{
    return Poco::DateTimeFormatter::format(time, Poco::DateTimeFormat::HTTP_FORMAT);
}

Poco::Net::Context::Ptr MakeClientContext(const std::vector<std::string>& anchors)
{
    Poco::Net::Context::Ptr context = new Poco::Net::Context(Poco::Net::Context::TLS_CLIENT_USE, "", "", "",
                                                             Poco::Net::Context::VERIFY_RELAXED, 9, true,
                                                             SSLContextInitializer::CipherList);
    for (const std::string& pem : anchors) {
        std::istringstream stream(pem);
        context->addCertificateAuthority(Poco::Crypto::X509Certificate(stream));
    }
    context->enableExtendedCertificateVerification(true);
    return context;
}

}  // namespace

void MyEmptyPassphraseHandler::onPrivateKeyRequested(const void*, std::string& passphrase)
{
    passphrase.clear();
}

void MyRejectCertificateHandler::onInvalidCertificate(const void*, Poco::Net::VerificationErrorArgs& error)
{
    const Poco::Crypto::X509Certificate& certificate = error.certificate();
    LOG_ERROR(
        CertificateCategory, "Server certificate rejected: ", error.errorMessage(),
        "\n[LOG] ## error number = ", error.errorNumber(), "\n[LOG] ## error depth = ", error.errorDepth(),
        "\n[LOG] ## issuer = ", certificate.issuerName(), "\n[LOG] ## subject = ", certificate.subjectName(),
        "\n[LOG] ## common name = ", certificate.commonName(),
        "\n[LOG] ## not after = ", Rfc1123(Poco::DateTime(certificate.expiresOn())),
        "\n[LOG] ## not before = ", Rfc1123(Poco::DateTime(certificate.validFrom())),
        "\n[LOG] ## now = ", Rfc1123(Poco::DateTime(Poco::Timestamp())));
    error.setIgnoreError(false);
}

SSLContextInitializer::SSLContextInitializer(const std::vector<std::string>& trustAnchorsPem)
{
    std::lock_guard lock(SetupMutex);
    static const bool initialised = (Poco::Net::initializeSSL(), true);
    (void)initialised;
    Poco::Net::SSLManager& manager = Poco::Net::SSLManager::instance();
    if (manager.privateKeyFactoryMgr().hasFactory(FactoryName))
        return;
    LOG_DEBUG(InitCategory, "Setting up the TLS client context");
    Poco::Net::SSLManager::PrivateKeyPassphraseHandlerPtr passphrase = new MyEmptyPassphraseHandler(false);
    Poco::Net::SSLManager::InvalidCertificateHandlerPtr reject = new MyRejectCertificateHandler(false);
    manager.privateKeyFactoryMgr().setFactory(
        FactoryName, new Poco::Net::PrivateKeyFactoryImpl<MyEmptyPassphraseHandler>());
    try {
        manager.initializeClient(passphrase, reject, MakeClientContext(trustAnchorsPem));
        LOG_INFO(InitCategory, "TLS client context ready (", trustAnchorsPem.size(), " trust anchors added)");
    } catch (const Poco::Exception& error) {
        LOG_ERROR(InitCategory, "TLS client context could not be made: ", error.displayText());
    } catch (const std::exception& error) {
        LOG_ERROR(InitCategory, "TLS client context could not be made: ", error.what());
    }
    CLog::GetInstance()->Flush();
}

// The TLS library stays initialised for the process: Poco's last uninitializeSSL would also drop
// the client context installed here.
SSLContextInitializer::~SSLContextInitializer() = default;

std::vector<std::string> SSLContextInitializer::ProgramTrustAnchors()
{
    return {};
}

}  // namespace Poco::Velmara
