#pragma once

#include "jucevelmaralib/src/debug/DebugComponentEditor.h"

#include <map>
#include <string>

namespace Velmara::JuceVelmaraLib::Debug {

// Shows the main parameter of the edited widget in the rows "param" (its name), "val" (its value
// with four decimals, "<data>" for a data parameter) and "display_name". A display name typed there
// (Return or leaving the row) is kept by parameter name for the editor's life and shown instead of
// the parameter's own the next time; nothing is written to the parameter.
class SmartComponentParamEditor : public DebugComponentEditor {
public:
    explicit SmartComponentParamEditor(const std::string& name);
    ~SmartComponentParamEditor() override;

    void UpdateFromComponent() override;
    void LayoutOwnedChildren() override;
    void textEditorReturnKeyPressed(juce::TextEditor& entry) override;
    void textEditorFocusLost(juce::TextEditor& entry) override;
    // Keeps the text as the shown parameter's display name; nothing without an edited component or
    // a shown parameter.
    void SetDisplayNameOverride(const std::string& text);
    const std::string& GetShownParameterName() const { return mShownParameter; }

private:
    DeclarativeUI::SmartComponent mTitle;
    std::string mShownParameter;
    std::map<std::string, std::string> mDisplayNames;
};

}  // namespace Velmara::JuceVelmaraLib::Debug
