#include "UpdateManager/src/HttpClient.h"
#include "UpdateManager/src/SslContextInitializer.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/JsonBounds.h"

#include <Poco/Net/HTTPBasicCredentials.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/HTTPSClientSession.h>
#include <Poco/Net/SSLManager.h>
#include <Poco/URI.h>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

namespace Velmara::UpdateManager {

namespace {

constexpr const char* Web = "web";
constexpr const char* Download = "download";
constexpr std::size_t FailedAnswerCap = 64 * 1024;  // body bytes of a refused answer kept for the log
// An answer of the update server holds a few product descriptions: anything much larger, or
// nested deeper than they are, is refused before the recursive JSON reader meets it.
constexpr std::size_t kMaxResourcesAnswer = 4 * 1024 * 1024;
constexpr JsonBounds kResourcesBounds{32, kMaxResourcesAnswer};
const Poco::Timespan Timeout(10, 0);

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); });
}

// Whether a refusal of this address is the first one of its server in this process: a refused
// server is refused on every request (the periodic checks ask it again and again), and saying so
// once is enough.
bool IsFirstRefusalOfItsServer(const std::string& url)
{
    static std::mutex mutex;
    static std::set<std::string> refusedServers;
    const std::size_t scheme = url.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    std::string server = url.substr(0, url.find_first_of("/?#", start));
    std::transform(server.begin(), server.end(), server.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::lock_guard lock(mutex);
    return refusedServers.insert(std::move(server)).second;
}

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool IsAccepted(int status)
{
    return status == 200 || status == 201 || status == 202 || status == 206;
}

std::string ExtensionOfName(const std::string& name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || name == "." || name == "..")
        return {};
    return name.substr(dot);
}

// The extension a Content-Disposition value names, or nothing.
std::string DispositionExtension(const std::string& value)
{
    std::vector<std::string> pieces(1);
    for (char c : value) {
        if (c == ';' || c == ' ')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    for (std::string piece : pieces) {
        if (piece.rfind("filename=", 0) != 0)
            continue;
        piece.erase(0, 9);
        piece.erase(0, piece.find_first_not_of('"'));
        piece.erase(piece.find_last_not_of('"') + 1);
        const auto dot = piece.rfind('.');
        return dot == std::string::npos ? std::string() : piece.substr(dot);
    }
    return {};
}

// The unsigned number at the start of text (leading blanks skipped); throws without digits or
// beyond 64 bits.
std::uint64_t LeadingNumber(const std::string& text)
{
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos || !std::isdigit(static_cast<unsigned char>(text[at])))
        throw std::invalid_argument("no digits");
    return std::stoull(text.substr(at));
}

std::string Head(const Poco::Net::HTTPResponse& response)
{
    std::ostringstream head;
    response.write(head);
    return head.str();
}

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

std::string HttpClient::LoggableUrl(const std::string& url)
{
    try {
        Poco::URI uri(url);
        const std::string info = uri.getUserInfo();
        if (const auto colon = info.find(':'); colon != std::string::npos)
            uri.setUserInfo(info.substr(0, colon));
        return uri.toString();
    } catch (const Poco::Exception&) {
        const auto at = url.find('@');
        return at == std::string::npos ? url : "<address with user information>";
    }
}

void HttpClient::SetProgress(double value)
{
    mProgress.store(value, std::memory_order_seq_cst);
}

void HttpClient::UpdateProgress()
{
    const std::int64_t total = mContentLength == -1 ? 0 : mContentLength + mStartPosition;
    if (total > 0)
        SetProgress(std::clamp(static_cast<double>(mPosition) / static_cast<double>(total), 0.0, 1.0));
}

void HttpClient::Fail(HttpClientResult result)
{
    mRequestOk = false;
    mInputStream = nullptr;
    mResult = result;
    if (mSession)
        mSession->reset();
}

void HttpClient::Request(const std::string& url, const HttpHeaders& headers)
{
    mResult = HttpClientResult::None;
    SetProgress(0);
    mNbBytes = 0;
    mPosition = mStartPosition;
    mRequestOk = false;
    mAddressRefused = false;
    mContentLength = 0;
    if (mInputStream && mSession)
        mSession->reset();  // the last body was not read to its end
    mInputStream = nullptr;
    std::string current = url.find("://") == std::string::npos ? "https://" + url : url;
    for (int redirects = 0;; ++redirects) {
        if (!StartsWithNoCase(current, "https://")) {
            if (IsFirstRefusalOfItsServer(current))
                LOG_ERROR(Web, "Refused to fetch ", LoggableUrl(current),
                          ": only https addresses are fetched");
            Fail(HttpClientResult::Failed);
            mAddressRefused = true;
            return;
        }
        std::string location;
        if (SendOnce(current, headers, location))
            return;
        if (redirects == MaxRedirects) {
            LOG_ERROR(Web, "Too many redirects (more than ", MaxRedirects, ") from ", LoggableUrl(url));
            Fail(HttpClientResult::Failed);
            return;
        }
        LOG_INFO(Web, "Redirected to ", LoggableUrl(location));
        current = location;
    }
}

bool HttpClient::SendOnce(const std::string& url, const HttpHeaders& headers, std::string& location)
{
    const Poco::URI uri(url);
    std::vector<std::string> segments;
    uri.getPathSegments(segments);
    mExtension = segments.empty() ? std::string() : ExtensionOfName(segments.back());
    try {
        if (!mSession || mSession->getHost() != uri.getHost() || mSession->getPort() != uri.getPort()) {
            // Set up at the first session, not at the start of a program that may make none.
            static const Poco::Velmara::SSLContextInitializer clientContext;
            mSession = std::make_unique<Poco::Net::HTTPSClientSession>(
                uri.getHost(), uri.getPort(), Poco::Net::SSLManager::instance().defaultClientContext());
            mSession->setTimeout(Timeout, Timeout, Timeout);
        }
        std::string target = uri.getPathAndQuery();
        if (target.empty())
            target = "/";
        LOG_INFO(Web, "Request URI: ", target);
        Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_GET, target,
                                       Poco::Net::HTTPMessage::HTTP_1_1);
        if (const std::string info = uri.getUserInfo(); !info.empty()) {
            const auto colon = info.find(':');
            const std::string user = info.substr(0, colon);
            LOG_DEBUG(Web, "Authenticate with ", user);
            Poco::Net::HTTPBasicCredentials(user, colon == std::string::npos ? "" : info.substr(colon + 1))
                .authenticate(request);
        }
        for (const auto& [name, value] : headers)
            request.set(name, value);
        if (mStartPosition > 0)
            request.set("Range", "bytes=" + std::to_string(mStartPosition) + "-");
        mSession->sendRequest(request);
        mResponse = std::make_unique<Poco::Net::HTTPResponse>();
        std::istream& body = mSession->receiveResponse(*mResponse);
        if (!body.good()) {
            LOG_ERROR(Web, "Connection failed.");
            Fail(HttpClientResult::ConnectionFailed);
            return true;
        }
        if (CLog::GetInstance()->IsEnabled(Web, ELogLevel::debug))
            LOG_DEBUG(Web, "Response Header: ", Head(*mResponse));
        if (IsRedirect(mResponse->getStatus())) {
            if (!mResponse->has("Location")) {
                LOG_ERROR(Web, "Redirect without a Location from ", LoggableUrl(url));
                Fail(HttpClientResult::Failed);
                return true;
            }
            Poco::URI next(uri);
            next.resolve(mResponse->get("Location"));
            location = next.toString();
            mSession->reset();
            return false;
        }
        mInputStream = &body;
        EvaluateHead(*mResponse, target);
    } catch (const std::exception& error) {
        const auto* poco = dynamic_cast<const Poco::Exception*>(&error);
        LOG_ERROR(Web, "Error connecting to ", LoggableUrl(url), ": ",
                  poco ? poco->displayText() : error.what());
        Fail(HttpClientResult::ConnectionFailed);
    }
    return true;
}

bool HttpClient::CheckRange(const Poco::Net::HTTPResponse& response)
{
    const std::string range = response.get("Content-Range", "");
    std::int64_t first = -1;
    if (range.rfind("bytes ", 0) == 0) {
        try {
            first = static_cast<std::int64_t>(LeadingNumber(range.substr(6)));
        } catch (const std::exception&) {
        }
    }
    if (first == mStartPosition)
        return true;
    LOG_ERROR(Web, "The partial answer does not start at byte ", mStartPosition, ": Content-Range: ", range);
    return false;
}

void HttpClient::EvaluateHead(const Poco::Net::HTTPResponse& response, const std::string& target)
{
    mContentLength = response.getContentLength64();
    if (mContentLength == Poco::Net::HTTPMessage::UNKNOWN_CONTENT_LENGTH) {
        mContentLength = -1;
        LOG_WARNING(Web, "ContentLength not found in response of request ", target);
    }
    const int status = response.getStatus();
    mRequestOk = IsAccepted(status);
    if (status == 200 && mStartPosition > 0) {
        LOG_WARNING(Web, "The server answered the whole file to a request from byte ", mStartPosition,
                    ": the transfer starts again from 0");
        mStartPosition = 0;
        mPosition = 0;
    }
    if (status == 206 && !CheckRange(response)) {
        Fail(HttpClientResult::Failed);
        return;
    }
    if (status == 416) {
        const std::string range = response.get("Content-Range");
        if (const auto slash = range.rfind('/'); slash != std::string::npos) {
            try {
                mContentLength = static_cast<std::int64_t>(LeadingNumber(range.substr(slash + 1))) -
                                 mStartPosition;
                mRequestOk = mContentLength == 0;
            } catch (const std::exception&) {
                LOG_ERROR(Web, "Bad response header: Content-Range: ", range);
                mResult = HttpClientResult::Failed;
            }
        }
    }
    if (!mRequestOk) {
        ReadFailedAnswer(response, target);
        return;
    }
    if (const std::string extension = DispositionExtension(response.get("Content-Disposition", ""));
        !extension.empty())
        mExtension = extension;
    UpdateProgress();
}

void HttpClient::ReadFailedAnswer(const Poco::Net::HTTPResponse& response, const std::string& target)
{
    std::ostringstream buffer;
    buffer << Head(response);
    const std::int64_t keptPosition = mPosition;
    while (mInputStream && static_cast<std::size_t>(buffer.tellp()) < FailedAnswerCap && HasBytesToRead())
        Read(buffer);
    mPosition = keptPosition;
    LOG_ERROR(Web, "Request ", target, " failed,\n  response:\n", buffer.str());
    Fail(HttpClientResult::Failed);
}

bool HttpClient::HasBytesToRead()
{
    if (!mInputStream) {
        LOG_ERROR(Download, "HttpClient::HasBytesToRead no input stream");
        return false;
    }
    const std::int64_t length = mContentLength;
    bool complete = length != -1 && mNbBytes >= length;
    if (!complete && mInputStream->good())
        mInputStream->peek();  // meets the end of a body of unknown length
    complete = complete || (length == -1 && mInputStream->eof() && !mInputStream->bad());
    if (complete) {
        LOG_INFO(Download, "HttpClient::HasBytesToRead: Complete", "\n[LOG] ## mNbBytes = ", mNbBytes,
                 "\n[LOG] ## mContentLength = ", length, "\n[LOG] ## mPosition = ", mPosition.load(),
                 "\n[LOG] ## mStartPosition = ", mStartPosition);
        mResult = HttpClientResult::Complete;
        mInputStream = nullptr;
        return false;
    }
    if (mInputStream->good())
        return true;
    mInputStream = nullptr;
    mSession->reset();
    mResult = length == -1 || mPosition >= mStartPosition + length ? HttpClientResult::Failed
                                                                   : HttpClientResult::Interrupted;
    LOG_WARNING(Download, "HttpClient::HasBytesToRead: Error", "\n[LOG] ## mNbBytes = ", mNbBytes,
                "\n[LOG] ## mContentLength = ", length, "\n[LOG] ## mPosition = ", mPosition.load(),
                "\n[LOG] ## mStartPosition = ", mStartPosition,
                "\n[LOG] ## mResult = ", static_cast<int>(mResult));
    return false;
}

std::int64_t HttpClient::Read(std::ostream& out)
{
    if (!mInputStream || mInputStream->peek() == std::char_traits<char>::eof())
        return 0;
    const std::streamsize count = mInputStream->readsome(mBuffer, BufferSize);
    if (count <= 0)
        return count;
    out.write(mBuffer, count);
    mPosition = static_cast<std::int64_t>(out.tellp());
    UpdateProgress();
    mNbBytes += count;
    return count;
}

bool HttpClient::GetResourcesJson(const std::string& url, boost::property_tree::ptree& out,
                                  const HttpHeaders& headers)
{
    std::stringstream body;
    Request(url, headers);
    if (!mRequestOk)
        return false;
    if (mContentLength.load() > static_cast<std::int64_t>(kMaxResourcesAnswer))
        return RefuseResources("it announces " + std::to_string(mContentLength.load()) + " bytes");
    while (HasBytesToRead()) {
        Read(body);
        if (static_cast<std::size_t>(body.tellp()) > kMaxResourcesAnswer)
            return RefuseResources("it is longer than " + std::to_string(kMaxResourcesAnswer) + " bytes");
    }
    switch (mResult) {
        case HttpClientResult::Complete:
            break;
        case HttpClientResult::Interrupted:
            LOG_ERROR(Web, "Failed to get resources, connection interrupted.");
            return false;
        case HttpClientResult::ConnectionFailed:
            LOG_ERROR(Web, "Failed to get resources, connection failed.");
            return false;
        default:
            LOG_ERROR(Web, "Failed to get resources. Unknown error.");
            return false;
    }
    if (const auto exceeded = FindJsonBoundExceeded(body.view(), kResourcesBounds))
        return RefuseResources(*exceeded);
    try {
        boost::property_tree::read_json(body, out);
        return true;
    } catch (const boost::property_tree::json_parser_error& error) {
        LOG_ERROR(Web, "Invalid json format Response: ", error.message());
    } catch (const std::exception&) {
        LOG_ERROR(Web, "Fatal error reading json response.");
    }
    LOG_DEBUG(Web, "Received:\n", body.str());
    CLog::GetInstance()->Flush();
    return false;
}

bool HttpClient::RefuseResources(const std::string& reason)
{
    LOG_ERROR(Web, "Invalid update information: the answer is refused (", reason, ").");
    Fail(HttpClientResult::Failed);
    return false;
}

}  // namespace Velmara::UpdateManager
