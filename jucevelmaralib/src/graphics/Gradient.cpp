/*
 * Reads gradients from XML attributes, writes them back as text and turns them into fills for
 * JUCE. A Gradient holds its direction as fractions of an area, so it is tied to no size until
 * ToColourGradient is given the bounds and a fallback colour. The resulting Fill goes to
 * SetGradientFill, which hands linear and radial gradients to JUCE and paints angular ones into an
 * image, pixel by pixel, with AngularGradientColourAt. Malformed attributes end in a CException.
 */
#include "jucevelmaralib/src/graphics/Gradient.h"

#include "basictools/core/CException.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/DrawableNumbers.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kGradientOrigin = "jucevelmaralib/src/graphics/Gradient";
// One of these names on the node or its style is enough to make a gradient. An attribute read in
// ReadAttributes but absent here would have no effect on its own.
constexpr std::string_view kAttributeNames[] = {"gradient-color", "gradient-direction", "gradient-size",
                                                "gradient-type",  "mirror-gradient",    "radial-gradient"};

// Empty parts are kept: "a;;b" gives three parts, and empty text gives one empty part. The parts
// are views into text, so they must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// JUCE's rule for adding a colour: a position at or below 0 replaces the first colour, one above
// 1 counts as 1, and each colour goes before the first with a greater position.
void AddColour(juce::ColourGradient& gradient, double position, juce::Colour colour)
{
    gradient.addColour(position, colour);
}

}  // namespace

const Gradient& Gradient::GetEmpty()
{
    static const Gradient empty;
    return empty;
}

bool Gradient::HasAttributes(const XmlNode* node, const XmlNode* style, std::string_view prefix)
{
    for (const std::string_view name : kAttributeNames)
        if (FindStyledPrefixedAttribute(name, prefix, node, style) != nullptr)
            return true;
    return false;
}

// Without a gradient attribute the result is nullopt, which callers can tell from a gradient that
// has only default values.
std::optional<Gradient> Gradient::FromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                                          std::string_view prefix)
{
    if (!HasAttributes(node, style, prefix))
        return std::nullopt;
    Gradient gradient;
    // The title serves only to name the component in the error about a bad direction.
    ReadAttributes(gradient, node, style, context, GetStyledStringAttribute(node, "title", nullptr, ""),
                   prefix);
    return gradient;
}

// Sets every field, also those whose attribute is absent: the size becomes 1 and the direction
// "down", whatever the gradient held before. A throw can leave it half changed, since stops, size
// and mirror are set before the direction is parsed.
void Gradient::ReadAttributes(Gradient& gradient, const XmlNode* node, const XmlNode* style,
                              BasicShared& context, const std::string& componentName, std::string_view prefix)
{
    gradient.stops = ParseColourStops(
        context.GetStyledPrefixedStringAttribute(prefix, "gradient-color", node, style, ""), &context);
    gradient.size =
        ReadBoundedFloat(node, style, context, prefix, "gradient-size", kGradientSizeLine).value_or(1.0f);
    gradient.mirror =
        GetStyledPrefixedBoolAttribute(prefix, "mirror-gradient", node, style, context.numericConstants);
    const auto direction = ParseDirection(
        context.GetStyledPrefixedStringAttribute(prefix, "gradient-direction", node, style, "down"),
        componentName);
    gradient.x0 = direction[0];
    gradient.y0 = direction[1];
    gradient.x1 = direction[2];
    gradient.y1 = direction[3];
    const std::string type =
        context.GetStyledPrefixedStringAttribute(prefix, "gradient-type", node, style, "");
    // radial-gradient counts only when gradient-type is absent or empty; a given type wins over
    // it. The names must match exactly, in lower case.
    if (type.empty())
        gradient.type =
            GetStyledPrefixedBoolAttribute(prefix, "radial-gradient", node, style, context.numericConstants)
                ? Radial
                : Linear;
    else if (type == "linear")
        gradient.type = Linear;
    else if (type == "radial")
        gradient.type = Radial;
    else if (type == "angular")
        gradient.type = Angular;
    else
        throw CException("Unknown gradient-type value. Authorized values are: linear, radial & angular.",
                         kGradientOrigin, 224);
}

// Gives x0, y0, x1, y1 as fractions of the area with y growing downwards, so "up" runs from the
// bottom edge (0, 1) to the top edge (0, 0). Text such as "0,0,1,1" gives the diagonal from the
// top left to the bottom right.
std::array<float, 4> Gradient::ParseDirection(std::string_view text, const std::string& componentName)
{
    if (text == "up")
        return {0, 1, 0, 0};
    if (text == "down")
        return {0, 0, 0, 1};
    if (text == "left")
        return {1, 0, 0, 0};
    if (text == "right")
        return {0, 0, 1, 0};
    const auto fields = Split(text, ',');
    if (fields.size() != 4)
        throw CException(
            "[Gradient] GradientDirection must explicit x0, y0, x1 & y1 coordinates for component " +
                componentName,
            kGradientOrigin, 162);
    std::array<float, 4> points{};
    // Each field may be an expression, but no constants are passed, so named ones are not
    // available here.
    for (std::size_t i = 0; i < 4; ++i)
        points[i] = static_cast<float>(DeclarativeUI::EvaluateExpression(nullptr, fields[i]));
    return points;
}

// Takes one colour, or a list such as "0,ff0000;0.5,00ff00;1,0000ff". The semicolon decides
// between the two, so a lone "0,ff0000" is handed to the colour parser whole. Without a context,
// colours must be hexadecimal and positions get no constants.
std::vector<Gradient::ColourStop> Gradient::ParseColourStops(std::string_view text, BasicShared* context)
{
    if (text.empty())
        return {};
    if (text.find(';') == std::string_view::npos)
        return MakeSingleStop(context != nullptr ? AColour::ParseColourString(*context, text)
                                                 : AColour::ParseHexColour(text));
    std::vector<ColourStop> stops;
    for (const std::string_view item : Split(text, ';')) {
        const std::size_t comma = item.find(',');
        // A semicolon at the end of the text also lands here, because Split then gives an empty
        // last item.
        if (comma == std::string_view::npos)
            throw CException(
                "Bad syntax for gradient-color attribute. Expected \"rel_pos,color;rel_pos,color;...\"",
                kGradientOrigin, 185);
        const std::string_view colourText = item.substr(comma + 1);
        ColourStop stop;
        stop.position = static_cast<float>(DeclarativeUI::EvaluateExpression(
            context != nullptr ? &context->numericConstants : nullptr, item.substr(0, comma)));
        if (context != nullptr) {
            stop.colour = AColour::ParseColourString(*context, colourText);
        } else {
            const auto colour = AColour::TryParseHexColour(colourText);
            if (!colour)
                throw CException("Attribute color malformed " + std::string(colourText), kGradientOrigin,
                                 __LINE__);
            stop.colour = *colour;
        }
        stops.push_back(stop);
    }
    // The end positions are compared exactly, so 0.999 as the last one is refused. The positions
    // in between are not checked for order.
    if (stops.size() < 2 || stops.front().position != 0.0f || stops.back().position != 1.0f)
        throw CException("gradient-color attribute malformed. You must define at least 2 positions & colors. "
                         "First position must "
                         "be 0.0 and last one must be 1.0.",
                         kGradientOrigin, 194);
    return stops;
}

// The colour sits at the end position, 1. ToColourGradient puts the fallback colour at the start.
std::vector<Gradient::ColourStop> Gradient::MakeSingleStop(juce::Colour colour)
{
    return {ColourStop{1.0f, colour}};
}

// A single stop is written as its colour without a position, the form ParseColourStops takes for
// text without a semicolon. Red to blue becomes "0.000000,ffff0000;1.000000,ff0000ff".
std::string Gradient::StopsToString(const std::vector<ColourStop>& stops)
{
    if (stops.empty())
        return "";
    if (stops.size() == 1)
        return stops.front().colour.toString().toStdString();
    std::string text;
    for (const ColourStop& stop : stops) {
        if (!text.empty())
            text += ';';
        text += FormatFixed6(stop.position) + "," + stop.colour.toString().toStdString();
    }
    return text;
}

std::string Gradient::DirectionToString() const
{
    return FormatFixed6(x0) + "," + FormatFixed6(y0) + "," + FormatFixed6(x1) + "," + FormatFixed6(y1);
}

bool Gradient::operator!=(const Gradient& other) const
{
    return x0 != other.x0 || y0 != other.y0 || x1 != other.x1 || y1 != other.y1 || size != other.size ||
           mirror != other.mirror || type != other.type || stops != other.stops;
}

// Works in two steps: it first collects the colours at positions 0 to 1, then places them on a
// line across the bounds, where size and mirror come in.
Gradient::Fill Gradient::ToColourGradient(juce::Rectangle<float> bounds, juce::Colour fallback) const
{
    juce::ColourGradient colours;
    colours.clearColours();
    if (stops.empty()) {
        // Without stops the gradient is a shade of the fallback: a brightness of 0.5 runs from
        // 0.45 to 0.55. The cap at 1 makes full brightness run from 0.9 to 1.
        const float brightness = fallback.getBrightness();
        AddColour(colours, 0.0, fallback.withBrightness(std::min(brightness * 0.9f, 1.0f)));
        AddColour(colours, 1.0, fallback.withBrightness(std::min(brightness * 1.1f, 1.0f)));
    } else if (stops.size() == 1) {
        AddColour(colours, 0.0, fallback);
        AddColour(colours, 1.0, stops.front().colour);
    } else {
        for (const ColourStop& stop : stops)
            AddColour(colours, stop.position, stop.colour);
    }

    const juce::Point<float> start(bounds.getX() + bounds.getWidth() * x0,
                                   bounds.getY() + bounds.getHeight() * y0);
    const juce::Point<float> end(bounds.getX() + bounds.getWidth() * x1,
                                 bounds.getY() + bounds.getHeight() * y1);
    Fill fill;
    fill.type = type;
    // Angular is marked radial as well, but SetGradientFill goes by the type and does not pass it
    // to JUCE as a gradient.
    fill.gradient.isRadial = type != Linear;
    fill.gradient.point2 = end;
    if (!mirror) {
        // The size shortens the line from its start and leaves the end in place. With "down", a
        // height of 40 and a size of 0.5, the colours run from 20 to 40.
        fill.gradient.point1 = end - (end - start) * size;
        for (int i = 0; i < colours.getNumColours(); ++i)
            AddColour(fill.gradient, colours.getColourPosition(i), colours.getColour(i));
        return fill;
    }
    // The line is doubled backwards, so the original start lies in its middle at 0.5. With "down"
    // and a height of 40 it runs from -40 to 40.
    fill.gradient.point1 = start - (end - start);
    const double half = size * 0.5;
    // Keeps the last colour at both ends whatever the size. At size 1 the first colour is at 0.5;
    // at size 0.5 half and shift are both 0.25, so it is at 0.25 and 0.75, with the plain colour
    // between.
    const double shift = 0.5 - half;
    // Runs from the last colour to the first because the last one lands on position 0, where
    // adding replaces the first entry. Added at the start it meets an empty list; added at the end
    // it would overwrite another colour.
    for (int i = colours.getNumColours() - 1; i >= 0; --i) {
        const double p = colours.getColourPosition(i) * half + shift;
        AddColour(fill.gradient, 0.5 - p, colours.getColour(i));
        AddColour(fill.gradient, 0.5 + p, colours.getColour(i));
    }
    return fill;
}

// The position is the angle around point1, clockwise on the screen from the direction of point2,
// as a share of a full turn. With point2 straight below point1, a point to the left is at 0.25 and
// one to the right at 0.75.
juce::Colour AngularGradientColourAt(const juce::ColourGradient& gradient, juce::Point<float> q)
{
    constexpr double twoPi = 6.28318530718;
    const juce::Point<double> p1 = gradient.point1.toDouble();
    const juce::Point<double> p2 = gradient.point2.toDouble();
    const double start = std::atan2(p2.x - p1.x, p1.y - p2.y);
    double angle = std::atan2(q.x - p1.x, p1.y - q.y) - start;
    angle = std::fmod(angle, twoPi);
    // fmod keeps the sign of its first argument, so a negative angle is moved up by one turn to
    // get a position from 0 to 1.
    if (angle < 0.0)
        angle += twoPi;
    return gradient.getColourAtPosition(angle / twoPi);
}

void SetGradientFill(juce::Graphics& g, const Gradient::Fill& fill, juce::Rectangle<float> area)
{
    if (fill.type != Gradient::Angular) {
        g.setGradientFill(fill.gradient);
        return;
    }
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // Works in physical pixels so the image is sharp at any scale, and rounds outwards so that
    // pixels cut by the area's edge are included. At scale 2 an area from 10 to 30 gives the
    // pixels 20 to 60.
    const juce::Rectangle<int> pixels = (area * scale).getSmallestIntegerContainer();
    if (pixels.isEmpty())
        return;
    // The image is not cleared, which is fine because the loops below write each of its pixels.
    juce::Image ramp(juce::Image::ARGB, pixels.getWidth(), pixels.getHeight(), false);
    {
        // The block ends the access to the pixels before the image is used as a fill.
        const juce::Image::BitmapData data(ramp, juce::Image::BitmapData::writeOnly);
        for (int y = 0; y < pixels.getHeight(); ++y)
            for (int x = 0; x < pixels.getWidth(); ++x) {
                // The middle of the pixel, taken back to the units of the area: at scale 2, pixel
                // 20 gives 20.5 / 2 = 10.25.
                const juce::Point<float> centre((pixels.getX() + x + 0.5f) / scale,
                                                (pixels.getY() + y + 0.5f) / scale);
                data.setPixelColour(x, y, AngularGradientColourAt(fill.gradient, centre));
            }
    }
    // Maps the image back onto the area. The shift comes after the scaling, so it is in units of
    // the area: pixel 20 at scale 2 moves the image to 10.
    const auto toArea =
        juce::AffineTransform::scale(1.0f / scale).translated(pixels.getX() / scale, pixels.getY() / scale);
    g.setFillType(juce::FillType(ramp, toArea));
}

}  // namespace Velmara::JuceVelmaraLib
