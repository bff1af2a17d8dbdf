/*
 * Draws the closed combobox: its text, cut to a maximum length, and an optional drop-down icon on
 * the left or right. Attributes are read first; once the children are loaded, the original text
 * area is saved, and each later layout or text change derives the narrower area from that saved
 * copy. Drawing and text layout work out the icon's space separately from the same size, offset
 * and scale fields, so a change to one has to be matched in the other.
 */
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxView.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace {

// Stands for "no colour given". The whole ARGB value is compared, so another fully transparent
// colour, such as 0x00000000, still counts as set.
constexpr juce::uint32 kNoColour = 0x00FFFFFFu;

bool IsSet(juce::Colour colour)
{
    return colour.getARGB() != kNoColour;
}

}  // namespace

// The limit is in bytes and a negative one means no limit. The cut moves back to the start of a
// code point: "aé" takes three bytes, and with maxBytes 2 the byte at position 2 is a
// continuation, so the end moves to 1 and the result is "a".
std::string CutUtf8(const std::string& text, int maxBytes)
{
    if (maxBytes < 0 || text.size() <= static_cast<std::size_t>(maxBytes))
        return text;
    auto end = static_cast<std::size_t>(maxBytes);
    // Continuation bytes (10xxxxxx) belong to the code point that starts before them.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u)
        --end;
    return text.substr(0, end);
}

ComboboxView::ComboboxView(const std::string& name) : SmartComponent(name) {}

ComboboxView::~ComboboxView() = default;

void ComboboxView::SetComboboxViewAttributes(const XmlNode& node, const XmlNode* style,
                                             DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    mMaxChars =
        static_cast<int>(GetBoundedNumberAttribute(&node, style, "nb-char-max", constants, -1, INT_MAX));
    mDefaultText = shared.ResolveConstants(GetStyledStringAttribute(&node, "default-text", style, ""));
    mTextDisplayed = GetStyledBoolAttribute(&node, style, "text-displayed", true, constants);
    // The presence of the attribute matters here, not its value: without it the other drop-down
    // attributes are not read, while "0" still has them read and leaves the icon off.
    if (FindStyledAttribute(style, &node, "display-drop-down") == nullptr)
        return;
    const auto text = [&](const char* name, const std::string& fallback) {
        return shared.ResolveConstants(GetStyledStringAttribute(&node, name, style, fallback));
    };
    const auto number = [&](const char* name, double fallback, double maximum) {
        return GetBoundedNumberAttribute(&node, style, name, constants, fallback, maximum);
    };
    const auto colour = [&](const char* name) {
        const std::string value = text(name, "");
        // An empty string gives the "no colour" value and is not passed to the parser.
        return value.empty() ? juce::Colour(kNoColour) : AColour::ParseColourString(shared, value);
    };
    mDropDownIcon = text("custom-dropdown-icon", mDropDownIcon);
    mIconOffsetX = static_cast<int>(number("dropdown-icon-offset-x", 0, INT_MAX));
    mIconOffsetY = static_cast<int>(number("dropdown-icon-offset-y", 0, INT_MAX));
    mDropDownSize = static_cast<float>(number("drop-down-size", -1.0, FLT_MAX));
    mDropDownFont = AFont::GetInstance()->GetFont(text("drop-down-font", "Velmara.ttf"));
    mResponsiveDropDown = GetStyledBoolAttribute(&node, style, "responsive-drop-down", false, constants);
    mDropDownColour = colour("drop-down-color");
    mDropDownOnLeft = GetStyledBoolAttribute(&node, style, "drop-down-on-left", false, constants);
    SetDropDownHoverColour(colour("drop-down-hover-color"));
    mDisplayDropDown = GetStyledBoolAttribute(&node, style, "display-drop-down", false, constants);
    if (mDisplayDropDown) {
        Text().SetJustification(juce::Justification::left);
        Text().SetText(Text().GetText());
    }
    // A responsive icon takes its place from the text, so a horizontal offset is refused as
    // contradictory.
    if (mResponsiveDropDown && mIconOffsetX != 0)
        throw CException(
            "Incompatible attributes ('dropdown-icon-offset-x' and 'responsive-drop-down') on component " +
                GetName(),
            "ComboboxView::SetUpDropDown", __LINE__);
}

void ComboboxView::SetDropDownHoverColour(juce::Colour colour)
{
    mDropDownHoverColour = colour;
    repaint();
}

void ComboboxView::SetHoverTextColour(juce::Colour colour)
{
    HoverDrawable().SetTextColour(colour);
    // The hover text colour itself lives in the hover drawable; this flag only remembers whether
    // one was given, for RepaintsOnHover.
    mHoverTextColour = IsSet(colour);
}

bool ComboboxView::RepaintsOnHover() const
{
    return IsSet(mDropDownHoverColour) || mHoverTextColour;
}

void ComboboxView::TruncateDisplayText(const std::string& text)
{
    // The shortened item text is kept even when a default text is shown in its place or no text is
    // displayed.
    mShownItemText = CutUtf8(text, mMaxChars);
    if (mTextDisplayed)
        SetText(mDefaultText.empty() ? mShownItemText : mDefaultText);
    UpdateTextArea();
    repaint();
}

// A negative size means the icon is as high as the component. Otherwise the size is scaled: 12 at
// a scale of 2 gives 24.
float ComboboxView::IconHeight() const
{
    const auto height = static_cast<float>(getHeight());
    return mDropDownSize < 0.0f ? height : GetScaleFactor() * mDropDownSize;
}

void ComboboxView::UpdateTextArea()
{
    // The saved area is empty until the children are loaded, so an earlier layout changes nothing.
    if (!mDisplayDropDown || mFullTextArea.isEmpty())
        return;
    const float scale = GetScaleFactor();
    // With width 100, scale 1, icon size 20, offset 5 and inset 4, 25 is reserved and the text
    // gets 100 - 25 - 4 = 71. With the icon on the left the text starts at 25 + 4 = 29. The width
    // never drops below 0.
    const float reserved = mDropDownSize < 0.0f
                               ? static_cast<float>(getHeight()) + scale * static_cast<float>(mIconOffsetX)
                               : scale * (static_cast<float>(mIconOffsetX) + mDropDownSize);
    // Starts from the saved area and not from the current bounds, or the text would get narrower
    // with each call.
    juce::Rectangle<float> area = mFullTextArea;
    area.setWidth(std::max(static_cast<float>(getWidth()) - reserved - scale * mTextInset, 0.0f));
    if (mDropDownOnLeft)
        area.setX(reserved + scale * mTextInset);
    Text().SetRelativeBounds(area);
}

void ComboboxView::UpdateAfterChildrenLoading()
{
    // Has to be saved before the first UpdateTextArea, which replaces the bounds of the text.
    mFullTextArea = Text().GetBounds();
    mTextInset = mFullTextArea.getX();
    UpdateTextArea();
}

void ComboboxView::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    UpdateTextArea();
}

void ComboboxView::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    if (mDisplayDropDown) {
        const float scale = GetScaleFactor();
        const float height = IconHeight();
        const juce::Font font = mDropDownFont.withHeight(height);
        // At least as wide as it is high, so a narrow glyph still gets a square box.
        const float box = std::max(
            static_cast<float>(font.getStringWidthFloat(juce::String::fromUTF8(mDropDownIcon.c_str()))),
            height);
        int x = mDropDownOnLeft
                    ? static_cast<int>(scale * static_cast<float>(mIconOffsetX))
                    : getWidth() - static_cast<int>(scale * static_cast<float>(mIconOffsetX) + box);
        // The icon stays half a box away from the text but does not pass its normal place. On the
        // right, with a normal x of 75, text starting at 4 and 30 wide, and a box of 20, it goes
        // to min(75, 4 + 30 + 10) = 44.
        if (mResponsiveDropDown) {
            const juce::Rectangle<float> area = Text().GetBounds();
            const float textWidth =
                Text().GetFont().getStringWidthFloat(juce::String::fromUTF8(Text().GetText().c_str()));
            x = mDropDownOnLeft ? std::max(x, static_cast<int>(area.getX() - 1.5f * box))
                                : std::min(x, static_cast<int>(area.getX() + textWidth + 0.5f * box));
        }
        // The hover colour comes first, then the icon's own colour, and the text colour is used
        // when neither applies.
        juce::Colour colour = Text().GetTextColour();
        if (IsHovered() && IsSet(mDropDownHoverColour))
            colour = mDropDownHoverColour;
        else if (IsSet(mDropDownColour))
            colour = mDropDownColour;
        g.setColour(colour);
        g.setFont(font);
        g.drawText(juce::String::fromUTF8(mDropDownIcon.c_str()),
                   juce::Rectangle<int>(x, static_cast<int>(scale * static_cast<float>(mIconOffsetY)),
                                        static_cast<int>(box), getHeight()),
                   juce::Justification::left, false);
    }
    // Drawn last so that it lies over the text and the icon; it does not depend on the icon being
    // displayed.
    DrawMidiAssignOverlay(g);
}

void ComboboxView::mouseEnter(const juce::MouseEvent& e)
{
    SmartComponent::mouseEnter(e);
    // Draw chooses the icon colour from the hover state, so a repaint is needed, but only when a
    // hover colour has been given.
    if (RepaintsOnHover())
        repaint();
}

void ComboboxView::mouseExit(const juce::MouseEvent& e)
{
    SmartComponent::mouseExit(e);
    if (RepaintsOnHover() && isEnabled())
        repaint();
}

}  // namespace Velmara::JuceVelmaraLib
