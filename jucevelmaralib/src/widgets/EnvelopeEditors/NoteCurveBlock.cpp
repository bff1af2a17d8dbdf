/*
 * Converts a note curve to and from its fixed-size byte block, and samples a curve given in pixels
 * at each of the 128 notes. Reading repairs the point count and reports whether it had to; writing
 * stores the count as given. The sampled values become a second block of plain floats, and no
 * function here keeps state between calls.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteCurveBlock.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

static_assert(std::endian::native == std::endian::little, "the blocks are stored little-endian");

constexpr std::size_t kXOffset = 4;
constexpr std::size_t kYOffset = kXOffset + 4 * kNoteCurveSlots;
constexpr std::size_t kBendOffset = kYOffset + 4 * kNoteCurveSlots;
// The count takes bytes 0 to 3, x starts at 4, y at 132 and the bends at 260; 31 bends of 4 bytes
// then end exactly at 384.
static_assert(kBendOffset + 4 * (kNoteCurveSlots - 1) == kNoteCurveBlockSize);

template <typename Array>
void ReadArray(const std::uint8_t* bytes, std::size_t offset, Array& values)
{
    std::memcpy(values.data(), bytes + offset, sizeof(values));
}

template <typename Array>
void WriteArray(std::vector<std::uint8_t>& bytes, std::size_t offset, const Array& values)
{
    std::memcpy(bytes.data() + offset, values.data(), sizeof(values));
}

float SegmentValue(NotePoint from, NotePoint to, float bend, float x)
{
    if (to.x <= from.x)
        return to.y;
    const float t = (x - from.x) / (to.x - from.x);
    const float h = to.y - from.y;
    // Bend 0 needs its own branch, as the exponential form would be 0 / 0. Otherwise the fraction
    // runs from 0 to 1 over the segment: bend 3 at its middle gives about 0.18 of the height
    // difference.
    if (bend == 0.0f)
        return from.y + h * t;
    return from.y + h * std::expm1(bend * t) / std::expm1(bend);
}

}  // namespace

NoteCurveLoad ReadNoteCurve(const std::uint8_t* bytes, std::size_t size, int maxPoints)
{
    NoteCurveLoad load;
    if (bytes == nullptr || size != kNoteCurveBlockSize) {
        load.corrupted = true;
        return load;
    }
    NoteCurve& curve = load.curve;
    std::memcpy(&curve.count, bytes, sizeof(curve.count));
    ReadArray(bytes, kXOffset, curve.x);
    ReadArray(bytes, kYOffset, curve.y);
    ReadArray(bytes, kBendOffset, curve.bend);
    // The limit is clamped while still signed, since a negative maxPoints turned unsigned would
    // become huge. The count alone is repaired; points and bends stay as read.
    const auto most = static_cast<std::uint32_t>(std::clamp<int>(maxPoints, 2, kNoteCurveSlots));
    const std::uint32_t count = std::clamp<std::uint32_t>(curve.count, 2, most);
    load.corrupted = count != curve.count;
    curve.count = count;
    return load;
}

std::vector<std::uint8_t> WriteNoteCurve(const NoteCurve& curve)
{
    std::vector<std::uint8_t> bytes(kNoteCurveBlockSize);
    std::memcpy(bytes.data(), &curve.count, sizeof(curve.count));
    WriteArray(bytes, kXOffset, curve.x);
    WriteArray(bytes, kYOffset, curve.y);
    WriteArray(bytes, kBendOffset, curve.bend);
    return bytes;
}

std::array<float, kNoteCount> ComputeNoteValues(const std::vector<NotePoint>& points,
                                                const std::vector<float>& bends, int width, int height)
{
    std::array<float, kNoteCount> values{};
    std::size_t next = 0;
    for (std::size_t note = 0; note < kNoteCount; ++note) {
        // The factor is about 1/127, which puts note 127 at the right edge. The position is cut to
        // a whole pixel.
        const auto x = static_cast<float>(static_cast<int>(width * static_cast<float>(note) * 0.007874016f));
        // Notes go left to right, so the index only moves forward; this relies on the points being
        // in x order.
        while (next < points.size() && x >= points[next].x)
            ++next;
        // Notes left of the first point keep 0 here and so get the value 1, as does every note
        // when there are no points.
        float e = 0.0f;
        if (next == points.size() && next > 0)
            e = points.back().y;
        else if (next > 0)
            e = SegmentValue(points[next - 1], points[next], next - 1 < bends.size() ? bends[next - 1] : 0.0f,
                             x);
        values[note] = 1.0f - e / static_cast<float>(height);
    }
    return values;
}

std::vector<std::uint8_t> WriteNoteValues(const std::array<float, kNoteCount>& values)
{
    std::vector<std::uint8_t> bytes(sizeof(values));
    WriteArray(bytes, 0, values);
    return bytes;
}

}  // namespace Velmara::JuceVelmaraLib
