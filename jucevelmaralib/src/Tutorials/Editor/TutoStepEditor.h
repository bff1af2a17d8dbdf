#pragma once

#include "jucevelmaralib/src/Tutorials/Editor/TELookAndFeel.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorController.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::TutoEditor {

class ITutoZoneOverlay;
class SubstepComponent;

// The right-hand panel of the editor: the current step's title and preload preset (with why the
// last save of the current state as that preset failed, in red under its button), its text
// blocks (one SubstepComponent each), up to six signal targets with their slots, the switches of
// the edit modes ("Component Selection", "Zones Editor", the rows' "Select Component") and the
// spell check of the texts.
class TutoStepEditor : public juce::Component,
                       public juce::Button::Listener,
                       public juce::TextEditor::Listener,
                       public juce::ComboBox::Listener,
                       public TutoCompObserver {
public:
    static constexpr int kSignalRows = 6;

    // The overlay (may be null) is the one whose zones "Zones Editor" stores in the step.
    TutoStepEditor(TutoEditorController& controller, ITutoZoneOverlay* overlay);
    ~TutoStepEditor() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void comboBoxChanged(juce::ComboBox* box) override;
    void textEditorTextChanged(juce::TextEditor& editor) override;
    void Refresh() override;

    // A step title may hold letters, digits and "._- (){}[]&'" only.
    static bool IsAllowedTitle(const std::string& title);

    juce::TextEditor& GetTitleEditor() { return mTitleEditor; }
    juce::Label& GetTitleLabel() { return mTitleLabel; }
    juce::Label& GetPresetLabel() { return mPresetLabel; }
    juce::TextButton& GetAddTextButton() { return mAddText; }
    juce::TextButton& GetCheckSpellButton() { return mCheckSpell; }
    juce::TextButton& GetSavePresetButton() { return mSavePreset; }
    juce::Label& GetSavePresetError() { return mSavePresetError; }
    juce::ToggleButton& GetComponentSelectionButton() { return mComponentSelection; }
    juce::ToggleButton& GetZonesEditorButton() { return mZonesEditor; }
    juce::ToggleButton& GetSignalButton(int row) { return *mSignalButtons[static_cast<std::size_t>(row)]; }
    juce::ComboBox& GetSignalBox(int row) { return *mSignalBoxes[static_cast<std::size_t>(row)]; }
    const std::vector<std::unique_ptr<SubstepComponent>>& GetBodyRows() const { return mBodyRows; }
    const std::vector<std::unique_ptr<juce::Label>>& GetWarningLines() const { return mWarningLines; }

private:
    void RebuildBodyRows();
    void RefreshSignalRows();
    void SelectSignalRow(int row);
    void ToggleComponentSelection();
    void ToggleZonesEditor();
    void EndZoneEditing();
    void CheckSpell();
    void SavePreset();
    void SetSignalButtonsOff();
    void LayOutTop(int w);
    int LayOutBody(int w, int h);
    void LayOutBottom(int w, int h, int bodyBottom);

    TELookAndFeel mLook;
    TutoEditorController& mController;
    ITutoZoneOverlay* mOverlay = nullptr;
    juce::Label mTitleLabel{{}, "Step Title "};
    juce::TextEditor mTitleEditor;
    juce::Label mPresetLabel;
    juce::TextButton mSavePreset{"Save current state as preloaded preset"};
    juce::Label mSavePresetError;
    juce::Component mBodyList;
    juce::Viewport mBodyViewport;
    juce::TextButton mAddText{"Add Text"};
    juce::Component mWarningList;
    juce::Viewport mWarningViewport;
    juce::Label mWarningsLabel{{}, "Spell warnings:"};
    juce::ToggleButton mComponentSelection{"Component Selection"};
    juce::ToggleButton mZonesEditor{"Zones Editor"};
    juce::TextButton mCheckSpell{"Check Spell"};
    std::array<std::unique_ptr<juce::ToggleButton>, kSignalRows> mSignalButtons;
    std::array<std::unique_ptr<juce::ComboBox>, kSignalRows> mSignalBoxes;
    std::vector<std::unique_ptr<SubstepComponent>> mBodyRows;
    std::vector<std::unique_ptr<SubstepComponent>> mRetiredRows;
    std::vector<std::unique_ptr<juce::Label>> mWarningLines;
    int mBottomButtonWidth = 0;
    juce::WeakReference<TutoStepEditor>::Master masterReference;
    friend class juce::WeakReference<TutoStepEditor>;
};

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
