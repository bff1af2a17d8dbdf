/*
 * Edits one body item of the controller's current step through a row of widgets. The row keeps
 * only an index, and FindItem looks the item up again on each widget event, so an event without a
 * matching item changes nothing. Text and style go straight into the item without notifying
 * observers.
 */
#include "jucevelmaralib/src/Tutorials/Editor/SubstepComponent.h"

#include "jucevelmaralib/src/Tutorials/Editor/EditorButtons.h"

namespace Velmara::JuceVelmaraLib::TutoEditor {

SubstepComponent::SubstepComponent(int index, TutoEditorController& controller)
    : mIndex(index), mController(controller)
{
    mText.setMultiLine(true);
    mText.setReturnKeyStartsNewLine(true);
    mText.addListener(this);
    // Every style but the title, each under its index.
    for (int style = 1; style < kTutoTextStyleCount; ++style)
        mStyle.addItem(juce::String(std::string(JuceVelmaraLib::TutoTextStyleName(style))), style);
    // Selected silently and before the listener is added, so building the row does not overwrite
    // the item's style.
    mStyle.setSelectedId(1, juce::dontSendNotification);
    mStyle.addListener(this);
    SetButtonColour(mRemove, 0xFF8B0000);
    mRemove.setLookAndFeel(&mLook);
    mRemove.addListener(this);
    addAndMakeVisible(mText);
    addAndMakeVisible(mStyle);
    addAndMakeVisible(mRemove);
}

SubstepComponent::~SubstepComponent()
{
    mRemove.setLookAndFeel(nullptr);
}

void SubstepComponent::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    // A row of 160 x 40 gives the text 140 pixels; the style box and the button get 10 x 20 each,
    // at x 140 and 150.
    mText.setBounds(0, 0, w * 7 / 8, h);
    mStyle.setBounds(w * 7 / 8, h / 4, w / 16, h / 2);
    mRemove.setBounds(w * 15 / 16, h / 4, w / 16, h / 2);
}

TutoBodyItem* SubstepComponent::FindItem()
{
    StepController* step = mController.IsLoaded() ? mController.GetCurrentStep() : nullptr;
    if (step == nullptr || mIndex < 0 || mIndex >= static_cast<int>(step->bodyItems.size()))
        return nullptr;
    // Points into the vector, so it is valid only until blocks are added or removed.
    return &step->bodyItems[static_cast<std::size_t>(mIndex)];
}

void SubstepComponent::textEditorTextChanged(juce::TextEditor& editor)
{
    if (TutoBodyItem* item = FindItem(); item != nullptr && &editor == &mText)
        item->text = mText.getText().toStdString();
}

void SubstepComponent::comboBoxChanged(juce::ComboBox* box)
{
    if (TutoBodyItem* item = FindItem(); item != nullptr && box == &mStyle)
        item->style = static_cast<TutoTextStyle>(mStyle.getSelectedId());
}

void SubstepComponent::buttonClicked(juce::Button* button)
{
    if (button != &mRemove || FindItem() == nullptr)
        return;
    auto& items = mController.GetCurrentStep()->bodyItems;
    // Later blocks move down one place: after block 1 of three goes, the former block 2 answers to
    // index 1.
    items.erase(items.begin() + mIndex);
    if (mOnRemoved)
        mOnRemoved();
    mController.RefreshObservedComponents();
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
