#pragma once

#include <cstddef>

namespace Velmara::Companion {

// Worker threads that serve requests; every open event stream holds one of them.
constexpr std::size_t kWorkerThreads = 8;
// Open event streams of all channels together, kept below the workers so that ordinary
// requests are always served.
constexpr std::size_t kMaxEventStreams = kWorkerThreads - 2;
// Event channels of one server.
constexpr std::size_t kMaxEventChannels = 5;

}  // namespace Velmara::Companion
