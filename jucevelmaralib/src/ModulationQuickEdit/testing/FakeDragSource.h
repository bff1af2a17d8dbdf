#pragma once

// Test support: a component that is a modulation drag source, and the drag details of it.

#include "jucevelmaralib/src/ModulationQuickEdit/IDragSource.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::Testing {

class FakeDragSource : public juce::Component, public IDragSource {
public:
    explicit FakeDragSource(std::uint8_t index, bool subsystem = false) : mIndex(index)
    {
        mSubsystem = subsystem;
    }

    void DragEnded() override { ++endedCount; }
    std::uint8_t GetSourceIndex() const override { return mIndex; }
    bool IsPointerOver(juce::Component*) const override { return pointerOver; }
    // The details of a drag of this source at the position.
    juce::DragAndDropTarget::SourceDetails Details(juce::Point<int> position = {})
    {
        return {juce::var(juce::String()), this, position};
    }

    int endedCount = 0;
    bool pointerOver = false;

private:
    std::uint8_t mIndex;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
