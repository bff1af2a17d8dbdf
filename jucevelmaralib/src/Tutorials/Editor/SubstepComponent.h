#pragma once

#include "jucevelmaralib/src/Tutorials/Editor/TELookAndFeel.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorController.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Velmara::JuceVelmaraLib::TutoEditor {

// One text block of the step being edited: its text, its style (the item ids are the style
// indices 1 to 10, "header" to "above-header") and "Remove". Every change goes at once into the
// controller's current step; without a loaded tutorial and a current step nothing changes.
// "Remove" erases the block, then the removal callback runs and the observed components are rebuilt.
class SubstepComponent : public juce::Component,
                         public juce::Button::Listener,
                         public juce::TextEditor::Listener,
                         public juce::ComboBox::Listener,
                         public TutoCompObserver {
public:
    SubstepComponent(int index, TutoEditorController& controller);
    ~SubstepComponent() override;

    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void textEditorTextChanged(juce::TextEditor& editor) override;
    void comboBoxChanged(juce::ComboBox* box) override;
    void Refresh() override {}

    juce::TextEditor& GetTextEditor() { return mText; }
    juce::ComboBox& GetStyleBox() { return mStyle; }
    juce::TextButton& GetRemoveButton() { return mRemove; }
    // Runs after "Remove" erased the block (the step editor rebuilds its rows).
    void SetOnRemoved(std::function<void()> removed) { mOnRemoved = std::move(removed); }

private:
    // The body item this row edits, or null.
    TutoBodyItem* FindItem();

    TELookAndFeel mLook;
    int mIndex = 0;
    juce::TextEditor mText;
    juce::ComboBox mStyle;
    juce::TextButton mRemove{"Remove"};
    TutoEditorController& mController;
    std::function<void()> mOnRemoved;
};

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
