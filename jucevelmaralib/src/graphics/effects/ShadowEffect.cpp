/*
 * Reads the settings of a shadow from XML and paints it for a path, a rectangle or a rounded
 * rectangle. Each draw method first asks GetScaledShadow for whole-pixel values and paints nothing
 * when there are none. Paths get a real blur from JUCE, while the two rectangle forms use
 * gradients, four edge bands in the inner case. InitFromXML sets colour, radius and offset only,
 * so the owner has to set enabled and inner.
 */
#include "jucevelmaralib/src/graphics/effects/ShadowEffect.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kRadiusLimit =
    "a blur radius is never negative, and a larger one needs an image too large to paint";
constexpr const char* kOffsetLimit = "a shadow moved further needs an image too large to paint";

// Everything but the shape: a rectangle far around it with the shape cut out (even-odd).
juce::Path Outside(const juce::Path& shape, int margin)
{
    juce::Path outside;
    // The rectangle's own edge would cast a shadow too, so it is kept well beyond the reach of
    // blur and offset: margin 14 grows the bounds by 57 pixels on each side.
    outside.addRectangle(shape.getBounds().expanded(static_cast<float>(margin) * 4.0f + 1.0f));
    outside.addPath(shape);
    outside.setUsingNonZeroWinding(false);
    return outside;
}

// JUCE's gradient of the rectangle approximation: from the colour at the edge to transparent,
// stops at 1 - a with alpha multiplied by a squared.
juce::ColourGradient EdgeGradient(juce::Colour colour, juce::Point<float> edge, juce::Point<float> inside)
{
    juce::ColourGradient gradient(colour, edge, colour.withAlpha(static_cast<juce::uint8>(0)), inside, false);
    // Runs from a = 0.05 to 0.95, ten stops: position 0.95, near the inside, has 0.0025 of the
    // alpha, and position 0.05, near the edge, has 0.9025. addColour sorts by position, so adding
    // them in falling order works.
    for (float a = 0.05f; a < 1.0f; a += 0.1f)
        gradient.addColour(1.0 - a, colour.withMultipliedAlpha(a * a));
    return gradient;
}

// The inner form of the approximation: each edge of the area, moved by the offset, fades inward
// over the radius; drawn only inside the clip shape.
void DrawInnerBands(juce::Graphics& g, const ShadowEffect::Scaled& s, juce::Rectangle<float> area,
                    const juce::Path& clip)
{
    const juce::Graphics::ScopedSaveState saved(g);
    g.reduceClipRegion(clip);
    const auto r = static_cast<float>(s.radius);
    const juce::Rectangle<float> moved = area + s.offset.toFloat();
    const auto band = [&](juce::Rectangle<float> strip, juce::Point<float> edge, juce::Point<float> inside) {
        g.setGradientFill(EdgeGradient(s.colour, edge, inside));
        g.fillRect(strip);
    };
    // With top 0, offset 3 and radius 8 the strip covers y 0 to 11: full colour up to 3, then
    // fading to transparent at 11. An offset of -3 gives a strip down to 5 that starts partly
    // faded.
    band(area.withBottom(moved.getY() + r), {0, moved.getY()}, {0, moved.getY() + r});
    band(area.withTop(moved.getBottom() - r), {0, moved.getBottom()}, {0, moved.getBottom() - r});
    band(area.withRight(moved.getX() + r), {moved.getX(), 0}, {moved.getX() + r, 0});
    band(area.withLeft(moved.getRight() - r), {moved.getRight(), 0}, {moved.getRight() - r, 0});
}

}  // namespace

void ShadowEffect::InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                               const std::string& prefix)
{
    if (const XmlAttribute* attribute = FindStyledAttribute(style, node, prefix + "shadow-color"))
        colour = AColour::ParseColourString(context, context.ResolveConstants(attribute->value()));
    if (const XmlAttribute* attribute = FindStyledAttribute(style, node, prefix + "shadow-radius"))
        radius = static_cast<float>(XMLUtils::ClampAttributeNumber(
            DeclarativeUI::EvaluateExpression(&context.numericConstants,
                                              context.ResolveConstants(attribute->value())),
            0.0, kMaxRadius, prefix + "shadow-radius", kRadiusLimit));
    const std::string offset = context.GetAttributeString(node, style, prefix + "shadow-offset", "");
    if (offset.empty())
        return;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // There is no loop condition because the piece after the last comma must be stored before
    // leaving. "3,4" gives two parts; "3" gives one and "1,2,3" three, and both are refused below.
    for (std::size_t comma = offset.find(',');; comma = offset.find(',', start)) {
        parts.push_back(offset.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != 2)
        throw CException(
            "[ShadowEffect] wrong offset declaration, expecting \"x,y\", but using \"" + offset + "\".",
            "Velmara::JuceVelmaraLib::ShadowEffect::InitFromXML", __LINE__);
    const auto read = [&](const std::string& part) {
        // Limiting comes before the cast, as converting a floating-point value beyond the int
        // range is undefined.
        return static_cast<int>(
            XMLUtils::ClampAttributeNumber(DeclarativeUI::EvaluateExpression(&context.numericConstants, part),
                                           -kMaxOffset, kMaxOffset, prefix + "shadow-offset", kOffsetLimit));
    };
    offsetX = read(parts[0]);
    offsetY = read(parts[1]);
}

std::optional<ShadowEffect::Scaled> ShadowEffect::GetScaledShadow(float scale) const
{
    // Truncated before the test below: radius 4 at scale 0.2 is 0.8, becomes 0 and gives no
    // shadow. JUCE's DropShadow needs a radius above 0.
    const int scaledRadius = static_cast<int>(radius * scale);
    if (!enabled || colour.getAlpha() == 0 || scaledRadius < 1)
        return std::nullopt;
    return Scaled{colour,
                  scaledRadius,
                  {static_cast<int>(static_cast<float>(offsetX) * scale),
                   static_cast<int>(static_cast<float>(offsetY) * scale)}};
}

void ShadowEffect::DrawForPath(float scale, juce::Graphics& g, const juce::Path& path) const
{
    const auto s = GetScaledShadow(scale);
    if (!s || path.isEmpty())
        return;
    const juce::Graphics::ScopedSaveState saved(g);
    const juce::DropShadow shadow(s->colour, s->radius, s->offset);
    if (inner) {
        g.reduceClipRegion(path);
        // Blurring everything but the shape, with painting limited to the shape, leaves just the
        // shadow that spills inward over its edge.
        shadow.drawForPath(g, Outside(path, s->radius + std::abs(s->offset.x) + std::abs(s->offset.y)));
    } else {
        // Keeps the shadow out of the shape itself, so it doesn't show through a translucent fill.
        g.reduceClipRegion(Outside(path, s->radius + std::abs(s->offset.x) + std::abs(s->offset.y)));
        shadow.drawForPath(g, path);
    }
}

void ShadowEffect::DrawForRectangle(float scale, juce::Graphics& g, juce::Rectangle<float> rectangle) const
{
    const auto s = GetScaledShadow(scale);
    if (!s || rectangle.getWidth() <= 0.0f || rectangle.getHeight() <= 0.0f)
        return;
    if (inner) {
        juce::Path clip;
        clip.addRectangle(rectangle);
        DrawInnerBands(g, *s, rectangle, clip);
        return;
    }
    // No clip here: the shadow can also cover the rectangle's own area, so it has to be painted
    // before the content.
    juce::DropShadow(s->colour, s->radius, s->offset).drawForRectangle(g, rectangle.toNearestInt());
}

void ShadowEffect::DrawForRoundedRectangle(float scale, juce::Graphics& g, juce::Rectangle<float> rectangle,
                                           float cornerSize) const
{
    const auto s = GetScaledShadow(scale);
    if (!s || rectangle.getWidth() <= 0.0f || rectangle.getHeight() <= 0.0f)
        return;
    juce::Path shape;
    shape.addRoundedRectangle(rectangle, cornerSize);
    if (inner) {
        DrawInnerBands(g, *s, rectangle, shape);
        return;
    }
    const juce::Graphics::ScopedSaveState saved(g);
    // The shadow painted is that of the square-cornered rectangle; only the clip follows the
    // rounded corners.
    g.reduceClipRegion(Outside(shape, s->radius + std::abs(s->offset.x) + std::abs(s->offset.y)));
    juce::DropShadow(s->colour, s->radius, s->offset).drawForRectangle(g, rectangle.toNearestInt());
}

}  // namespace Velmara::JuceVelmaraLib
