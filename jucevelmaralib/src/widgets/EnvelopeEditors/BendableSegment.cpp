/*
 * Turns vertical mouse travel into a limited bend value and paints the handle. A press starts
 * unbounded pointer movement and stores the offset that the next UpdateBend measures from; drags
 * go to the owner, whose UpdateBend calls move the bend step by step. SetBend stores its value as
 * given, while steps and double clicks pass through Limited.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BendableSegment.h"

#include "jucevelmaralib/src/widgets/sliders/PointerControl.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// The bend after a step g: the magnitude moves exponentially in 1 + |bend|.
float BendAfterStep(float bend, float g)
{
    // Both branches fall as g grows: 0.9 with g = 0.4 gives 1.9 * exp(-0.4) - 1 = 0.27, and -0.5
    // with g = -0.2 gives 1 - 1.5 * exp(-0.2) = -0.23.
    if (bend >= 0.0f)
        return std::expm1(std::log(bend + 1.0f) - g);
    return -std::expm1(std::log(1.0f - bend) + g);
}

juce::Colour Lightened(juce::Colour colour)
{
    const auto towardsWhite = [](juce::uint8 c) {
        // Keeps 5/7 of the channel's distance to white: 0 gives 255 - 182.14, truncated to 72, and
        // 255 stays 255.
        return static_cast<juce::uint8>(255.0f - (255.0f - static_cast<float>(c)) * 0.71428573f);
    };
    return juce::Colour(towardsWhite(colour.getRed()), towardsWhite(colour.getGreen()),
                        towardsWhite(colour.getBlue()), colour.getAlpha());
}

}  // namespace

BendableSegment::BendableSegment(Owner& owner, int index, const std::string& name)
    : SmartComponent(name), mOwner(owner), mIndex(index), mPointer(&JucePointerControl())
{
    setMouseCursor(juce::MouseCursor::UpDownResizeCursor);
    setBounds(0, 0, 26, 38);
}

void BendableSegment::SetColour(juce::Colour colour)
{
    if (colour != mColour)
        repaint();
    mColour = colour;
}

void BendableSegment::SetArrowsOnHoverOnly(bool onHoverOnly)
{
    if (onHoverOnly != mArrowsOnHoverOnly)
        repaint();
    mArrowsOnHoverOnly = onHoverOnly;
}

float BendableSegment::Limited(float bend) const
{
    if (mOwner.GetMinBend() > bend)
        return mOwner.GetMinBend();
    return std::min(mOwner.GetMaxBend(), bend);
}

void BendableSegment::UpdateBend(bool fine, float y)
{
    float g = (mLastY - y) / (fine ? 500.0f : 50.0f);
    // Moves on even when the bend is pinned at a limit, so turning back takes effect at once.
    mLastY = y;
    if (mOwner.GetSegmentPointY(mIndex) < mOwner.GetSegmentPointY(mIndex + 1))
        g = -g;
    mBend = Limited(BendAfterStep(mBend, g));
}

void BendableSegment::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    mPointer->BeginUnboundedMovement(e);
    // Set before the owner hears of the press, so a step taken from that callback already counts
    // from here.
    mLastY = std::round(static_cast<float>(e.getDistanceFromDragStartY()));
    mOwner.OnSegmentPressed(*this, mIndex, e.x, e.y, e);
}

void BendableSegment::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    mOwner.OnSegmentDragged(*this, mIndex, e.x, e.y, e);
}

void BendableSegment::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    mPointer->EndUnboundedMovement(e, localPointToGlobal(getLocalBounds().getCentre()));
    mOwner.OnSegmentReleased(*this, mIndex, e.x, e.y, e);
}

void BendableSegment::mouseDoubleClick(const juce::MouseEvent&)
{
    // The reset bend is stored unlimited, so it is limited here, before the owner's callbacks can
    // read it.
    mBend = Limited(mResetBend);
    mOwner.OnSegmentBendReset(mIndex);
    mOwner.PlaceSegmentHandle(mIndex);
    mOwner.RefreshSegmentCurve(mIndex, true);
}

void BendableSegment::Draw(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const float d = w * 0.28846154f;
    g.setColour(Lightened(mColour));
    g.fillEllipse(w / 2.0f - d / 2.0f, h / 2.0f - d / 2.0f, d, d);
    if (!mArrowsOnHoverOnly || IsHovered())
        DrawArrows(g);
}

void BendableSegment::DrawArrows(juce::Graphics& g) const
{
    const auto w = static_cast<float>(getWidth());
    // At the default width of 26 the arrows are 5.85 high, 6.5 wide and start 7 pixels from the
    // centre.
    const float a = w * 0.225f;
    const float b = w * 0.26923078f;
    const float half = w * 0.125f;
    const float cx = w / 2.0f;
    const float cy = static_cast<float>(getHeight()) / 2.0f;
    juce::Path arrows;
    arrows.addTriangle(cx, cy + b + a, cx - half, cy + b, cx + half, cy + b);
    arrows.addTriangle(cx, cy - b - a, cx - half, cy - b, cx + half, cy - b);
    g.setColour(mColour);
    g.fillPath(arrows);
}

}  // namespace Velmara::JuceVelmaraLib
