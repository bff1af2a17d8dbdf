#pragma once

#include "jucevelmaralib/src/graphics/DrawableShape.h"

#include <optional>
#include <string>

// The outlines a composite drawable paints: its fill area (inset by the border offset, with
// rounded corners) and its border (all four sides, or an open path of the chosen sides).
namespace Velmara::JuceVelmaraLib {

// Side flags; as corner selection a corner is rounded when either of its two sides is flagged.
enum SideFlag : int { SideTop = 1, SideBottom = 2, SideLeft = 4, SideRight = 8, AllSides = 15 };

// "1" (any leading number: 1 gives all sides, others none), or 1 to maxLetters of t, b, l, r and
// a (all), in any case. Throws CException "Bad corner flag for drawable ..." or
// "Unknown Corner flag ...".
int GetSidesFromAttribute(const std::string& text, const std::string& drawableName, std::size_t maxLetters);

// The area of the fills: `bounds` inset by `offset`; a rounded rectangle when corners are chosen
// and the radius is above 0. `visibleBorder` is the border's thickness when the border shows:
// the corner size then becomes thickness + radius - offset.
DrawableShape MakeFillShape(juce::Rectangle<float> bounds, float radius, int corners, float offset,
                            std::optional<float> visibleBorder);

// The border outline of `bounds` for a stroke of `thickness`: inset by half the thickness, the
// border offset plays no part. With fewer than all sides, an open path whose free ends reach half
// the thickness beyond the corner.
DrawableShape MakeBorderShape(juce::Rectangle<float> bounds, float thickness, float radius, int corners,
                              int sides);

}  // namespace Velmara::JuceVelmaraLib
