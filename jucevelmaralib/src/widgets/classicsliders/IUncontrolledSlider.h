#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// A slider bound to no parameter: its subclass owns the value (GetValue, SetValue) and sets the
// polarity, the orientation and the colour. Moving the pointer up one pixel raises the value by
// 0.01, whatever the size or orientation, within 0..1 (-1..1 when bipolar); it draws a filled bar.
class IUncontrolledSlider : public DeclarativeUI::SmartComponent {
public:
    explicit IUncontrolledSlider(const std::string& title);
    ~IUncontrolledSlider() override;

    virtual float GetValue() = 0;
    virtual void SetValue(float value) = 0;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;

protected:
    float mValue = 0.0f;
    bool mBipolar = false;
    int mVertical = 0;  // 0: the bar grows horizontally
    juce::Colour mColour{0xFF00FFFF};
    bool mDragging = false;
    float mDragValue = -1.0f;
    int mLastMouseY = 0;
};

}  // namespace Velmara::JuceVelmaraLib
