/*
 * Draws a fader whose range runs through zero and reads its appearance from XML.
 * RegisterAttributes publishes the settings by name, while ReadXml fills the same members from the
 * element, its style or a fallback, and works out where zero lies. Paint then places the value and
 * zero, decides whether they coincide, and draws the zero bar followed by an image or circles as
 * the cap. ReadXml has to run before Paint, because it sets the zero position and loads the images
 * that Paint fetches by attribute name.
 */
#include "tscc/src/gui/sliders/WithTessaroFader.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <cmath>
#include <utility>

namespace Velmara::JuceVelmaraLib::Tessaro {

namespace {

// The order in each of these name lists must match CapState (normal, hover, active, disabled),
// because the same index picks both the name and the colour.
constexpr const char* kInnerColourNames[] = {"inner-circle-color", "inner-circle-hover-color",
                                             "inner-circle-active-color", "inner-circle-disabled-color"};
constexpr const char* kInnerBorderNames[] = {"inner-circle-border-color", "inner-circle-border-hover-color",
                                             "inner-circle-border-active-color",
                                             "inner-circle-border-disabled-color"};
constexpr const char* kOuterColourNames[] = {"outer-circle-color", "outer-circle-hover-color",
                                             "outer-circle-active-color", "outer-circle-disabled-color"};
constexpr const char* kOuterBorderNames[] = {"outer-circle-border-color", "outer-circle-border-hover-color",
                                             "outer-circle-border-active-color",
                                             "outer-circle-border-disabled-color"};
// These names are also the keys under which ReadImage stores the images on the slider and
// PaintCapImage gets them back, so both sides have to use the same constant.
constexpr const char* kImage = "image";
constexpr const char* kHoverImage = "image-hover";
constexpr const char* kZeroImage = "image-zero-db";

using StateColours = TessaroFaderBase::StateColours;

// The four colours of a group under their attribute names, bound to the group's entries.
void AddColourGroup(AttributesHolder::AttributeTable& table, const char* const (&names)[4],
                    StateColours TessaroFaderBase::*group, const StateColours& defaults)
{
    // The accessors capture the group pointer and the index by value, since they are called long
    // after this loop has ended. Each casts the holder to the fader, and a holder of another type
    // makes the reference cast throw std::bad_cast.
    for (std::size_t state = 0; state < 4; ++state) {
        table.AddAttribute(
            names[state],
            {AttributeKind::Colour,
             defaults[state],
             [group, state](const AttributesHolder& h) {
                 return AttributeValue((dynamic_cast<const WithTessaroFader&>(h).*group)[state]);
             },
             [group, state](AttributesHolder& h, const AttributeValue& v) {
                 (dynamic_cast<WithTessaroFader&>(h).*group)[state] = v.AsColour();
             },
             {},
             0});
    }
}

}  // namespace

void WithTessaroFader::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    // Taking the defaults from a fresh base object keeps the table in step with the member
    // initialisers in the header.
    const TessaroFaderBase defaults;
    AddColourGroup(table, kInnerColourNames, &TessaroFaderBase::innerColours, defaults.innerColours);
    AddColourGroup(table, kInnerBorderNames, &TessaroFaderBase::innerBorderColours,
                   defaults.innerBorderColours);
    AddColourGroup(table, kOuterColourNames, &TessaroFaderBase::outerColours, defaults.outerColours);
    AddColourGroup(table, kOuterBorderNames, &TessaroFaderBase::outerBorderColours,
                   defaults.outerBorderColours);
    table
        .AddRealMember<WithTessaroFader>("inner-circle-size", &WithTessaroFader::innerSize,
                                         defaults.innerSize)
        .AddRealMember<WithTessaroFader>("inner-circle-hover-size", &WithTessaroFader::innerHoverSize,
                                         defaults.innerHoverSize)
        .AddIntMember<WithTessaroFader>("outer-circle-width", &WithTessaroFader::outerWidth,
                                        defaults.outerWidth)
        .AddColourMember<WithTessaroFader>("zero-bar-color", &WithTessaroFader::zeroBarColour,
                                           defaults.zeroBarColour)
        .AddColourMember<WithTessaroFader>("zero-bar-active-color", &WithTessaroFader::zeroBarActiveColour,
                                           defaults.zeroBarActiveColour)
        .AddBoolMember<WithTessaroFader>("display-zero-bar", &WithTessaroFader::displayZeroBar,
                                         defaults.displayZeroBar)
        .AddBoolMember<WithTessaroFader>("split-zero-bar", &WithTessaroFader::splitZeroBar,
                                         defaults.splitZeroBar)
        .AddIntMember<WithTessaroFader>("zero-bar-width", &WithTessaroFader::zeroBarWidth,
                                        defaults.zeroBarWidth)
        .AddImageAttribute<ISlider>(kImage)
        .AddImageAttribute<ISlider>(kHoverImage)
        .AddImageAttribute<ISlider>(kZeroImage);
}

void WithTessaroFader::ReadXml(const XmlNode* node, const std::string&, DeclarativeUI::SShared& shared,
                               const DeclarativeUI::ParametersAttributes&)
{
    ISlider& slider = *GetSlider();
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;

    const MappingTools::MappedRange& range = slider.GetRange(slider.GetMainParameterId());
    // Both ends are inclusive, so 0 to 10 is accepted with zero at the very bottom, while 1 to 10
    // and -10 to -0.5 are refused. The test comes before the conversion so that 0 is known to lie
    // within the range.
    if (range.mMin > 0.0f || range.mMax < 0.0f)
        ThrowXmlError("WithTessaroFader: mapping attached to parameter doesn't cross 0.",
                      "gui/WithTessaroFader", __LINE__);
    // For -30 to 10 this gives 30 / 40 = 0.75.
    zeroPosition = range.ToNormalised(0.0f);

    const auto colour = [&](const char* name, juce::Colour fallback) {
        return AColour::ReadColourAttribute(node, name, style, fallback, shared);
    };
    const auto readGroup = [&](const char* const(&names)[4], StateColours& group, bool statesFollowNormal) {
        // The normal colour is read first because the other three may fall back to it. With
        // statesFollowNormal false, a state that is not given keeps its own initial colour
        // instead.
        group[kNormal] = colour(names[kNormal], group[kNormal]);
        for (int state : {kHover, kActive, kDisabled})
            group[state] = colour(names[state], statesFollowNormal ? group[kNormal] : group[state]);
    };
    // Only the inner circle keeps separate defaults per state, so an unconfigured cap is still
    // cyan on zero and grey when disabled. In the other groups one normal colour is enough to set
    // all four states.
    readGroup(kInnerColourNames, innerColours, false);
    readGroup(kInnerBorderNames, innerBorderColours, true);
    readGroup(kOuterColourNames, outerColours, true);
    readGroup(kOuterBorderNames, outerBorderColours, true);

    const auto number = [&](const char* name, double fallback) {
        return GetStyledNumberAttribute(node, name, style, constants).value_or(fallback);
    };
    innerSize = static_cast<float>(number("inner-circle-size", innerSize));
    // This has to follow the line above, as the fallback scales the size just read: 0.5 gives a
    // hover size of 0.9.
    innerHoverSize = static_cast<float>(number("inner-circle-hover-size", innerSize * 1.8));
    // The cast drops the fraction, so 7.9 becomes 7. Without the attribute -1 stays, which
    // PaintCircles takes as a width derived from the value bounds.
    outerWidth = static_cast<int>(number("outer-circle-width", outerWidth));

    zeroBarColour = colour("zero-bar-color", zeroBarColour);
    // The fallback is the inner circle's active colour, so the groups must be read before this.
    // Bar and cap then light up alike unless the bar has a colour of its own.
    zeroBarActiveColour = colour("zero-bar-active-color", innerColours[kActive]);
    displayZeroBar = GetStyledBoolAttribute(node, style, "display-zero-bar", displayZeroBar, constants);
    splitZeroBar = GetStyledBoolAttribute(node, style, "split-zero-bar", splitZeroBar, constants);
    zeroBarWidth = static_cast<int>(number("zero-bar-width", zeroBarWidth));

    ReadImage(node, style, kImage, capImage, shared);
    ReadImage(node, style, kHoverImage, capHoverImage, shared);
    ReadImage(node, style, kZeroImage, capZeroImage, shared);
}

void WithTessaroFader::ReadImage(const XmlNode* node, const XmlNode* style, const char* attribute,
                                 std::string& name, DeclarativeUI::SShared& shared)
{
    const std::string text = XMLUtils::GetAttributeString(shared, attribute, node, style, {});
    // An absent or empty attribute is no error and leaves the name as it was; an empty capImage is
    // what makes Paint choose the circles.
    if (text.empty())
        return;
    std::string resolved = shared.ResolveConstants(text);
    // The lookup uses the name with its constants resolved, but the error quotes the text as
    // written in the XML. The member is set only after the image was found.
    if (!GetSlider()->SetImageAttribute(resolved, false, attribute))
        ThrowXmlError("Can't find image " + text, "gui/WithTessaroFader", __LINE__);
    name = std::move(resolved);
}

// The order of the tests is the priority: disabled wins over hover, and hover over zero. A
// disabled fader under the mouse is thus still drawn as disabled.
TessaroFaderBase::CapState WithTessaroFader::StateOf(bool atZero) const
{
    const ISlider& slider = *GetSlider();
    if (!slider.isEnabled())
        return kDisabled;
    if (slider.IsHovered())
        return kHover;
    return atZero ? kActive : kNormal;
}

void WithTessaroFader::Paint(juce::Graphics& g)
{
    ISlider& slider = *GetSlider();
    const float value = slider.GetDisplayedValue(slider.GetMainParameterId());
    const auto width = static_cast<float>(slider.getWidth());
    const juce::Rectangle<float> valueRect = slider.GetValueBounds(value, width);
    const juce::Rectangle<float> zeroRect = slider.GetValueBounds(zeroPosition, width);
    // The comparison is made on the vertical centres in pixels with a tolerance of 0.01, so
    // rounding in the value does not keep the fader from counting as being at zero.
    const bool atZero = std::abs(valueRect.getCentreY() - zeroRect.getCentreY()) <= 0.01f;
    // Scales line thickness and fixed widths with the height: a slider built 100 high and now 200
    // gives 2 and a thickness of 3. An initial height of 0 would divide by zero, so it counts as
    // unscaled.
    const float ratio = slider.mInitialHeight > 0 ? static_cast<float>(slider.getHeight()) /
                                                        static_cast<float>(slider.mInitialHeight)
                                                  : 1.0f;
    const float thickness = ratio * 1.5f;

    // The bar is drawn first so that the cap lies over it.
    PaintZeroBar(g, zeroRect, atZero, thickness, ratio);
    if (!capImage.empty()) {
        // Near zero the image is placed on the zero bounds exactly, which removes the small offset
        // the tolerance allows.
        PaintCapImage(g, atZero ? zeroRect : valueRect, atZero);
        return;
    }
    PaintCircles(g, valueRect, atZero, thickness, ratio);
}

void WithTessaroFader::PaintZeroBar(juce::Graphics& g, juce::Rectangle<float> zeroRect, bool atZero,
                                    float thickness, float ratio) const
{
    if (!displayZeroBar)
        return;
    g.setColour(atZero ? zeroBarActiveColour : zeroBarColour);
    const bool fixed = zeroBarWidth > 0;
    // A fixed width is scaled and centred. Otherwise the bar fills the bounds less one thickness
    // at each side: 20 wide and 3 thick gives 14, from x 3 to 17.
    const float length = fixed ? static_cast<float>(zeroBarWidth) * ratio
                               : zeroRect.getWidth() - 2.0f * thickness;
    const float left = fixed ? zeroRect.getCentreX() - length / 2.0f : zeroRect.getX() + thickness;
    const float top = zeroRect.getCentreY() - thickness / 2.0f;
    if (!splitZeroBar) {
        g.fillRect(left, top, length, thickness);
        return;
    }
    // Only the outer thirds are filled. For a bar from 3 to 17 that leaves about 7.7 to 12.3 open.
    g.fillRect(left, top, length / 3.0f, thickness);
    g.fillRect(left + 2.0f * length / 3.0f, top, length / 3.0f, thickness);
}

void WithTessaroFader::PaintCapImage(juce::Graphics& g, juce::Rectangle<float> area, bool atZero) const
{
    const ISlider& slider = *GetSlider();
    const char* attribute = slider.IsHovered() ? kHoverImage : atZero ? kZeroImage : kImage;
    const juce::Image image = slider.GetImageFromAttribute(attribute);
    // A null image has width 0, so this must come before the division below.
    if (!image.isValid())
        return;
    // The height follows the image's proportions: bounds 26 wide give a width of 20, and a 40 x 20
    // image is then 10 high.
    const float width = area.getWidth() / 1.3f;
    const float height = width * static_cast<float>(image.getHeight()) / static_cast<float>(image.getWidth());
    g.drawImage(image, static_cast<int>(area.getCentreX() - width / 2.0f),
                static_cast<int>(area.getCentreY() - height / 2.0f), static_cast<int>(width),
                static_cast<int>(height), 0, 0, image.getWidth(), image.getHeight());
}

void WithTessaroFader::PaintCircles(juce::Graphics& g, juce::Rectangle<float> valueRect, bool atZero,
                                    float thickness, float ratio) const
{
    const CapState state = StateOf(atZero);
    const juce::Point<float> centre = valueRect.getCentre();
    // Bounds 20 wide with thickness 1.5 give 17. The outline straddles the edge and adds half a
    // thickness on each side, which still fits.
    const float outer = outerWidth > 0 ? static_cast<float>(outerWidth) * ratio
                                       : valueRect.getWidth() - 2.0f * thickness;
    const auto circle = [&centre](float diameter) {
        return juce::Rectangle<float>(diameter, diameter).withCentre(centre);
    };
    g.setColour(outerColours[state]);
    g.fillEllipse(circle(outer));
    g.setColour(outerBorderColours[state]);
    g.drawEllipse(circle(outer), thickness);

    // Both sizes are fractions of the outer diameter, so 0.45 of 17 gives 7.65.
    const float inner = outer * (GetSlider()->IsHovered() ? innerHoverSize : innerSize);
    g.setColour(innerColours[state]);
    g.fillEllipse(circle(inner));
    g.setColour(innerBorderColours[state]);
    g.drawEllipse(circle(inner), thickness);

    const juce::Colour glow = innerColours[state];
    // The glow fades from half opacity to nothing at 0.3 of the outer diameter, and the circle
    // filled below has exactly that radius, so no rim shows. The casts select the 0 to 255
    // overload of withAlpha and not the one taking a float from 0 to 1.
    g.setGradientFill(juce::ColourGradient(glow.withAlpha(static_cast<juce::uint8>(128)), centre,
                                           glow.withAlpha(static_cast<juce::uint8>(0)),
                                           centre.translated(0.3f * outer, 0.0f), true));
    g.fillEllipse(circle(0.6f * outer));
}

}  // namespace Velmara::JuceVelmaraLib::Tessaro
