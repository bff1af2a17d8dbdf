#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <atomic>
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace Poco::Net {
class HTTPSClientSession;
class HTTPResponse;
}  // namespace Poco::Net

namespace Velmara::UpdateManager {

enum class HttpClientResult : std::int32_t {
    None = 0,
    Complete = 1,
    Failed = 3,
    Interrupted = 4,
    ConnectionFailed = 5,
};

using HttpHeaders = std::map<std::string, std::string>;

// The update client's GET requests over HTTPS, one at a time on one session (kept while scheme,
// host and port stay). Only https addresses are fetched (an address without a scheme gets https);
// redirects are followed to https addresses only, at most MaxRedirects times. A transfer resumes
// with a Range from StartPosition: a 206 answer must start there, and a 200 answer to a ranged
// request restarts the transfer from 0 (StartPosition then reads 0). The body is read in pieces
// of 8192 bytes into a stream the caller chooses; Position, ContentLength and Progress may be read
// from other threads meanwhile. Every HTTPS session takes the process's default client context
// (SSLContextInitializer), set up by the first session unless someone did before.
class HttpClient {
public:
    static constexpr int MaxRedirects = 5;
    static constexpr std::size_t BufferSize = 8192;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sends the GET and reads the response head; the outcome is in the accessors below. A URL the
    // parser rejects throws Poco::SyntaxException.
    void Request(const std::string& url, const HttpHeaders& headers);
    // True while body bytes remain; when false the transfer is over and Result says how.
    bool HasBytesToRead();
    // Moves up to BufferSize body bytes into out; the count moved (0 when nothing could be read).
    std::int64_t Read(std::ostream& out);
    // Fetches a JSON document; true only when the whole body was read and parsed. An answer over
    // 4 MiB (checked while it is read) or nested deeper than 32 levels is refused unparsed and
    // logged as invalid update information; the result is then Failed.
    bool GetResourcesJson(const std::string& url, boost::property_tree::ptree& out,
                          const HttpHeaders& headers);

    bool RequestOk() const { return mRequestOk; }
    HttpClientResult Result() const { return mResult; }
    // The last request was refused unsent for its address (or a redirect's) not being https; the
    // refusal is logged the first time its server is refused in the process, Result is Failed.
    bool AddressRefused() const { return mAddressRefused; }
    // The body length announced; -1 when the answer had none.
    std::int64_t ContentLength() const { return mContentLength.load(); }
    // The put position of the output stream after the last Read; StartPosition before the first.
    std::int64_t Position() const { return mPosition.load(); }
    double Progress() const { return mProgress.load(std::memory_order_acquire); }
    std::string Extension() const { return mExtension; }
    // The byte offset the transfer starts at; set before Request.
    std::int64_t StartPosition() const { return mStartPosition; }
    void SetStartPosition(std::int64_t position) { mStartPosition = position; }

    // A URL as it may be logged: without the password of its user information.
    static std::string LoggableUrl(const std::string& url);

private:
    // Sends one request; false when the answer is a redirect, whose target is then in location.
    bool SendOnce(const std::string& url, const HttpHeaders& headers, std::string& location);
    void EvaluateHead(const Poco::Net::HTTPResponse& response, const std::string& target);
    bool CheckRange(const Poco::Net::HTTPResponse& response);
    void ReadFailedAnswer(const Poco::Net::HTTPResponse& response, const std::string& target);
    void Fail(HttpClientResult result);
    // Logs why an update answer is refused, ends the transfer as failed; false.
    bool RefuseResources(const std::string& reason);
    void SetProgress(double value);
    // Position over the whole file's length, within 0..1; unchanged while the length is unknown.
    void UpdateProgress();

    std::unique_ptr<Poco::Net::HTTPSClientSession> mSession;
    std::unique_ptr<Poco::Net::HTTPResponse> mResponse;
    std::istream* mInputStream = nullptr;
    char mBuffer[BufferSize];
    std::int64_t mNbBytes = 0;
    std::atomic<double> mProgress{0};
    std::atomic<std::int64_t> mPosition{0};
    HttpClientResult mResult = HttpClientResult::None;
    bool mRequestOk = false;
    bool mAddressRefused = false;
    std::atomic<std::int64_t> mContentLength{0};
    std::int64_t mStartPosition = 0;
    std::string mExtension;
};

}  // namespace Velmara::UpdateManager
