/*
 * Translates text element names to slots and back from one table, and scales rectangles to whole
 * pixels. The name lookup searches a hash map filled from that table, so both directions agree.
 * ScaleZone writes its result beside the design bounds and leaves those unchanged, so scaling
 * again adds no rounding error.
 */
#include "jucevelmaralib/src/PresetDatabase/TutorialZone.h"

#include <array>
#include <cmath>
#include <unordered_map>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr std::array<std::string_view, kTextElementCount> kTextElementNames = {
    "title", "header", "body",  "header2",   "body2",       "header3",
    "body3", "tips",   "image", "maintitle", "above-header"};

}  // namespace

std::optional<int> GetTextElementIndex(std::string_view name)
{
    // Built once, on the first call; the keys view string literals, so they stay valid for the
    // whole run.
    static const std::unordered_map<std::string_view, int> kElements = [] {
        std::unordered_map<std::string_view, int> elements;
        for (int index = 0; index < kTextElementCount; ++index)
            elements[kTextElementNames[static_cast<std::size_t>(index)]] = index;
        return elements;
    }();
    const auto found = kElements.find(name);
    if (found == kElements.end())
        return std::nullopt;
    return found->second;
}

std::string_view GetTextElementName(int index)
{
    return index >= 0 && index < kTextElementCount ? kTextElementNames[static_cast<std::size_t>(index)]
                                                   : std::string_view{};
}

ZoneBounds ScaleBounds(const ZoneBounds& b, float scale)
{
    const double x = static_cast<double>(b.x) * scale;
    const double y = static_cast<double>(b.y) * scale;
    const double left = std::floor(x);
    const double top = std::floor(y);
    // The far edges are rounded themselves, not the width: -3 with width 2 by 1.5 spans -4.5 to
    // -1.5, which becomes -5 to -1, width 4.
    const double right = std::ceil(x + static_cast<double>(b.width) * scale);
    const double bottom = std::ceil(y + static_cast<double>(b.height) * scale);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

void ScaleZone(TutorialZone& zone, float scale)
{
    zone.ScaledBounds = ScaleBounds(zone.Bounds, scale);
}

}  // namespace Velmara::JuceVelmaraLib
