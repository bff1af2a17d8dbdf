/*
 * Turns side letters into flags and builds the outlines that fills and strokes paint. The flags
 * from GetSidesFromAttribute serve two uses: as sides they choose which border lines are drawn,
 * and as corners they go through Corners, which picks the corners to round. MakeFillShape gives a
 * plain rectangle where nothing is rounded and a path otherwise. MakeBorderShape gives a path in
 * both of its branches: a closed outline for all sides, or lines added clockwise from the top,
 * each continuing from where the one before it ended.
 */
#include "jucevelmaralib/src/graphics/DrawableOutline.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kOutlineOrigin = "Velmara::JuceVelmaraLib::ADrawable::GetSidesFromAttribute";

// One side flag rounds both corners it touches: SideTop alone gives topLeft and topRight, and
// SideTop | SideLeft gives all but bottomRight.
struct Corners {
    bool topLeft;
    bool topRight;
    bool bottomLeft;
    bool bottomRight;

    explicit Corners(int sides)
        : topLeft((sides & (SideTop | SideLeft)) != 0),
          topRight((sides & (SideTop | SideRight)) != 0),
          bottomLeft((sides & (SideBottom | SideLeft)) != 0),
          bottomRight((sides & (SideBottom | SideRight)) != 0)
    {}
};

}  // namespace

int GetSidesFromAttribute(const std::string& text, const std::string& drawableName, std::size_t maxLetters)
{
    char* end = nullptr;
    // Base 0 also takes hexadecimal and octal forms, and text after the number is ignored, so
    // "0x1" and "1abc" both count as 1. The number is tried before the length check, so maxLetters
    // does not limit it.
    const long number = std::strtol(text.c_str(), &end, 0);
    if (end != text.c_str())
        return number == 1 ? AllSides : 0;
    const std::string quoted = drawableName + ": \"" + text + "\".";
    // Empty text gets here because strtol converts nothing and leaves end at the start of the
    // text.
    if (text.empty() || text.size() > maxLetters)
        throw CException("Bad corner flag for drawable " + quoted, kOutlineOrigin, 804);
    int sides = 0;
    for (const char c : text) {
        // tolower needs a value in the range of unsigned char; a negative char passed as it is
        // would be undefined behaviour.
        switch (std::tolower(static_cast<unsigned char>(c))) {
            case 't':
                sides |= SideTop;
                break;
            case 'b':
                sides |= SideBottom;
                break;
            case 'l':
                sides |= SideLeft;
                break;
            case 'r':
                sides |= SideRight;
                break;
            case 'a':
                sides |= AllSides;
                break;
            default:
                throw CException("Unknown Corner flag '" + std::string(1, c) + "' for drawable " + quoted,
                                 kOutlineOrigin, 826);
        }
    }
    return sides;
}

DrawableShape MakeFillShape(juce::Rectangle<float> b, float radius, int corners, float offset,
                            std::optional<float> visibleBorder)
{
    // The size stops at 0 when twice the offset exceeds it: a width of 10 with an offset of 6
    // gives 0, not -2.
    const juce::Rectangle<float> inset(b.getX() + offset, b.getY() + offset,
                                       std::max(b.getWidth() - 2 * offset, 0.0f),
                                       std::max(b.getHeight() - 2 * offset, 0.0f));
    if (corners == 0 || radius <= 0)
        return DrawableShape(DrawableShape::Rectangle, inset);
    // With a visible border of 6, a radius of 4 and an offset of 2 the corner size is 8. Without
    // one the radius is used as it is and the offset is not taken off.
    const float size = visibleBorder ? std::max(*visibleBorder + radius - offset, 0.0f) : radius;
    const Corners round(corners);
    juce::Path path;
    path.addRoundedRectangle(inset.getX(), inset.getY(), inset.getWidth(), inset.getHeight(), size, size,
                             round.topLeft, round.topRight, round.bottomLeft, round.bottomRight);
    // The shape keeps the full b as its bounds though the path is inset, so a gradient is laid out
    // over the whole area. The plain rectangle above has the inset area as its bounds.
    return DrawableShape(std::move(path), b);
}

DrawableShape MakeBorderShape(juce::Rectangle<float> b, float thickness, float radius, int corners, int sides)
{
    // A stroke is centred on its path, so moving the path in by half the thickness keeps the outer
    // edge of the stroke on the edge of b.
    const float h = thickness / 2;
    const float left = b.getX() + h;
    const float top = b.getY() + h;
    const float width = std::max(b.getWidth() - thickness, 0.0f);
    const float height = std::max(b.getHeight() - thickness, 0.0f);
    const float right = left + width;
    const float bottom = top + height;
    juce::Path path;
    if (sides == AllSides) {
        if (corners != 0) {
            const Corners round(corners);
            path.addRoundedRectangle(left, top, width, height, radius, radius, round.topLeft, round.topRight,
                                     round.bottomLeft, round.bottomRight);
        } else {
            path.addRectangle(left, top, width, height);
        }
        return DrawableShape(std::move(path), b);
    }

    const Corners round(corners);
    const bool hasTop = sides & SideTop;
    const bool hasBottom = sides & SideBottom;
    const bool hasLeft = sides & SideLeft;
    const bool hasRight = sides & SideRight;
    // A radius above half the side is cut to that half, so two rounded corners on one side meet in
    // the middle and do not overlap.
    const float rx = std::min(width / 2, radius);
    const float ry = std::min(height / 2, radius);
    // Distance of the curve's control points from the square corner. A radius of 10 puts them 4.5
    // away, which comes close to a quarter circle.
    const float cx = 0.45f * rx;
    const float cy = 0.45f * ry;
    bool previousDrawn = false;
    // Begins a subpath only when the side before was not drawn. Otherwise the path already stands
    // at this point, and a new subpath would break the join between the two sides. previousDrawn
    // is captured by reference, so it must be updated before each side.
    auto start = [&](float x, float y) {
        if (!previousDrawn)
            path.startNewSubPath(x, y);
    };
    if (hasTop) {
        // A rounded corner starts the line one radius in, a square corner shared with the left
        // side starts it on the corner, and a free end starts it half the thickness further out,
        // at the edge of b.
        path.startNewSubPath(round.topLeft ? left + rx : !hasLeft ? left - h : left, top);
        if (round.topRight) {
            path.lineTo(right - rx, top);
            // The curve belongs to the side that comes first clockwise and is added only when the
            // next side is drawn too. With the top alone, the line ends where the curve would
            // begin.
            if (hasRight)
                path.cubicTo(right - cx, top, right, top + cy, right, top + ry);
        } else {
            path.lineTo(hasRight ? right : right + h, top);
        }
    }
    previousDrawn = hasTop;
    if (hasRight) {
        start(right, round.topRight ? top + ry : !hasTop ? top - h : top);
        path.lineTo(right, round.bottomRight ? bottom - ry : !hasBottom ? bottom + h : bottom);
        if (round.bottomRight && hasBottom)
            path.cubicTo(right, bottom - cy, right - cx, bottom, right - rx, bottom);
    }
    previousDrawn = hasRight;
    if (hasBottom) {
        start(round.bottomRight ? right - rx : !hasRight ? right + h : right, bottom);
        path.lineTo(round.bottomLeft ? left + rx : !hasLeft ? left - h : left, bottom);
        if (round.bottomLeft && hasLeft)
            path.cubicTo(left + cx, bottom, left, bottom - cy, left, bottom - ry);
    }
    previousDrawn = hasBottom;
    if (hasLeft) {
        start(left, round.bottomLeft ? bottom - ry : !hasBottom ? bottom + h : bottom);
        path.lineTo(left, round.topLeft ? top + ry : !hasTop ? top - h : top);
        // The left side comes last, so it draws the top left curve, ending where the top line
        // started.
        if (round.topLeft && hasTop)
            path.cubicTo(left, top + cy, left + cx, top, left + rx, top);
    }
    return DrawableShape(std::move(path), b);
}

}  // namespace Velmara::JuceVelmaraLib
