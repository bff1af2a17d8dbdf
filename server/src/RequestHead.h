#pragma once

#include "server/src/ServerSettings.h"

#include <string>

namespace Velmara::Companion {

// How far the bytes received on a connection make up its next request, read from the raw text
// before the HTTP library parses it.
enum class RequestArrival {
    Partial,       // more is to come
    Complete,      // the head, and a body of declared length within the cap, are in
    HeadTooLarge,  // the request line and headers exceed the cap
};

// A body is waited for only when the head declares one Content-Length within the cap and no
// transfer coding or Expect; any other body is left to the worker, which refuses or reads it.
RequestArrival ArrivalOf(const std::string& received, const ServerSettings& settings);

}  // namespace Velmara::Companion
