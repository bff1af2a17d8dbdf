/*
 * Judges a request by its headers in two steps: CheckHeaders needs only Host and Origin and can
 * run before the body is read, CheckContentType needs the body in place. The first rule broken
 * decides the refusal, and nullopt means that the step found nothing to refuse. Names are compared
 * in lower case, and the Host must carry the bound port as well as an accepted name.
 */
#include "server/src/RequestGuard.h"

#include "server/common/Url.h"
#include "server/src/CorsPolicy.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Velmara::Companion {
namespace {

constexpr int kDefaultHttpPort = 80;
constexpr std::array<std::string_view, 3> kLoopbackHosts = {"localhost", "127.0.0.1", "[::1]"};

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Splits "host[:port]" ("[v6]:port" included); the port is kDefaultHttpPort when absent and -1
// when malformed.
std::pair<std::string, int> SplitHostAndPort(std::string_view header)
{
    // The last colon starts a port only when it stands after the closing bracket. "[::1]" has its
    // last colon inside, so the port is 80; "[::1]:8765" splits into "[::1]" and 8765. The
    // brackets stay in the host, as in kLoopbackHosts.
    const std::size_t closing = header.rfind(']');
    const std::size_t colon = header.rfind(':');
    if (colon == std::string_view::npos || (closing != std::string_view::npos && colon < closing))
        return {Lowercase(header), kDefaultHttpPort};
    const std::string_view digits = header.substr(colon + 1);
    int port = -1;
    // Parsing stops at the first character that is no digit, so the end is compared too: "80x" and
    // the empty port of "localhost:" both give -1.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        port = -1;
    return {Lowercase(header.substr(0, colon)), port};
}

bool HasJsonMediaType(const httplib::Request& request)
{
    const std::string value = request.get_header_value("Content-Type");
    // Parameters after the semicolon are dropped: "Application/JSON; charset=utf-8" counts as
    // JSON. Without a semicolon find gives npos and substr keeps the whole value.
    const std::string_view mediaType = TrimBlanks(std::string_view(value).substr(0, value.find(';')));
    return Lowercase(mediaType) == "application/json";
}

}  // namespace

std::optional<RequestGuard::Refusal> RequestGuard::CheckHeaders(const httplib::Request& request,
                                                                int boundPort) const
{
    // Two values could be read differently here and by a proxy or the handler.
    if (request.get_header_value_count("Host") > 1 || request.get_header_value_count("Origin") > 1)
        return Refusal{400, nullptr, "Name the Host and the Origin at most once."};
    if (!request.has_header("Host") || !IsAllowedHost(request.get_header_value("Host"), boundPort))
        return Refusal{
            403, "Forbidden Host",
            "The Host header must name the loopback address (127.0.0.1, localhost or [::1]) with the "
            "port the API serves on."};
    // A request without an Origin passes, as clients other than browsers usually send none.
    if (request.has_header("Origin") && !mCors.Allows(request.get_header_value("Origin")))
        return Refusal{403, "Forbidden Origin", "Requests from this web origin are not allowed."};
    return std::nullopt;
}

std::optional<RequestGuard::Refusal> RequestGuard::CheckContentType(const httplib::Request& request) const
{
    // An empty body needs no media type, so a plain GET passes.
    if (!request.body.empty() && !HasJsonMediaType(request))
        return Refusal{400, "Invalid Content Type",
                       "A request with a body sends the header Content-Type: application/json."};
    return std::nullopt;
}

bool RequestGuard::IsAllowedHost(const std::string& hostHeader, int boundPort) const
{
    const auto [host, port] = SplitHostAndPort(TrimBlanks(hostHeader));
    // A Host without a port stands for port 80 and so matches only a server bound there. The -1 of
    // a malformed port matches no bound port.
    if (port != boundPort)
        return false;
    return host == Lowercase(mUrl.Host()) ||
           std::find(kLoopbackHosts.begin(), kLoopbackHosts.end(), host) != kLoopbackHosts.end();
}

}  // namespace Velmara::Companion
