#pragma once

#include "server/src/RequestGuard.h"

#include <httplib.h>

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace Velmara::Companion {

// The answer to a body over the server's limit.
inline constexpr RequestGuard::Refusal kBodyTooLarge{413, nullptr,
                                                     "The body is larger than the server takes."};

// Whether the request's headers announce a body: a positive Content-Length or a chunked
// transfer coding.
bool DeclaresBody(const httplib::Request& request);

// The body length the headers announce, without reading: nullopt when none is given, a
// refusal (400) when it is malformed or given twice.
std::variant<std::nullopt_t, std::size_t, RequestGuard::Refusal> DeclaredLength(
    const httplib::Request& request);

// Reads the request's body through the HTTP library's content reader, at most maxBytes of it.
// A declared length above maxBytes is refused (413) before anything is read; a chunked body is
// cut off at maxBytes (413); a malformed one, or one cut short, is refused (400). After a refusal
// the body is not read to its end.
std::variant<std::string, RequestGuard::Refusal> ReadRequestBody(const httplib::Request& request,
                                                                 const httplib::ContentReader& reader,
                                                                 std::size_t maxBytes);

}  // namespace Velmara::Companion
