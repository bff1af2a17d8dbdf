/*
 * Draws one or two velocity marks with their numbers on a vertical scale. SetRange stores the pair
 * and asks for a repaint; Draw then validates it, places the labels and hands each velocity to
 * DrawVelocity. Marks stay at their exact height while labels may be pushed aside, so a number can
 * stand a little off its mark.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/VelocityViewer.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

namespace {

bool IsVelocity(int v)
{
    return v >= 1 && v <= 127;
}

// Velocity 1 gives 0 and 127 gives 126 / 127, so the top velocity ends just short of the full
// span.
float Fraction(int velocity)
{
    return static_cast<float>(velocity - 1) / 127.0f;
}

}  // namespace

VelocityViewer::VelocityViewer(const std::string& title) : SmartComponent(title) {}

void VelocityViewer::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                         DeclarativeUI::SShared& shared)
{
    mNotesHeight = XMLUtils::GetBoundedFloatAttribute(&element, style, "notes-height", 20.0f, FLT_MAX,
                                                      shared.numericConstants);
}

bool VelocityViewer::RegisterSlotOnDemand(const std::string& name)
{
    // The slot is created when it is first asked for by name; other names are left to the base
    // class.
    if (name != "SetSelectedVelocityRange")
        return SmartComponent::RegisterSlotOnDemand(name);
    RegisterSlot<void(int, int)>(name, [this](int low, int high) { SetRange(low, high); });
    return true;
}

void VelocityViewer::SetRange(int low, int high)
{
    // Values are stored unchecked: an out-of-range pair is how the marks are hidden, as with the
    // initial (0, 0).
    mLow = low;
    mHigh = high;
    repaint();
}

int VelocityViewer::MarkY(int velocity) const
{
    const auto h = static_cast<float>(getHeight());
    const float n = GetScaleFactor() * mNotesHeight;
    // Half a note height stays free at the bottom: with h = 147 and n = 20, velocity 1 lies at 137
    // and 127 at 11.
    return static_cast<int>(h - n / 2.0f - (h - n) * Fraction(velocity));
}

std::pair<int, int> VelocityViewer::LabelTops(int textHeight) const
{
    const int u = textHeight + 1;
    const auto span = static_cast<float>(getHeight() - u);
    int low = static_cast<int>(span - span * Fraction(mLow));
    int high = static_cast<int>(span - span * Fraction(mHigh));
    // Tops closer than one label row are spread evenly about their middle. The halving drops a
    // remainder, so an odd shortfall leaves them one pixel under u apart.
    if (low - high < u) {
        const int d = (u - (low - high)) / 2;
        low += d;
        high -= d;
    }
    // Both labels shift together to keep their distance. At height 143 with text height 14,
    // velocities 126 and 127 start at 2 and 1, spread to 9 and -6, and end at 15 and 0.
    if (high < 0) {
        low -= high;
        high = 0;
    }
    const int bottom = getHeight() - u;
    // Checked last, so in a viewer too short for two rows the low label stays inside and the high
    // one may leave the top.
    if (low > bottom) {
        high -= low - bottom;
        low = bottom;
    }
    return {low, high};
}

void VelocityViewer::Draw(juce::Graphics& g)
{
    if (!IsVelocity(mLow) || !IsVelocity(mHigh))
        return;
    const int t = static_cast<int>(Text().GetFont().getHeight());
    // Equal velocities need one label at its natural place; LabelTops would push two copies apart.
    if (mLow == mHigh) {
        const auto span = static_cast<float>(getHeight() - t - 1);
        DrawVelocity(g, mLow, static_cast<int>(span - span * Fraction(mLow)), t);
        return;
    }
    const auto [low, high] = LabelTops(t);
    DrawVelocity(g, mLow, low, t);
    DrawVelocity(g, mHigh, high, t);
}

void VelocityViewer::DrawVelocity(juce::Graphics& g, int velocity, int labelTop, int textHeight) const
{
    const int w = getWidth();
    if (w > 0) {
        g.setColour(Border().GetColour());
        // The width is what remains after truncating the left edge, so the mark reaches the right
        // border at any width.
        g.fillRect(static_cast<int>(0.8f * static_cast<float>(w)), MarkY(velocity),
                   w - static_cast<int>(0.8f * static_cast<float>(w)), 1);
    }
    g.setColour(Text().GetTextColour());
    g.setFont(Text().GetFont());
    g.drawText(std::to_string(velocity),
               juce::Rectangle<int>(static_cast<int>(0.25f * static_cast<float>(w)), labelTop,
                                    static_cast<int>(0.7f * static_cast<float>(w)), textHeight + 1),
               juce::Justification::centredBottom, false);
}

}  // namespace Velmara::JuceVelmaraLib
