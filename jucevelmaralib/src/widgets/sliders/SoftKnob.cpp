/*
 * Handles the pointer and the run-time slots of the vector knob. On a knob with a centre,
 * mouseMove passes each event to UpdateZone, which decides between centre, ring and none and
 * records the parameter aimed at; SetZone then updates cursor and picture. The mouse hooks and
 * ShowAsActive read the stored zone. mHasCenter is derived from three centre colours, so
 * UpdateHasCenter has to run after a change to one of them.
 */
#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

SoftKnob::SoftKnob(const std::string& title, const ISliderAttribute& settings,
                   DeclarativeUI::IParameterControllerGenerator* generator, const std::vector<int>& paramIds)
    : ISlider(title, settings, generator, paramIds), mCenterValueIconText(DefaultIconText())
{}

std::string SoftKnob::DefaultIconText()
{
    return juce::String::charToString(static_cast<juce::juce_wchar>(0xE913)).toStdString();
}

void SoftKnob::UpdateHasCenter()
{
    // Compares the full value, not just the alpha: 0x00000000 counts as set, 0x00FFFFFF does not.
    const auto set = [](juce::Colour colour) { return colour.getARGB() != kNoColour; };
    mHasCenter = set(mCenterColour) || set(mCenterHoverColour) || set(mCenterValueColour);
}

void SoftKnob::AfterSetting()
{
    UpdateHasCenter();
    repaint();
}

bool SoftKnob::hitTest(int x, int y)
{
    if (!ISlider::hitTest(x, y))
        return false;
    // A radius of zero or less leaves the decision to ISlider alone.
    if (mHitTestRadius <= 0.0f)
        return true;
    // The radius is a fraction of half the shorter side. With 0.8 on a 100 x 60 knob the reach is
    // 24, and since the distance is rounded down, a point 24.9 away still hits.
    const float reach = mHitTestRadius * std::min(getWidth() / 2.0f, getHeight() / 2.0f);
    const juce::Point<float> point(static_cast<float>(x), static_cast<float>(y));
    return reach >= std::floor(point.getDistanceFrom(Centre()));
}

juce::Rectangle<float> SoftKnob::GetValueBounds(float value, float size)
{
    const juce::Point<float> at = PointAt(std::clamp(value, 0.0f, 1.0f), 0.8f * KnobRadius());
    return juce::Rectangle<float>(size, size).withCentre(at);
}

void SoftKnob::mouseEnter(const juce::MouseEvent& e)
{
    ISlider::mouseEnter(e);
    if (mHasCenter && (mCenterColour != mCenterHoverColour || mCenterShadow != mCenterHoverShadow ||
                       mShadowColour != mShadowHoverColour || mRingHoverColour.getARGB() != kNoColour))
        repaint();
}

void SoftKnob::mouseExit(const juce::MouseEvent& e)
{
    ISlider::mouseExit(e);
    if (!mHasCenter)
        return;
    // Sets the zone directly, not through SetZone, which would skip the repaint if the zone were
    // already None and leave the hover look on screen.
    mZone = MouseZone::None;
    setMouseCursor(juce::MouseCursor::NormalCursor);
    repaint();
}

void SoftKnob::mouseMove(const juce::MouseEvent& e)
{
    ISlider::mouseMove(e);
    if (mHasCenter)
        UpdateZone(e);
}

void SoftKnob::UpdateZone(const juce::MouseEvent& e)
{
    const int main = GetMainParameterId();
    int paramId = main;
    const MouseZone kept = mZone;
    // The hook is asked with the zone cleared, because in the centre zone HandleMouseHook forces
    // the main parameter and the pointer could not be seen to reach the ring. The old zone is put
    // back so that SetZone can detect a real change.
    mZone = MouseZone::None;
    HandleMouseHook(kMove, e, paramId);
    mZone = kept;
    if (paramId == main) {
        mLastParamId = main;
        SetZone(MouseZone::None);
        return;
    }
    const float r = KnobRadius();
    const float c = r * CurrentCenterSize();
    const float q = r * (1.0f - CurrentRingThickness());
    const juce::Point<float> offset = e.position - Centre();
    const float distance = offset.getDistanceFromOrigin();
    // Zero at 12 o'clock and growing clockwise, since y points down.
    const float angle = std::atan2(offset.x, -offset.y);
    // The border lies midway between the centre's edge and the ring's inner edge: with c = 20 and
    // q = 30, a distance of 24 is centre and 25 is ring. Angles more than 0.1 radians past the end
    // of the ring, in the gap, count as centre at any distance.
    const bool centre = (c + q) / 2.0f > distance || std::abs(angle) > mAngle + 0.1f;
    mLastParamId = centre ? main : paramId;
    SetZone(centre ? MouseZone::Center : MouseZone::Ring);
}

void SoftKnob::SetZone(MouseZone zone)
{
    // Keeps mouse moves within one zone from repainting the knob.
    if (zone == mZone)
        return;
    mZone = zone;
    setMouseCursor(zone == MouseZone::Ring && isEnabled() ? juce::MouseCursor::UpDownResizeCursor
                                                          : juce::MouseCursor::NormalCursor);
    repaint();
}

bool SoftKnob::HandleMouseHook(int /*eventKind*/, const juce::MouseEvent&, int& paramId)
{
    if (mHasCenter && mZone == MouseZone::Center)
        paramId = GetMainParameterId();
    return false;
}

bool SoftKnob::AllowsFeatureMouseHooks()
{
    return mFeaturesInterceptCenter || !mHasCenter || mZone != MouseZone::Center;
}

bool SoftKnob::ShowAsActive()
{
    return ReactsToMouse() && mZone == MouseZone::Ring;
}

bool SoftKnob::RegisterSlotOnDemand(const std::string& name)
{
    const auto colourSlot = [this, &name](auto apply) {
        // The slot outlives this call, so it holds its own copy of `apply`; `name` is needed only
        // while registering.
        RegisterSlot<void(const std::string&)>(name, [this, apply](const std::string& text) {
            apply(AColour::HexToColourOrTransparent(text));
            repaint();
        });
    };
    if (name == "SetBorderHoverColor")
        colourSlot([this](juce::Colour c) { mBorderHoverColour = c; });
    else if (name == "SetCenterValueColor")
        colourSlot([this](juce::Colour c) {
            // Sets the minimum and maximum colours too, so the new colour holds over the whole
            // value range. The colour also counts towards mHasCenter, so this slot can turn the
            // centre on or off.
            mCenterValueColour = mCenterValueMinColour = mCenterValueMaxColour = c;
            UpdateHasCenter();
        });
    else if (name == "SetCenterOuterOutlineColor")
        colourSlot([this](juce::Colour c) { mCenterOuterOutline.colour = c; });
    else if (name == "SetCenterOuterOutlineHoverColor")
        colourSlot([this](juce::Colour c) { mCenterOuterOutline.hoverColour = c; });
    else if (name == "SetCenterTextColor")
        colourSlot([this](juce::Colour c) { mCenterTextColour = c; });
    else if (name == "SetRingHoverColor")
        colourSlot([this](juce::Colour c) { mRingHoverColour = c; });
    else if (name == "ShowSpanOutline")
        RegisterSlot<void(int)>(name, [this](int value) {
            mShowSpanOutline = value != 0;
            repaint();
        });
    else if (name == "SetCenterText")
        RegisterSlot<void(const std::string&)>(name, [this](const std::string& text) {
            mCenterText = text;
            repaint();
        });
    else
        return SmartComponent::RegisterSlotOnDemand(name);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
