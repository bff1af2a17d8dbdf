#pragma once

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The slot of a tutorial step's text element ("title" 0 ... "above-header" 10); none for another
// name (case-sensitive).
std::optional<int> GetTextElementIndex(const std::string& name);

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

// Sets the scaled bounds to the smallest pixel rectangle holding the bounds times the scale: left
// and top rounded down, right and bottom rounded up.
void ScaleZone(TutorialZone& zone, float scale);

}  // namespace Velmara::JuceVelmaraLib
