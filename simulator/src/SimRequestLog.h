#pragma once

#include "velmarausblib/src/driverapi/DriverStatus.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::Simulator {

// One request a simulated device received.
struct SimRequest {
    std::string operation;  // the driver operation, e.g. "ClassVendorRequestIn", "SetSampleRate"
    std::uint16_t productId = 0;
    std::string serial;
    std::uint32_t kind = 0;       // class or vendor, for class/vendor requests
    std::uint32_t recipient = 0;  // for class/vendor requests
    std::uint8_t request = 0;
    std::uint16_t wValue = 0;        // audio control: selector << 8 | channel
    std::uint16_t wIndex = 0;        // audio control: entity << 8
    std::uint32_t argument = 0;      // rate, clock-source id, stream direction, ...
    std::vector<std::uint8_t> data;  // bytes sent (OUT) or answered (IN)
    USB::DriverStatus status = 0;
    std::int64_t timeMs = 0;  // the simulator's clock when the request came

    std::uint8_t Entity() const { return static_cast<std::uint8_t>(wIndex >> 8); }
};

// Keeps the most recent requests in memory (older ones are dropped, so a long demo run does not
// grow without bound); the optional file gets every one.
class SimRequestLog {
public:
    static constexpr std::size_t kMaxKept = 100000;

    void Add(SimRequest request);
    // Also writes every request from now on as one line of the file (replaced), for runs of the
    // programs: time, operation, product id, entity, request, wValue, length, status.
    bool WriteTo(const std::string& path);
    std::vector<SimRequest> Requests() const;
    void Clear();

private:
    mutable std::mutex mMutex;
    std::deque<SimRequest> mRequests;
    std::ofstream mFile;
};

}  // namespace Velmara::Simulator
