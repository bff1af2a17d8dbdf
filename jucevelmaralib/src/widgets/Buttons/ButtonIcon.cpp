/*
 * Reads the icon attributes of a button element and turns them into a place for the glyph, kept as
 * fractions of the button's size. Read stores pixels and picks one of two modes: a given place,
 * which ConvertGivenPlace turns into fractions, or the automatic layout, which LayOut computes
 * together with the caption's bounds. Area then turns the fractions back into pixels for a given
 * size, and GetJustification says how the glyph sits in that area.
 */
#include "jucevelmaralib/src/widgets/Buttons/ButtonIcon.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {
constexpr const char* kOrigin = "Velmara::JuceVelmaraLib::Button::GetIconAttribute";
// Marks a margin that was not given; LayOut must test for it before dividing or using a margin.
constexpr float kAutomatic = -1.0f;
constexpr float kDefaultMarginPixels = 8.0f;
}  // namespace

ButtonIconAttributes ButtonIconAttributes::Read(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const auto has = [&](const char* name) { return FindStyledAttribute(style, &node, name) != nullptr; };
    const auto text = [&](const char* name, const std::string& current) {
        return has(name) ? shared.ResolveConstants(GetStyledStringAttribute(&node, name, style, ""))
                         : current;
    };
    const auto number = [&](const char* name, float current, double maximum = FLT_MAX) {
        return static_cast<float>(
            GetBoundedNumberAttribute(&node, style, name, shared.numericConstants, current, maximum));
    };
    const auto flag = [&](const char* name) {
        return GetStyledBoolAttribute(&node, style, name, false, shared.numericConstants);
    };
    const std::string name = GetStyledStringAttribute(&node, "title", nullptr, "");

    ButtonIconAttributes icon;
    icon.fontName = text("icon-font", icon.fontName);
    icon.fontSize = number("icon-fontsize", icon.fontSize);
    icon.text = text("icon-text", icon.text);
    if (has("icon-x") || has("icon-y") || has("icon-w") || has("icon-h")) {
        // The mere presence of one of these attributes is a conflict, even with the value 0.
        for (const char* margin :
             {"icon-margin", "icon-margin-before", "icon-margin-after", "vertical-icon", "text-before-icon"})
            if (has(margin))
                throw CException(name + ": icon-[x/y/w/h] incompatible with icon-margin, vertical-icon and "
                                        "text-before-icon.",
                                 kOrigin, __LINE__);
        icon.autoLayout = false;
        icon.x = number("icon-x", 0.0f);
        icon.y = number("icon-y", 0.0f);
        icon.w = number("icon-w", 0.0f);
        icon.h = number("icon-h", 0.0f);
    } else {
        if (has("icon-margin")) {
            if (has("icon-margin-before") || has("icon-margin-after"))
                throw CException(
                    name + ": Can't set icon-margin if icon-margin-before or icon-margin-after is set.",
                    kOrigin, __LINE__);
            icon.marginBefore = icon.marginAfter = number("icon-margin", kAutomatic);
            icon.marginsRelative = false;
        } else if (has("icon-margin-before") || has("icon-margin-after")) {
            // When just one side is given, the other stays automatic.
            icon.marginBefore = number("icon-margin-before", kAutomatic);
            icon.marginAfter = number("icon-margin-after", kAutomatic);
            // Tells LayOut that the margins are still pixels.
            icon.marginsRelative = false;
        }
        icon.textMarginAfter = number("text-margin-after", icon.textMarginAfter);
        icon.vertical = flag("vertical-icon");
        icon.textBeforeIcon = flag("text-before-icon");
    }
    // The last factor is 1/180, so 90 degrees become about 1.5708 radians.
    icon.rotation = number("icon-rotation", 0.0f, 360.0) * 3.1415927f * 0.0055555557f;
    return icon;
}

// Expects pixels, so it must run once per reading: a second call would divide the fractions again.
void ButtonIconAttributes::ConvertGivenPlace(float width, float height)
{
    if (autoLayout || width <= 0.0f || height <= 0.0f)
        return;
    x /= width;
    y /= height;
    // A zero size means the rest of the button, and needs x and y converted first: y 5 in a height
    // of 50 gives 0.1, hence h 0.9.
    w = w != 0.0f ? w / width : 1.0f - x;
    h = h != 0.0f ? h / height : 1.0f - y;
}

std::optional<juce::Rectangle<float>> ButtonIconAttributes::LayOut(float width, float height, float scale,
                                                                   float glyphWidth, bool hasCaption)
{
    if (width <= 0.0f)
        return std::nullopt;
    // Done at the first layout only; afterwards a margin grows with the button, 10 px of 100
    // becoming 20 px of 200.
    if (!marginsRelative) {
        if (marginBefore != kAutomatic)
            marginBefore /= width;
        if (marginAfter != kAutomatic)
            marginAfter /= width;
        marginsRelative = true;
    }
    if (!autoLayout)
        return std::nullopt;
    x = 0.0f;
    y = 0.0f;
    h = 1.0f;
    const float textEnd = width - scale * textMarginAfter;
    if (text.empty()) {
        w = 0.0f;
        return juce::Rectangle<float>(0.0f, 0.0f, textEnd, height);
    }
    // The width is rounded up to whole pixels: 9.5 px in a button of 100 gives 0.1.
    const float glyph = std::ceil(glyphWidth) / width;
    if (!hasCaption) {
        w = glyph;
        x = marginBefore != kAutomatic ? marginBefore : (1.0f - w) / 2.0f;
        return std::nullopt;
    }
    // The two halves overlap slightly: at height 20 the upper one spans 2 to 12 and the lower one
    // 9 to 19.
    if (vertical) {
        w = glyph;
        h = 0.5f;
        x = (1.0f - glyph) / 2.0f;
        y = textBeforeIcon ? 0.45f : 0.1f;
        return juce::Rectangle<float>(0.0f, (textBeforeIcon ? 0.1f : 0.45f) * height, width, 0.5f * height);
    }
    const float automatic = kDefaultMarginPixels / width;
    const float before = marginBefore != kAutomatic ? marginBefore : automatic;
    const float after = marginAfter != kAutomatic ? marginAfter : automatic;
    if (textBeforeIcon) {
        w = glyph;
        // At width 100 with a 10 px glyph and 8 px margins, x is 0.82 and the caption ends at 74
        // px.
        x = 1.0f - glyph - after;
        return juce::Rectangle<float>(0.0f, 0.0f, (x - before) * width, height);
    }
    // The margin before the icon never pushes it past the centre: 60 px of 100 is cut to 0.45. The
    // area starts at 0 and includes this gap, so w is 0.55 and the caption starts at 63 px.
    const float gap = std::min(before, (1.0f - glyph) / 2.0f);
    w = gap + glyph;
    const float captionStart = (gap + glyph + x + after) * width;
    return juce::Rectangle<float>(captionStart, 0.0f, textEnd - captionStart, height);
}

juce::Rectangle<float> ButtonIconAttributes::Area(float width, float height) const
{
    return {x * width, y * height, w * width, h * height};
}

// The icon-first area holds the gap on its left, so the glyph must sit at the right edge to keep
// its margin.
juce::Justification ButtonIconAttributes::GetJustification() const
{
    return autoLayout && !vertical ? juce::Justification::centredRight : juce::Justification::centred;
}

}  // namespace Velmara::JuceVelmaraLib
