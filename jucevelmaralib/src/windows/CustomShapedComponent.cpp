/*
 * Draws a polyline or a polygon whose points come from XML and which stretches with the component.
 * Create reads and checks the points and then lets InitFromNode read the styling.
 * UpdateAfterChildrenLoading divides the points by the current size into a unit outline, and
 * LayoutOwnedChildren multiplies that by the size of the moment into the scaled outline, which
 * Draw and GetBackgroundShape use. The unit outline must therefore be built while the component
 * has the size the points were given for; a later resize needs the layout step alone.
 */
#include "jucevelmaralib/src/windows/CustomShapedComponent.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <limits>
#include <optional>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kOrigin = "jucevelmaralib/src/widgets/CustomShapedComponent";

// A rounded corner: where it starts and ends on the two edges, and the two control points.
struct Corner {
    juce::Point<float> start, control1, control2, end;
};

// The corner at p between the edges toward a and toward b, taken as horizontal or vertical
// edges (y grows downward). Corners of no known kind are all at the origin.
Corner MakeCorner(juce::Point<float> a, juce::Point<float> p, juce::Point<float> b, float r)
{
    const juce::Point<float> up{0, -1}, down{0, 1}, left{-1, 0}, right{1, 0};
    // Holds the direction from p back toward a, then the one from p on toward b. It stays empty
    // when no branch matches, for instance when a, p and b lie on one horizontal line.
    std::optional<std::pair<juce::Point<float>, juce::Point<float>>> axes;
    if (a.y > p.y && b.x > p.x)
        axes = {down, right};
    else if (b.y > p.y && a.x > p.x)
        axes = {right, down};
    else if (b.y > p.y && a.x < p.x)
        axes = {left, down};
    else if (a.y < p.y && b.x < p.x)
        axes = {up, left};
    else if (a.y > p.y && b.x < p.x)
        axes = {down, left};
    else if (b.y < p.y && a.x < p.x)
        axes = {left, up};
    else if (b.y < p.y && a.x > p.x)
        axes = {right, up};
    else if (a.y < p.y && b.x > p.x)
        axes = {up, right};
    if (!axes)
        return {};
    const auto [toA, toB] = *axes;
    // With p = (0, 0), a = (0, 50), b = (100, 0) and r = 10 the axes are down and right: start (0,
    // 10), controls (0, 4.5) and (4.5, 0), end (10, 0).
    return {p + toA * r, p + toA * (0.45f * r), p + toB * (0.45f * r), p + toB * r};
}

}  // namespace

CustomShapedComponent::CustomShapedComponent(const std::string& title, std::vector<juce::Point<float>> points,
                                             bool closed)
    : SmartComponent(title), mPoints(std::move(points)), mClosed(closed)
{}

std::unique_ptr<CustomShapedComponent> CustomShapedComponent::Create(XmlNode& node, const std::string& title,
                                                                     DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const bool closed = GetStyledBoolAttribute(&node, style, "closed-shape", true, shared.numericConstants);
    std::vector<juce::Point<float>> points;
    DeclarativeUI::ProcessChildNodes(
        node, shared, "point",
        [&](XmlNode* point) {
            const auto coordinate = [&](const char* name) {
                return static_cast<float>(
                    GetRequiredBoundedNumberAttribute(point, nullptr, name, title, shared.numericConstants,
                                                      std::numeric_limits<double>::max()));
            };
            points.emplace_back(coordinate("x"), coordinate("y"));
        },
        DeclarativeUI::kNoControlNodeFlags);
    // The constructor accepts any number of points, so the count is checked before the object
    // exists.
    CheckPointCount(title, points.size(), closed);
    auto shape = std::make_unique<CustomShapedComponent>(title, std::move(points), closed);
    shape->InitFromNode(node, style, shared);
    return shape;
}

void CustomShapedComponent::CheckPointCount(const std::string& title, std::size_t count, bool closed)
{
    if (count < 2 || (closed && count < 3))
        throw CException(
            "CustomShapedComponent " + title + " needs at least 2 points to be drawn, 3 points if closed",
            kOrigin, 295);
}

void CustomShapedComponent::InitFromNode(XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    // A closed outline has no ends, so the attribute is not even read there: an invalid cap text
    // on a closed shape throws nothing and the cap stays kButt.
    if (!mClosed) {
        const std::string cap = XMLUtils::GetAttributeString(shared, "end-cap-style", &node, style, "");
        if (cap == "butt")
            mEndCap = kButt;
        else if (cap == "square")
            mEndCap = kSquare;
        else if (cap == "rounded")
            mEndCap = kRounded;
        else if (!cap.empty())
            throw CException("CustomShapedComponent " + GetName() + " has invalid end-cap-style : " + cap,
                             kOrigin, 272);
    }
    mCubicCorners =
        GetStyledBoolAttribute(&node, style, "cubic-rounded-corners", mCubicCorners, shared.numericConstants);
}

float CustomShapedComponent::CornerRadius() const
{
    return GetRoundedCornersSize() * GetScaleFactor();
}

void CustomShapedComponent::UpdateAfterChildrenLoading()
{
    mUnitOutline.clear();
    const float width = static_cast<float>(getWidth());
    const float height = static_cast<float>(getHeight());
    // Without a size the division below would be by zero; the unit outline then stays empty.
    if (width <= 0.0f || height <= 0.0f)
        return;
    // Maps build-size pixels to fractions of the component: (100, 25) in a component of 100 by 50
    // becomes (1, 0.5).
    const auto unit = [&](juce::Point<float> p) { return juce::Point<float>(p.x / width, p.y / height); };
    const float r = CornerRadius();
    const std::size_t n = mPoints.size();
    for (std::size_t i = 0; i < n; ++i) {
        const juce::Point<float> p = mPoints[i];
        if (r > 0.0f && mCubicCorners) {
            // The neighbours wrap around, so the first point of a closed shape is joined to the
            // last one. Adding n before subtracting 1 keeps the unsigned index from going below
            // zero at i = 0.
            const Corner corner = MakeCorner(mPoints[(i + n - 1) % n], p, mPoints[(i + 1) % n], r);
            // The two ends of an open shape have one neighbour each and stay sharp: the corner
            // computed for them from the wrapped neighbour is ignored.
            const bool endPoint = !mClosed && (i == 0 || i == n - 1);
            if (i == 0)
                mUnitOutline.startNewSubPath(unit(endPoint ? p : corner.start));
            else
                mUnitOutline.lineTo(unit(endPoint ? p : corner.start));
            // The cubic corner becomes part of the unit outline, so it stretches with the shape on
            // a resize, unlike the rounding in LayoutOwnedChildren.
            if (!endPoint)
                mUnitOutline.cubicTo(unit(corner.control1), unit(corner.control2), unit(corner.end));
        } else if (i == 0) {
            mUnitOutline.startNewSubPath(unit(p));
        } else {
            mUnitOutline.lineTo(unit(p));
        }
    }
    if (mClosed && !mUnitOutline.isEmpty())
        mUnitOutline.closeSubPath();
    LayoutOwnedChildren();
}

void CustomShapedComponent::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    mScaledOutline.clear();
    // At zero size the scaled outline stays empty, so nothing of an earlier size remains.
    if (getWidth() > 0 && getHeight() > 0) {
        mScaledOutline = mUnitOutline;
        mScaledOutline.applyTransform(
            juce::AffineTransform::scale(static_cast<float>(getWidth()), static_cast<float>(getHeight())));
        const float r = CornerRadius();
        // JUCE's rounding is applied after scaling, so its radius does not stretch with the
        // component. Cubic corners are already in the unit outline and must not be rounded twice.
        if (r > 0.0f && !mCubicCorners)
            mScaledOutline = mScaledOutline.createPathWithRoundedCorners(r);
    }
    repaint();
}

float CustomShapedComponent::StrokeThickness() const
{
    if (!HasBorder())
        return 0.0f;
    const float t = Border().GetThickness();
    // Lifts a very thin border, such as 0.05, to 0.1, while 0 stays 0 and means no stroke.
    return t > 0.0f && t < 0.1f ? 0.1f : t;
}

juce::PathStrokeType CustomShapedComponent::StrokeType(float thickness) const
{
    const auto cap = mEndCap == kSquare    ? juce::PathStrokeType::square
                     : mEndCap == kRounded ? juce::PathStrokeType::rounded
                                           : juce::PathStrokeType::butt;
    return juce::PathStrokeType(thickness, juce::PathStrokeType::mitered, cap);
}

void CustomShapedComponent::Draw(juce::Graphics& g)
{
    juce::Graphics::ScopedSaveState saved(g);
    const juce::Rectangle<int> bounds = getLocalBounds();
    if (mClosed) {
        // Everything drawn from here on, text included, is cut to the outline, which lets the
        // fills below be plain rectangles. The saved state above restores the clip at the end.
        g.reduceClipRegion(mScaledOutline);
        if (!Background().GetColour().isTransparent()) {
            g.setColour(Background().GetColour());
            g.fillRect(bounds);
        }
    }
    if (!Border().GetColour().isTransparent()) {
        const float t = StrokeThickness();
        g.setColour(Border().GetColour());
        // A stroke lies half on each side of the outline and the clip removes the outer half of a
        // closed shape. Doubling makes up for it: a thickness of 3 is stroked as 6 and shows 3
        // inside.
        g.strokePath(mScaledOutline, StrokeType(mClosed ? 2.0f * t : t));
    }
    DrawText(g);
    // Painted after the text and border, so a translucent foreground tints both.
    if (mClosed && !Foreground().GetColour().isTransparent()) {
        g.setColour(Foreground().GetColour());
        g.fillRect(bounds);
    }
}

DrawableShape CustomShapedComponent::GetBackgroundShape() const
{
    if (mClosed)
        return DrawableShape(mScaledOutline, mScaledOutline.getBounds());
    const float t = HasBorder() ? StrokeThickness() : 0.0f;
    // An open line encloses no area; without a visible stroke its shape is empty.
    if (t <= 0.0f)
        return DrawableShape(juce::Path(), {});
    juce::Path stroked;
    StrokeType(t).createStrokedPath(stroked, mScaledOutline, {}, 1.0f);
    return DrawableShape(stroked, stroked.getBounds());
}

}  // namespace Velmara::JuceVelmaraLib
