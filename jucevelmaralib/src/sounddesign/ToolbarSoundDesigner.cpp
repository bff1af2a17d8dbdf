/*
 * Connects the pack selector and the validate button to the controller. A press on the selector
 * refills its list before it opens, so the names are current; the choice comes back through
 * comboBoxChanged, which loads the pack. Validation runs as a controller task, and both ways to
 * start it check for the validation tab first.
 */
#include "jucevelmaralib/src/sounddesign/ToolbarSoundDesigner.h"

#include "jucevelmaralib/src/sounddesign/SoundDesignHandlers.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

void ComboBoxSoundDesigner::RefreshPackItems()
{
    // Silent, so emptying the list does not reach comboBoxChanged and load a pack.
    clear(juce::dontSendNotification);
    const std::vector<std::string> names = mController.GetPackNames();
    // Ids are i + 1 because JUCE keeps 0 for no selection. Names {"A", "", "C"} give ids 1 and 3,
    // then 4 for the full list and 5 for the selection.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty())
            addItem(juce::String::fromUTF8(names[i].c_str()), static_cast<int>(i) + 1);
    addSeparator();
    const int count = static_cast<int>(names.size());
    addItem("Full Result List", count + 1);
    addItem("From Selection", count + 2);
}

void ComboBoxSoundDesigner::mouseDown(const juce::MouseEvent&)
{
    RunHandler(mController, [this] {
        RefreshPackItems();
        showPopup();
    });
}

ToolbarSoundDesigner::ToolbarSoundDesigner(SoundDesignerModeController& controller)
    : mController(controller), mPackSelector(controller)
{
    mPackSelector.setTextWhenNothingSelected("Select Bank");
    mPackSelector.setJustificationType(juce::Justification::centred);
    mValidateButton.setColour(juce::TextButton::buttonColourId, juce::Colour(0xFF008000));
    mValidateButton.setColour(juce::TextButton::buttonOnColourId, juce::Colour(0xFF0000FF));
    mValidateButton.setColour(juce::TextButton::textColourOffId, juce::Colour(0xFFFFFFFF));
    mValidateButton.setLookAndFeel(&mLookAndFeel);
    mValidateButton.addListener(this);
    mPackSelector.addListener(this);
    addAndMakeVisible(mValidateButton);
    addAndMakeVisible(mPackSelector);
}

ToolbarSoundDesigner::~ToolbarSoundDesigner()
{
    // The look is a member too and must not be in use when it is destroyed.
    mValidateButton.setLookAndFeel(nullptr);
}

void ToolbarSoundDesigner::resized()
{
    const int half = getWidth() / 2;
    mPackSelector.setBounds(0, 0, half, getHeight());
    mValidateButton.setBounds(half, 0, half, getHeight());
}

void ToolbarSoundDesigner::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::transparentBlack);
}

void ToolbarSoundDesigner::buttonClicked(juce::Button* button)
{
    if (button == &mValidateButton && mController.GetCurrentTab() == kValidationTab)
        ValidateOnTheWorker();
}

void ToolbarSoundDesigner::comboBoxChanged(juce::ComboBox* box)
{
    if (box != &mPackSelector)
        return;
    RunHandler(mController, [this] {
        mController.LoadPack(mPackSelector.getText().toStdString());
        if (mController.GetCurrentTab() == kValidationTab)
            ValidateOnTheWorker();
    });
}

void ToolbarSoundDesigner::ValidateOnTheWorker()
{
    // The lambda holds this, so the toolbar has to outlive the task.
    mController.RunTask([this] { mController.ValidatePack(); }, true);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
