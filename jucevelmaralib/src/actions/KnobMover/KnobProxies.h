#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib {

class Slider;

// A stand-in that draws a real slider's look at its own position in [0, 1], bound to nothing:
// the strip frame of that position (a rotary knob, or a fader with frames), or the single image
// as a handle (faders without frames). Named "Fake " + the slider's name.
class FakeSlider : public DeclarativeUI::SmartComponent {
public:
    explicit FakeSlider(Slider& realSlider);

    // The real slider's drawn position: its parameter's value quantised and mirrored as it draws it;
    // 0.5 when it has no parameter.
    float RealPosition() const;
    void SyncBounds();
    void Draw(juce::Graphics& g) override;

    float startValue = 1.0f;
    float currentValue = 1.0f;
    float targetValue = 0.0f;

private:
    void DrawHandle(juce::Graphics& g, const juce::Image& image, bool vertical) const;

    Slider& mRealSlider;  // not owned
};

// A stand-in that draws a real component as that component draws itself.
class FakeComponent : public DeclarativeUI::SmartComponent {
public:
    explicit FakeComponent(DeclarativeUI::SmartComponent& realComponent);

    void SyncBounds();
    void Draw(juce::Graphics& g) override;

private:
    DeclarativeUI::SmartComponent& mRealComponent;  // not owned
};

}  // namespace Velmara::JuceVelmaraLib
