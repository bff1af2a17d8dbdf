/*
 * Builds one label-and-entry row and lets code write into the entry as if the user had typed.
 * Label and entry are children at fixed places, so the owner only has to place the row itself.
 */
#include "jucevelmaralib/src/debug/ComponentAttributeEditor.h"

#include "jucevelmaralib/src/graphics/AColour.h"

namespace Velmara::JuceVelmaraLib::Debug {

ComponentAttributeEditor::ComponentAttributeEditor(const std::string& name)
    : SmartComponent(name), mLabel(name + "_label")
{
    mLabel.setBounds(0, 0, 100, 40);
    mLabel.SmartComponent::SetText(name);
    mLabel.Text().SetTextColour(AColour::GetInstance()->GetColour("popupmenu-text"));
    mLabel.Text().SetJustification(juce::Justification::left);
    // A name wider than the label ("display_name") is drawn smaller instead of losing its end.
    mLabel.Text().SetAutoReduceFontSize(true);
    // Clicks on the label fall through to the row behind it.
    mLabel.setInterceptsMouseClicks(false, false);
    // At 20 high from y 10, the entry is centred in a row 40 high.
    mEntry.setBounds(100, 10, 250, 20);
    addAndMakeVisible(mLabel);
    addAndMakeVisible(mEntry);
}

void ComponentAttributeEditor::SetEntryText(const std::string& text)
{
    mEntry.setText(juce::String(text), juce::sendNotification);
}

}  // namespace Velmara::JuceVelmaraLib::Debug
