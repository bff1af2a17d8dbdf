/*
 * Reads the edited widget's main parameter into three rows and keeps display names typed by the
 * user. UpdateFromComponent gets the texts from ReadMainParameter, replaces the display name if
 * one is stored under the parameter's name, and remembers which parameter is shown. The text entry
 * callbacks store new names under that remembered one.
 */
#include "jucevelmaralib/src/debug/SmartComponentParamEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/debug/DebugTools.h"

#include "declarativecore/IParameterController.h"

#include <iomanip>
#include <sstream>

namespace Velmara::JuceVelmaraLib::Debug {

namespace {

// A default-made value holds three empty strings, which is how the rows are cleared when nothing
// can be read.
struct ParameterTexts {
    std::string name;
    std::string value;
    std::string displayName;
};

// The widget's main parameter, when the component is a widget with a bound controller.
std::optional<ParameterTexts> ReadMainParameter(DeclarativeUI::SmartComponent& component)
{
    // A cast across to a second base class: it gives null for a component that is not also a
    // parameter view.
    auto* widget = dynamic_cast<DeclarativeUI::IViewControlled*>(&component);
    if (widget == nullptr || !widget->HasController())
        return std::nullopt;
    try {
        IParameterController* controller = widget->GetParamController(-1);
        std::ostringstream value;
        // A data parameter has no number to print, so GetValue is called only for the others; 0.5
        // becomes "0.5000".
        if (controller->IsRawData())
            value << "<data>";
        else
            value << std::fixed << std::setprecision(4) << controller->GetValue();
        return ParameterTexts{widget->GetParamName(-1), value.str(), widget->GetParamDisplayName(-1)};
    } catch (const std::exception&) {
        // The main entry has no controller: nothing to show.
        return std::nullopt;
    }
}

}  // namespace

SmartComponentParamEditor::SmartComponentParamEditor(const std::string& name)
    : DebugComponentEditor(name), mTitle(name + "_title")
{
    SetDebugToolTitle(mTitle, *this, "Param Editor");
    AddRow("param");
    AddRow("val");
    // The only row listened to, so typing in the other two has no effect.
    AddRow("display_name").GetEntry().addListener(this);
}

SmartComponentParamEditor::~SmartComponentParamEditor()
{
    FindAttributeEditor("display_name")->GetEntry().removeListener(this);
}

void SmartComponentParamEditor::UpdateFromComponent()
{
    ParameterTexts texts;
    if (SmartComponent* edited = GetEditedComponent()) {
        if (std::optional<ParameterTexts> read = ReadMainParameter(*edited)) {
            texts = *read;
            const auto overridden = mDisplayNames.find(texts.name);
            if (overridden != mDisplayNames.end())
                texts.displayName = overridden->second;
            // Set only after a successful read, so the last parameter's name stays when a
            // component without one is selected.
            mShownParameter = texts.name;
        }
    }
    SetAttributeText("param", texts.name);
    SetAttributeText("val", texts.value);
    SetAttributeText("display_name", texts.displayName);
}

void SmartComponentParamEditor::LayoutOwnedChildren()
{
    LayoutTitleAndRows(mTitle);
}

void SmartComponentParamEditor::textEditorReturnKeyPressed(juce::TextEditor& entry)
{
    SetDisplayNameOverride(entry.getText().toStdString());
}

// Leaving the row stores the text just as Return does; doing both stores the same text twice, with
// the same result.
void SmartComponentParamEditor::textEditorFocusLost(juce::TextEditor& entry)
{
    SetDisplayNameOverride(entry.getText().toStdString());
}

void SmartComponentParamEditor::SetDisplayNameOverride(const std::string& text)
{
    // The key is the parameter's name, not the widget, so widgets whose parameters share a name
    // also share the override.
    if (GetEditedComponent() != nullptr && !mShownParameter.empty())
        mDisplayNames[mShownParameter] = text;
}

}  // namespace Velmara::JuceVelmaraLib::Debug
