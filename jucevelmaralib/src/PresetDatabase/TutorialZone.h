#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

// The text elements of a tutorial step by slot: 0 "title", 1 "header", 2 "body", 3 "header2",
// 4 "body2", 5 "header3", 6 "body3", 7 "tips", 8 "image", 9 "maintitle", 10 "above-header".
inline constexpr int kTextElementCount = 11;
// The slot of the element of that exact (case-sensitive) name; none for another name.
std::optional<int> GetTextElementIndex(std::string_view name);
// The element's name; empty outside 0..10.
std::string_view GetTextElementName(int index);

struct ZoneBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ZoneBounds&) const = default;
};

// Where a tutorial element sits: in design units and in pixels at the current scale.
struct TutorialZone {
    TutorialZone(std::string name, ZoneBounds bounds) : Name(std::move(name)), Bounds(bounds) {}

    std::string Name;
    ZoneBounds Bounds;
    ZoneBounds ScaledBounds;
};

struct TutorialTooltip : TutorialZone {
    TutorialTooltip(std::string name, ZoneBounds bounds, std::string text)
        : TutorialZone(std::move(name), bounds), Text(std::move(text))
    {}
    TutorialTooltip(std::string name, std::string text)
        : TutorialZone(std::move(name), {}), Text(std::move(text)), WithoutBounds(true)
    {}

    std::string Text;
    bool WithoutBounds = false;
};

// The smallest pixel rectangle holding the bounds times the scale: left and top rounded down, right
// and bottom rounded up. (1, 1, 3, 3) by 1.5 gives (1, 1, 5, 5).
ZoneBounds ScaleBounds(const ZoneBounds& bounds, float scale);
// Sets the zone's scaled bounds (ScaleBounds).
void ScaleZone(TutorialZone& zone, float scale);

}  // namespace Velmara::JuceVelmaraLib
