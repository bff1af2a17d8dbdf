#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct FunctionPoint;

inline constexpr std::size_t kFunctionBlockPoints = 72;
inline constexpr std::size_t kFunctionBlockSize = 4 + 12 * kFunctionBlockPoints;

struct FunctionBlockLoad {
    std::vector<FunctionPoint> points;
    bool corrupted = false;  // unreadable: the caller falls back to its default function
};

// Reads a function data block (little-endian): a signed 32-bit count, then (x, y, curve) float
// records. A block under 4 bytes, a count outside 0..min(72, records the block holds) or a value
// that is not finite (a curve whose bend is not) is corrupted and gives no points. A count of 0 gives no
// points, uncorrupted.
FunctionBlockLoad ReadFunctionBlock(const std::uint8_t* bytes, std::size_t size);

// The block of `size` bytes (at most 868) for `points`: zero-filled, holding as many points as
// fit. Empty when `size` cannot hold the count.
std::vector<std::uint8_t> WriteFunctionBlock(const std::vector<FunctionPoint>& points, std::size_t size);

}  // namespace Velmara::JuceVelmaraLib
