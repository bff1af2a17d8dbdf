#pragma once

#include <cstddef>
#include <cstdint>

// The family's vendor requests and the code convention they share.
namespace Velmara::USB::Protocol {

// A read's request code is the write's code with bit 7 set (0x90 + n reads what 0x10 + n wrote).
constexpr std::uint8_t ReadBit = 0x80;

namespace VendorRequest {
// Parameter of state type n: SetParam + n writes it, GetParam + n reads it (wValue the index,
// wIndex the sub-index).
constexpr std::uint8_t SetParam = 0x10;
constexpr std::uint8_t GetParam = SetParam | ReadBit;
constexpr std::uint8_t SetText = 0x1B;  // wValue the text field
constexpr std::uint8_t GetText = SetText | ReadBit;
// A page of the screen's pixels: wIndex the page number.
constexpr std::uint8_t Screenshot = 0xC8;
constexpr std::size_t ScreenshotPageBytes = 1024;
}  // namespace VendorRequest

// The second family's parameters travel in class requests of their own.
namespace BvRequest {
constexpr std::uint8_t WriteParam = 0x22;
constexpr std::uint8_t ReadParam = WriteParam | ReadBit;
}  // namespace BvRequest

}  // namespace Velmara::USB::Protocol
