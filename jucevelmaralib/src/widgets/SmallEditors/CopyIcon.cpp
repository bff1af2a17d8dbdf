/*
 * Shows a small icon whose glyph and circle colours depend on a status held in mStatus.
 * UpdateStatus and SetMode change that status, ApplyColours picks the matching colour pair, and
 * SetLook stores the pair and hands it to the text and background layers. The stored pair is the
 * resting look: the pulse writes blended colours to the layers alone, so EndPulse can bring the
 * look back from mIconColour and mCircleColour. The palette is filled by ReadExtraAttributes, and
 * until that has run its colours are all zero.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/CopyIcon.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {
namespace {

// Alpha is 0, so a circle in this colour leaves no mark, yet the value itself is not zero.
constexpr std::uint32_t kNoColour = 0x00FFFFFF;

// The active circle darkened for the selected and active statuses, its alpha kept.
std::uint32_t Darkened(std::uint32_t argb)
{
    // Scales one colour byte and shifts it back into place; the cast drops the fraction. For
    // 0xff8080ff, 128 becomes 98 (0x62) and 255 becomes 196 (0xc4), giving 0xff6262c4.
    const auto channel = [argb](int shift) {
        return static_cast<std::uint32_t>(static_cast<float>((argb >> shift) & 0xFF) * 0.7692308f) << shift;
    };
    return (argb & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

// Blends two ARGB values: t = 0 gives from and t = 1 gives to.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, float t)
{
    return juce::Colour(from).interpolatedWith(juce::Colour(to), t).getARGB();
}

}  // namespace

CopyIcon::CopyIcon(const std::string& title, int index, bool hover, bool showOnCopy)
    : SmartComponent(title),
      mIndex(index),
      mHover(hover),
      mShowOnCopy(showOnCopy),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { PulseTick(); }))
{
    RegisterSlot<void(int, int)>("UpdateStatus", [this](int i, int status) { UpdateStatus(i, status); });
}

CopyIcon::~CopyIcon() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> CopyIcon::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::SShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&creation.node);
    // Yields a flag despite its name: just the exact text "1" counts as true, and a missing
    // attribute reads as "0".
    const auto integer = [&](std::string_view name) {
        return XMLUtils::GetAttributeString(shared, name, &creation.node, style, "0") == "1";
    };
    const std::string index = XMLUtils::GetAttributeString(shared, "index", &creation.node, style, "1");
    return std::make_unique<CopyIcon>(
        creation.title, static_cast<int>(DeclarativeUI::EvaluateExpression(&shared.numericConstants, index)),
        integer("hover"), integer("show-on-copy"));
}

void CopyIcon::ReadExtraAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const auto colour = [&](std::string_view name) {
        return AColour::ReadColourAttribute(&node, name, style, juce::Colour(), shared).getARGB();
    };
    // The values are matched to the struct's fields by position. The last two, the selected and
    // active circles, are filled right below, both from one darkened attribute.
    mColours = {colour("default-color"),
                colour("selected-color"),
                colour("active-color"),
                colour("default-circle-color"),
                0,
                0};
    mColours.activeCircle = Darkened(colour("active-circle-color"));
    mColours.selectedCircle = mColours.activeCircle;
    mPlainStyle = GetStyledBoolAttribute(&node, style, "sc-style", false, shared.numericConstants);
    const std::string copy = XMLUtils::GetAttributeString(shared, "tooltip-copy", &node, style, "");
    const std::string paste = XMLUtils::GetAttributeString(shared, "tooltip-paste", &node, style, "");
    // With one text missing both members stay empty, and SetMode then leaves the tooltip and the
    // status untouched.
    if (!copy.empty() && !paste.empty()) {
        mCopyTooltip = copy;
        mPasteTooltip = paste;
        SetTooltipText(copy);
    }
    // Pushes the palette to the layers at once; otherwise the icon would keep its earlier colours
    // until the first status change.
    ApplyColours();
}

void CopyIcon::UpdateStatus(int index, int status)
{
    // The caller counts blocks from 0 and mIndex from 1, so an icon with mIndex 2 reacts to index
    // 1 alone.
    if (index + 1 != mIndex)
        return;
    // Visibility changes just on the step into or out of the active status, so mStatus must still
    // hold the old value here. In mode 1 a former source stays visible.
    if (mShowOnCopy && status == kActive && mStatus != kActive)
        setVisible(true);
    else if (mShowOnCopy && mStatus == kActive && status != kActive && mMode != 1)
        setVisible(false);
    mStatus = status;
    ApplyColours();
    repaint();
}

void CopyIcon::SetMode(int mode)
{
    // The active icon is the copy source, so in paste mode its text offers to cancel instead of to
    // paste.
    if (mode == 1 && !mPasteTooltip.empty())
        SetTooltipText(mStatus == kActive ? "Cancel Copy/Paste" : mPasteTooltip);
    if (mode == 0 && !mCopyTooltip.empty()) {
        if (mShowOnCopy && mStatus == kActive && mMode != 1)
            setVisible(false);
        mStatus = kDefault;
        ApplyColours();
        repaint();
        SetTooltipText(mCopyTooltip);
    }
    // Stored last, because the check above needs the mode that is being left.
    mMode = mode;
}

std::uint32_t CopyIcon::HoverCircle() const
{
    // HoverDrawable is called on a non-const object, hence the cast; here its background colour is
    // just read. A hover colour of 0 is replaced by kNoColour.
    const std::uint32_t hover =
        const_cast<CopyIcon*>(this)->HoverDrawable().Background().GetColour().getARGB();
    return hover != 0 ? hover : kNoColour;
}

void CopyIcon::SetTooltipText(const std::string& text)
{
    SetAttributeValue("tooltip", AttributeValue(text));
}

// Derives the look from mStatus alone, so calling it again also undoes a hover circle. A status
// outside the enum gets the default look.
void CopyIcon::ApplyColours()
{
    switch (mStatus) {
        case kSelected:
            SetLook(mColours.selectedIcon, mColours.selectedCircle);
            break;
        case kHovered:
            // The hovered status keeps the default glyph; the circle differs just when the "hover"
            // attribute is on.
            SetLook(mColours.defaultIcon, mHover ? HoverCircle() : mColours.defaultCircle);
            break;
        case kActive:
            SetLook(mColours.activeIcon, mColours.activeCircle);
            break;
        default:
            SetLook(mColours.defaultIcon, mColours.defaultCircle);
    }
}

// Sets the resting look and the layers together. Temporary colours must bypass this method, or the
// look to return to would be lost.
void CopyIcon::SetLook(std::uint32_t icon, std::uint32_t circle)
{
    mIconColour = icon;
    mCircleColour = circle;
    Text().SetTextColour(juce::Colour(icon));
    Background().SetColour(juce::Colour(circle));
}

void CopyIcon::Draw(juce::Graphics& g)
{
    if (mPlainStyle) {
        SmartComponent::Draw(g);
        return;
    }
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    g.setColour(juce::Colour(mCircleColour));
    // The circle is centred and takes three quarters of each side: in a 20 by 20 icon it starts at
    // 2.5 and is 15 wide. The glyph is drawn after it to stay on top.
    g.fillEllipse(0.125f * w, 0.125f * h, 0.75f * w, 0.75f * h);
    Text().Draw(g);
}

void CopyIcon::mouseEnter(const juce::MouseEvent& e)
{
    if (mHover) {
        // Returns to the colours of the status first, so that the glyph colour passed on below
        // belongs to it; then the circle alone is replaced.
        ApplyColours();
        SetLook(mIconColour, HoverCircle());
    }
    SmartComponent::mouseEnter(e);
}

void CopyIcon::mouseExit(const juce::MouseEvent& e)
{
    // SetLook overwrote mCircleColour on entry, so the circle is worked out again from the status.
    if (mHover)
        ApplyColours();
    SmartComponent::mouseExit(e);
}

// Resets both counters, so a call during a running pulse starts again with three full blinks.
void CopyIcon::StartPulse()
{
    mPulseRunning = true;
    mPulseStep = 0;
    mPulseCount = 0;
    mTimer->Start(kPulseIntervalMs);
}

void CopyIcon::PulseTick()
{
    // A tick that arrives when no pulse is running just stops the timer.
    if (!mPulseRunning) {
        mTimer->Stop();
        return;
    }
    // One blink takes 26 ticks: steps 0 to 25 give t = 0, 0.04, up to 1, which lasts 1040 ms at 40
    // ms a tick. The next blink jumps back to t = 0 and does not fade out.
    float t = static_cast<float>(mPulseStep++) * 0.04f;
    if (t >= 1.0f) {
        mPulseStep = 0;
        t = 1.0f;
        ++mPulseCount;
    }
    // An active icon already rests on the active colours, so blending from them would show no
    // change in the glyph; it starts from the selected colour instead.
    const bool active = mStatus == kActive;
    Text().SetTextColour(
        juce::Colour(Mix(active ? mColours.selectedIcon : mIconColour, mColours.activeIcon, t)));
    Background().SetColour(
        juce::Colour(Mix(active ? mColours.selectedCircle : mCircleColour, mColours.activeCircle, t)));
    // Comes after the layers are set, because EndPulse has to replace this last blend with the
    // resting look.
    if (mPulseCount >= 3)
        EndPulse();
    repaint();
}

void CopyIcon::EndPulse()
{
    mTimer->Stop();
    mPulseRunning = false;
    mPulseCount = 0;
    // The stored colours did not change during the blinks, so setting them again restores the
    // layers.
    SetLook(mIconColour, mCircleColour);
    if (HidesOutsideCopy())
        setVisible(false);
}

}  // namespace Velmara::JuceVelmaraLib
