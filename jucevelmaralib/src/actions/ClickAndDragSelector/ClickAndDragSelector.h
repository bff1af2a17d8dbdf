#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ActionCreation;
}
class ISlider;
class Slider;

// The action "click_and_drag_selector": one gesture sets a row of controls of the parent
// "parent-name". Each child names a managed component ("component", clicks sent on press). A drag
// that starts on a button gives every button it passes over the state the first one took. A drag
// that starts on a slider is handed from slider to slider of the same family (classic `Slider` or
// `ISlider`): each one under the pointer, or at the press height (width for horizontal ones) when
// the pointer drifts off the row, receives the events as presses, so faders follow the pointer like a
// drawn curve; shift keeps the drag on the current slider. A slider handed over ignores its own
// drags until the release. Message thread only.
class ClickAndDragSelector : public DeclarativeUI::ISmartComponentListener {
public:
    // An unknown parent or child, or a child whose clicks are not sent on press, throws CException.
    static std::unique_ptr<ClickAndDragSelector> Create(const DeclarativeUI::ActionCreation& creation);

    ClickAndDragSelector(const std::string& title, DeclarativeUI::SmartComponent* parent);

    // Manages the component; a slider's cursor-locked drag is switched off, so the pointer can
    // travel to the next one.
    void AddChild(DeclarativeUI::SmartComponent& child);
    // -1 at rest; in a gesture the clicked button's new state (1 or 0) or the clicked slider's value.
    float GetButtonState() const { return mButtonState; }

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    // Any managed child deleted ends the selector's work.
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

private:
    template <typename S>
    struct SliderRun {
        S* current = nullptr;
        std::vector<S*> touched;  // the sliders handed a press in this gesture, each once
    };
    // The pointer and the press in the parent's coordinates.
    struct DragPoints {
        juce::Point<int> mouse;
        juce::Point<int> press;
    };

    DragPoints PointsOf(DeclarativeUI::SmartComponent& source, const juce::MouseEvent& e) const;
    DeclarativeUI::SmartComponent* ComponentAt(juce::Point<int> point) const;
    void DragButtons(DeclarativeUI::SmartComponent& source, DeclarativeUI::SmartComponent* under);
    Slider* LegacyTarget(const Slider& source, const DragPoints& points, bool shift) const;
    ISlider* FrameworkTarget(const ISlider& source, const DragPoints& points, bool shift) const;
    template <typename S>
    void HandOver(SliderRun<S>& run, S& source, S* target, const juce::MouseEvent& e);
    template <typename S>
    void Press(S& slider, const juce::MouseEvent& e);
    template <typename S>
    void Release(SliderRun<S>& run, const juce::MouseEvent& e);

    DeclarativeUI::SmartComponent* mParent;
    float mButtonState = -1.0f;
    bool mSwitched = false;
    bool mInMouseUp = false;
    bool mPressing = false;  // a press handed over reaches the slider's listeners, this one too
    SliderRun<Slider> mLegacy;
    SliderRun<ISlider> mFramework;
};

}  // namespace Velmara::JuceVelmaraLib
