#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

// A target presets dragged out of a preset list are dropped on: it highlights itself while one is
// dragged over it and reports the dropped preset's path with its slot through "SlotToLoad". A
// drag-only target only reports that a drag entered it.
// Element "droppresetcomponent": "slot" (an integer expression of the element, 0 by default),
// "drag_only" (present on the element or its predefined style, whatever its value, "false"
// included) and "fg_drag_color" (the element's, else its style's).
class DropPresetComponent : public DeclarativeUI::SmartComponent,
                            public juce::DragAndDropTarget,
                            private juce::Timer {
public:
    static constexpr juce::uint32 kNoColour = 0x00FFFFFF;

    DropPresetComponent(const std::string& title, int slotIndex, bool dragOnly);
    ~DropPresetComponent() override;

    // A "slot" that is no expression, an unknown predefined style or a colour the parser refuses
    // throws: the build fails.
    static std::unique_ptr<DropPresetComponent> Create(const DeclarativeUI::ComponentCreation& creation);

    void SetDragColour(juce::Colour colour) { mDragColour = colour; }
    juce::Colour GetCurrentColour() const { return mCurrentColour; }
    bool IsDropEnabled() const { return mDropEnabled; }

    // The rest colour is the background fill's.
    void UpdateAfterChildrenLoading() override;
    void DrawOverlay(juce::Graphics& g) override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails&) override {}
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;
    bool shouldDrawDragImageWhenOver() override { return true; }

    // One step of the highlight flash that "StartDraggingPreset" starts.
    void timerCallback() override;

private:
    void StartDraggingPreset();
    bool AcceptsDragEvents(const SourceDetails& details);

    int mSlotIndex;
    bool mDragOnly;
    bool mDropEnabled = true;
    unsigned mFadeStep = 10;
    juce::Colour mDragColour{kNoColour};
    juce::Colour mRestColour{kNoColour};
    juce::Colour mCurrentColour{kNoColour};

    boost::signals2::signal<void(const std::string&, int)> mSlotToLoad;
    boost::signals2::signal<void(int)> mDragEnteredOnDragOnly;
    boost::signals2::signal<void()> mDragEnter;
    boost::signals2::signal<void()> mDragExit;
    boost::signals2::signal<void(int)> mDragIsOver;
};

}  // namespace Velmara::JuceVelmaraLib
