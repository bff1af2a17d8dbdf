#include "jucevelmaralib/src/PresetDatabase/TutorialZone.h"

#include <cmath>
#include <unordered_map>

namespace Velmara::JuceVelmaraLib {

std::optional<int> GetTextElementIndex(const std::string& name)
{
    static const std::unordered_map<std::string, int> kElements{
        {"title", 0}, {"header", 1}, {"body", 2},  {"header2", 3},   {"body2", 4},        {"header3", 5},
        {"body3", 6}, {"tips", 7},   {"image", 8}, {"maintitle", 9}, {"above-header", 10}};
    const auto found = kElements.find(name);
    if (found == kElements.end())
        return std::nullopt;
    return found->second;
}

void ScaleZone(TutorialZone& zone, float scale)
{
    const ZoneBounds& b = zone.Bounds;
    const double x = static_cast<double>(b.x) * scale;
    const double y = static_cast<double>(b.y) * scale;
    const double left = std::floor(x);
    const double top = std::floor(y);
    const double right = std::ceil(x + static_cast<double>(b.width) * scale);
    const double bottom = std::ceil(y + static_cast<double>(b.height) * scale);
    zone.ScaledBounds = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                         static_cast<int>(bottom - top)};
}

}  // namespace Velmara::JuceVelmaraLib
