#pragma once

// Test support: an HTTPS server on the loopback address with the faults the update client must
// survive. Its certificate is made at test time (TestCertificates.h).

#include "UpdateManager/src/testing/TestCertificates.h"
#include "basictools/testing/TestEnvironment.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Poco {
class ThreadPool;
namespace Net {
class HTTPServer;
}
}  // namespace Poco

namespace Velmara::UpdateManager::Testing {

enum class Fault {
    None,
    IgnoreRange,          // a ranged request gets 200 and the whole body
    RangeNotSatisfiable,  // 416 with "Content-Range: bytes */<size>"
    NotFound,             // 404 with a body
    NoContentLength,      // the body ends when the connection closes
    CutMidBody,           // the whole length announced, half the body sent, the connection cut
    WrongRangeStart,      // 206 whose Content-Range starts one byte after the range asked for
    CorruptBody,          // the first byte sent is changed: the file's digest will not match
    SlowBody,             // half the body, then nothing until the test calls ReleaseBody
};

struct RecordedRequest {
    std::string path;
    std::string range;  // the Range header, empty without one
    std::map<std::string, std::string> headers;
};

class LocalHttpsServer {
public:
    explicit LocalHttpsServer(
        const TestCertificate& certificate = TrustedAuthority().IssueServerCertificate());
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    // "https://localhost:<port>" + path.
    std::string Url(const std::string& path) const;
    void Serve(const std::string& path, std::string body, Fault fault = Fault::None);
    // Answers the path with the status and a Location header.
    void Redirect(const std::string& path, const std::string& location, int status = 302);

    // Slow body: waits until the first half went out; then lets the rest go.
    void WaitUntilPartSent();
    void ReleaseBody();

    std::vector<RecordedRequest> Requests() const;

    // What the request handler uses; not for tests.
    struct State;

private:
    std::shared_ptr<State> mState;
    Velmara::Testing::TempFolder mFolder;
    // The server's own threads, which end with it: a thread that outlived the server would keep
    // the TLS library's per-thread state, which LeakSanitizer cannot see from idle threads.
    std::unique_ptr<Poco::ThreadPool> mThreads;
    std::unique_ptr<Poco::Net::HTTPServer> mServer;
    int mPort = 0;
};

}  // namespace Velmara::UpdateManager::Testing
