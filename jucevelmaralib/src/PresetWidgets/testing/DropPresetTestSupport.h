#pragma once

// Test support: a preset list to drag presets from, and a recorder of a drop target's drops.

#include "jucevelmaralib/src/Preset/testing/FakePresetDragSource.h"
#include "jucevelmaralib/src/PresetWidgets/DropPresetComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

class PresetListComponent : public juce::Component, public FakePresetDragSource {};

// Each "SlotToLoad" of the target appends "SlotToLoad(<path>,<slot>)".
inline void RecordSlotToLoad(DropPresetComponent& target, std::vector<std::string>& journal)
{
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(target.GetSignal(entry, "SlotToLoad"));
    boost::any_cast<boost::signals2::signal<void(const std::string&, int)>*>(entry.value)
        ->connect([&journal](const std::string& path, int slot) {
            journal.push_back("SlotToLoad(" + path + "," + std::to_string(slot) + ")");
        });
}

}  // namespace Velmara::JuceVelmaraLib::Testing
