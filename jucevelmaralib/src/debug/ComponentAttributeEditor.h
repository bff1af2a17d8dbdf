#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <string>

namespace Velmara::JuceVelmaraLib::Debug {

// One row of the debug tools: a label showing the row's name (100 wide, its font reduced for a name
// wider than that) and a one-line text entry (250 wide) beside it. The owner sizes the row, 40 high.
class ComponentAttributeEditor : public DeclarativeUI::SmartComponent {
public:
    explicit ComponentAttributeEditor(const std::string& name);

    std::string GetEntryText() const { return mEntry.getText().toStdString(); }
    // Replaces the entry's text and tells its listeners.
    void SetEntryText(const std::string& text);
    juce::TextEditor& GetEntry() { return mEntry; }

private:
    DeclarativeUI::SmartComponent mLabel;
    juce::TextEditor mEntry;
};

}  // namespace Velmara::JuceVelmaraLib::Debug
