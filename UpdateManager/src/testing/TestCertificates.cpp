#include "UpdateManager/src/testing/TestCertificates.h"

#include "UpdateManager/src/SslContextInitializer.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <stdexcept>

namespace Velmara::UpdateManager::Testing {

namespace {

std::atomic<long> NextSerial{1};

void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

X509* MakeCertificate(EVP_PKEY* subjectKey, const char* commonName, X509* issuer, EVP_PKEY* issuerKey)
{
    X509* certificate = X509_new();
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), NextSerial++);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 30L * 24 * 3600);
    X509_set_pubkey(certificate, subjectKey);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : certificate;
    if (issuer) {
        AddExtension(certificate, signer, NID_basic_constraints, "CA:FALSE");
        AddExtension(certificate, signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
        AddExtension(certificate, signer, NID_ext_key_usage, "serverAuth");
    } else {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(certificate, signer, NID_subject_key_identifier, "hash");
    }
    Check(X509_sign(certificate, issuerKey, EVP_sha256()) > 0, "signature");
    return certificate;
}

std::string Pem(X509* certificate, EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    if (certificate)
        PEM_write_bio_X509(bio, certificate);
    else
        PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

}  // namespace

struct TestAuthority::Keys {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    ~Keys()
    {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

TestAuthority::TestAuthority(const std::string& name) : mKeys(std::make_unique<Keys>())
{
    mKeys->key = EVP_EC_gen("P-256");
    Check(mKeys->key != nullptr, "key");
    mKeys->certificate = MakeCertificate(mKeys->key, name.c_str(), nullptr, mKeys->key);
    mSelf = {Pem(mKeys->certificate, nullptr), Pem(nullptr, mKeys->key)};
}

TestAuthority::~TestAuthority() = default;

TestCertificate TestAuthority::IssueServerCertificate() const
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Check(key != nullptr, "key");
    X509* certificate = MakeCertificate(key, "localhost", mKeys->certificate, mKeys->key);
    TestCertificate issued{Pem(certificate, nullptr), Pem(nullptr, key)};
    X509_free(certificate);
    EVP_PKEY_free(key);
    return issued;
}

const TestAuthority& TrustedAuthority()
{
    static const TestAuthority authority("Velmara test authority");
    static const Poco::Velmara::SSLContextInitializer client({authority.CertificatePem()});
    return authority;
}

namespace {

// The update client's TLS context is made once per process, by the first TLS user: a test program
// that links the local server installs it with the test authority before any test, so that an
// HTTPS request of an earlier test cannot install it without that authority.
class TrustedClientContext : public ::testing::Environment {
public:
    void SetUp() override { TrustedAuthority(); }
};

[[maybe_unused]] const auto* const kTrustedClientContext =
    ::testing::AddGlobalTestEnvironment(new TrustedClientContext);

}  // namespace

const TestAuthority& UntrustedAuthority()
{
    static const TestAuthority authority("Unknown test authority");
    return authority;
}

}  // namespace Velmara::UpdateManager::Testing
