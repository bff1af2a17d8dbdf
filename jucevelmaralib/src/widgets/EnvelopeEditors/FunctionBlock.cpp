/*
 * Converts function points to and from a flat byte block: a count, then 12-byte records of x, y
 * and curve. Points carry a bend while the block stores a curve value, so each direction converts
 * the third float. Reading gives all the points or none, and writing cuts the points to what fits.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionBlock.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionPoints.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

static_assert(std::endian::native == std::endian::little, "the blocks are stored little-endian");

constexpr std::size_t kCountSize = 4;
constexpr std::size_t kRecordSize = 12;

// `size` must be at least 4, or the unsigned subtraction wraps round. A block of 40 bytes holds 36
// / 12 = 3 records, and one of 868 holds 72.
std::size_t RecordsThatFit(std::size_t size)
{
    return std::min(kFunctionBlockPoints, (size - kCountSize) / kRecordSize);
}

// Copied with memcpy because a record in a byte buffer need not be aligned for float.
float FloatAt(const std::uint8_t* bytes)
{
    float value = 0.0f;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

void PutFloat(std::uint8_t* bytes, float value)
{
    std::memcpy(bytes, &value, sizeof(value));
}

// On failure the records read so far stay in `points`; the caller clears them.
bool ReadRecords(const std::uint8_t* bytes, std::size_t count, std::vector<FunctionPoint>& points)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* record = bytes + kCountSize + kRecordSize * i;
        const float x = FloatAt(record), y = FloatAt(record + 4);
        // A finite curve far out of its range gives an infinite bend.
        const float bend = FunctionBendOfCurve(FloatAt(record + 8));
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(bend))
            return false;
        points.push_back({x, y, bend});
    }
    return true;
}

}  // namespace

FunctionBlockLoad ReadFunctionBlock(const std::uint8_t* bytes, std::size_t size)
{
    FunctionBlockLoad load;
    // Stays -1 when the count cannot be read, so a null or too short block fails the range check
    // below.
    std::int32_t count = -1;
    if (bytes != nullptr && size >= kCountSize)
        std::memcpy(&count, bytes, sizeof(count));
    // The negative test comes first, since the cast would turn -1 into a huge count.
    if (count < 0 || static_cast<std::size_t>(count) > RecordsThatFit(std::max(size, kCountSize))) {
        load.corrupted = true;
        return load;
    }
    load.corrupted = !ReadRecords(bytes, static_cast<std::size_t>(count), load.points);
    if (load.corrupted)
        load.points.clear();
    return load;
}

std::vector<std::uint8_t> WriteFunctionBlock(const std::vector<FunctionPoint>& points, std::size_t size)
{
    if (size < kCountSize)
        return {};
    std::vector<std::uint8_t> bytes(std::min(size, kFunctionBlockSize), 0);
    const std::size_t count = std::min(points.size(), RecordsThatFit(bytes.size()));
    const auto stored = static_cast<std::int32_t>(count);
    std::memcpy(bytes.data(), &stored, sizeof(stored));
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* record = bytes.data() + kCountSize + kRecordSize * i;
        PutFloat(record, points[i].x);
        PutFloat(record + 4, points[i].y);
        PutFloat(record + 8, CurveOfFunctionBend(points[i].bend));
    }
    return bytes;
}

}  // namespace Velmara::JuceVelmaraLib
