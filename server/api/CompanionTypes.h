#pragma once

#include <cstdint>

namespace Velmara::Companion {

// Result of every server and adapter operation that can fail, and of the libraries' exports.
enum class Result : std::int32_t {
    Ok = 0,
    Failed = 1,
    NoEffect = 2,
    UnexpectedException = 3,
    AllocationFailure = 4,
    Unsupported = 100,
    InvalidArgument = 101,
};

// Method kind of a route. HEAD is served by the Get route without a body. The value 5 is no
// route kind.
enum class HttpMethod : std::int32_t {
    Get = 0,
    Put = 1,
    Post = 2,
    Delete = 3,
    Options = 4,
    Patch = 6,
};

}  // namespace Velmara::Companion

namespace Velmara::Companion {

// The value that crosses the plug-in interfaces.
constexpr std::int32_t ToCode(Result result)
{
    return static_cast<std::int32_t>(result);
}

}  // namespace Velmara::Companion
