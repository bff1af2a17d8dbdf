/*
 * Works out from the headers whether a body follows and how long it is, then collects it under a
 * limit. DeclaredLength alone interprets Content-Length; DeclaresBody and ReadRequestBody build on
 * its three outcomes: none, a number or a refusal.
 */
#include "server/src/RequestBody.h"

#include <strings.h>
#include <charconv>
#include <cstdint>

namespace Velmara::Companion {
namespace {

constexpr RequestGuard::Refusal kMalformed{400, nullptr,
                                           "Send one Content-Length header holding the body's size."};

bool IsChunked(const httplib::Request& request)
{
    return ::strcasecmp(request.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0;
}

}  // namespace

std::variant<std::nullopt_t, std::size_t, RequestGuard::Refusal> DeclaredLength(
    const httplib::Request& request)
{
    const std::size_t given = request.get_header_value_count("Content-Length");
    if (given == 0)
        return std::nullopt;
    if (given > 1)
        return kMalformed;
    const std::string value = request.get_header_value("Content-Length");
    std::uint64_t length = 0;
    // from_chars takes neither blanks nor a sign, and stops at the first other character: "12" is
    // accepted, while "+12" and "12x" are malformed. A number beyond 64 bits sets the error.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || length > SIZE_MAX)
        return kMalformed;
    return static_cast<std::size_t>(length);
}

bool DeclaresBody(const httplib::Request& request)
{
    if (IsChunked(request))
        return true;
    const auto length = DeclaredLength(request);
    const std::size_t* given = std::get_if<std::size_t>(&length);
    // A malformed length counts as an announced body; a length of 0 does not.
    return given == nullptr ? !std::holds_alternative<std::nullopt_t>(length) : *given > 0;
}

std::variant<std::string, RequestGuard::Refusal> ReadRequestBody(const httplib::Request& request,
                                                                 const httplib::ContentReader& reader,
                                                                 std::size_t maxBytes)
{
    // Checked for a chunked request as well, so a malformed length is refused there too.
    const auto length = DeclaredLength(request);
    if (const auto* refusal = std::get_if<RequestGuard::Refusal>(&length))
        return *refusal;
    const std::size_t* given = std::get_if<std::size_t>(&length);
    if (given != nullptr && *given > maxBytes)
        return kBodyTooLarge;
    // Without a length or chunks the library would read until the client closes.
    if (!IsChunked(request) && (given == nullptr || *given == 0))
        return std::string();

    std::string body;
    bool tooLarge = false;
    const bool complete = reader([&](const char* data, size_t size) {
        // body never exceeds maxBytes, so the subtraction cannot wrap as a sum could. With a limit
        // of 10 and 8 bytes held, 2 more fit and 3 are refused.
        if (size > maxBytes - body.size()) {
            // The reader returns false both when stopped here and when it fails by itself; this
            // flag tells the two apart.
            tooLarge = true;
            return false;
        }
        body.append(data, size);
        return true;
    });
    if (complete)
        return body;
    return tooLarge ? kBodyTooLarge : kMalformed;
}

}  // namespace Velmara::Companion
