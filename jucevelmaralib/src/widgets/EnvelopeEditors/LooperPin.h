#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/LoopBounds.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// A loop boundary's handle (0 start, 1 end) that draws nothing itself and reports its drags to
// its owner, which moves it: the position is the pin's bounds at the press plus the pointer's
// travel.
class LooperPin : public DeclarativeUI::SmartComponent {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void OnPinGrabbed(int pin) = 0;
        // The pin held before; -1 when none was.
        virtual int OnPinReleased(int pin) = 0;
        virtual void OnPinMoved(int pin, int x, int y) = 0;
    };

    LooperPin(const std::string& name, int index, Owner& owner);

    int GetIndex() const { return mIndex; }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

private:
    int mIndex;
    Owner& mOwner;
    juce::Point<int> mPress;
};

// How a loop is drawn and what it may span: "pin-size" (a fraction of the editor's height,
// 0.07), "pin-color", "loop-color", "support-empty-loop", "loop-on-last-point", "pin-line-size"
// (1.77), each on the element or its predefined style.
struct LooperPinAttributes {
    void Read(const XmlNode& node, DeclarativeUI::SShared& shared);
    // The loop region from the start pin to the end pin's right edge, its lines and markers.
    void DrawLoop(const LooperPin& start, const LooperPin& end, juce::Graphics& g, int height) const;

    float pinSize = 0.07f;
    juce::Colour pinColour{0xFFFFFFFFu};
    juce::Colour loopColour{0xFFFF0000u};
    LoopRules rules;
    float pinLineSize = 1.77f;
};

}  // namespace Velmara::JuceVelmaraLib
