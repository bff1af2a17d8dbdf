#pragma once

// Test support: the simulated rack's record writes (SET_PARAM, requests 0x10 + state id) as the
// window tests state them.

#include "simulator/src/SimRequestLog.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace Velmara::Tessaro::Testing {

inline constexpr std::uint8_t kRackVolatilesWrite = 0x10;
inline constexpr std::uint8_t kRackMainWrite = 0x11;
inline constexpr std::uint8_t kRackGlobalsWrite = 0x13;

// A write of one value of a record: request, field index, sub index and the value's bytes.
struct RackFieldWrite {
    std::uint8_t request;
    std::uint16_t index;
    std::uint16_t sub;
    std::vector<std::uint8_t> data;
    bool operator==(const RackFieldWrite&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RackFieldWrite& write)
{
    out << "{0x" << std::hex << int{write.request} << std::dec << " index " << write.index << " sub "
        << write.sub << " [";
    for (std::uint8_t byte : write.data)
        out << ' ' << int{byte};
    return out << " ]}";
}

// The little-endian bytes of a record word.
inline std::vector<std::uint8_t> RackWord(std::uint16_t value)
{
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

// The record writes among the requests, in order.
inline std::vector<RackFieldWrite> RackFieldWrites(const std::vector<Simulator::SimRequest>& requests)
{
    std::vector<RackFieldWrite> writes;
    for (const Simulator::SimRequest& request : requests)
        if (request.kind == USB::DriverRequestKind::Vendor && request.request >= kRackVolatilesWrite &&
            request.request <= kRackVolatilesWrite + 3)
            writes.push_back({request.request, request.wValue, request.wIndex, request.data});
    return writes;
}

}  // namespace Velmara::Tessaro::Testing
