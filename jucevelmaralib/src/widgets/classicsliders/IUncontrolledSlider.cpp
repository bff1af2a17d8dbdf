/*
 * Turns vertical pointer movement into a value that the subclass stores, and paints that value as
 * a bar. A press takes the value into mDragValue, each drag event adds its own small step to it,
 * and a release reads the stored value again.
 */
#include "jucevelmaralib/src/widgets/classicsliders/IUncontrolledSlider.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

IUncontrolledSlider::IUncontrolledSlider(const std::string& title) : SmartComponent(title) {}

IUncontrolledSlider::~IUncontrolledSlider() = default;

void IUncontrolledSlider::mouseDown(const juce::MouseEvent& e)
{
    mDragging = true;
    mDragValue = GetValue();
    mLastMouseY = e.getScreenY();
}

void IUncontrolledSlider::mouseDrag(const juce::MouseEvent& e)
{
    if (!mDragging)
        return;
    const int y = e.getScreenY();
    float value = mDragValue - static_cast<float>(y - mLastMouseY) * 0.01f;
    mLastMouseY = y;
    // Clamping at each step discards overshoot, so turning back at the limit changes the value at
    // once. Moving up 10 pixels from 0.95 gives 1, and 10 down from there gives 0.9.
    value = std::clamp(value, mBipolar ? -1.0f : 0.0f, 1.0f);
    SetValue(value);
    mDragValue = value;
    repaint();
}

void IUncontrolledSlider::mouseUp(const juce::MouseEvent&)
{
    mDragging = false;
    mDragValue = GetValue();
}

void IUncontrolledSlider::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    const float v = GetValue();
    const float a = std::abs(v);
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    juce::Rectangle<float> bar;
    if (mVertical == 0) {
        const float length = mBipolar ? a * w / 2.0f : a * w;
        // A bipolar bar starts at the middle: at width 100, -0.5 fills 25 to 50 and 0.5 fills 50
        // to 75.
        bar = mBipolar ? juce::Rectangle<float>(v > 0.0f ? w / 2.0f : w / 2.0f - length, 0.0f, length, h)
                       : juce::Rectangle<float>(0.0f, 0.0f, length, h);
    } else {
        const float length = mBipolar ? a * h / 2.0f : a * h;
        bar = mBipolar ? juce::Rectangle<float>(0.0f, v > 0.0f ? h / 2.0f - length : h / 2.0f, w, length)
                       : juce::Rectangle<float>(0.0f, h - length, w, length);
    }
    g.setColour(mColour);
    g.fillRect(bar);
    DrawBorder(g);
    DrawText(g);
}

}  // namespace Velmara::JuceVelmaraLib
