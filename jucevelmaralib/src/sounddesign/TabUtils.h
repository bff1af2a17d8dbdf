/*
 * Declares a tool page whose controls are its only working state: text and selections are read
 * when the user acts, and results are left to the controller. Construction has a fixed order, as
 * the controller reference must exist before the type-ahead field built from it, and the
 * look-and-feel before the buttons that point to it. The private methods fall into three groups:
 * building once from the constructor, reacting to clicks and box changes, and placing controls
 * through a shared grid.
 */
#pragma once

#include "jucevelmaralib/src/sounddesign/SDLookAndFeel.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"
#include "jucevelmaralib/src/sounddesign/TypeaheadEditor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The "Utilities" tab: the batch edits of the chosen pack (name affixes and case, instrument id,
// multi presets, macros, effects and variations), the parameter filter and setter with its
// type-ahead field, and the designer filter. Each control hands the values it reads at the click
// to a controller operation, mostly as a task on the worker; results show in the bottom bar and
// the browser's result list. Message thread only.
class TabUtils : public juce::Component,
                 public juce::Button::Listener,
                 public juce::ComboBox::Listener,
                 public ObserverSoundDesigner {
public:
    // Registers the page as an observer of the controller, which outlives it.
    explicit TabUtils(SoundDesignerModeController& controller);
    // Detaches the buttons from the look-and-feel before the members are destroyed.
    ~TabUtils() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void comboBoxChanged(juce::ComboBox* box) override;
    // Refills the base preset box with the pack's presets.
    void OnMessageChanged() override;
    // Empty because no control here changes state when a task ends.
    void OnTaskFinished(const int&) override {}

    // The accessors return the live controls, so changing one through them acts on the page
    // itself; the references are valid only as long as the page.
    juce::TextEditor& GetAffixField() { return mAffixField; }
    juce::ComboBox& GetPositionBox() { return mPositionBox; }
    juce::ComboBox& GetActionBox() { return mActionBox; }
    juce::TextButton& GetAffixButton() { return mAffixButton; }
    juce::TextButton& GetCaseButton() { return mCaseButton; }
    juce::TextButton& GetCheckButton() { return mCheckButton; }
    TypeaheadEditor& GetParameterField() { return mParameterField; }
    juce::ComboBox& GetOperatorBox() { return mOperatorBox; }
    juce::TextEditor& GetValueField() { return mValueField; }
    juce::TextButton& GetGetSetButton() { return mGetSetButton; }
    juce::TextButton& GetResetListButton() { return mResetListButton; }
    juce::ComboBox& GetInstrumentBox() { return mInstrumentBox; }
    juce::TextButton& GetInstrumentButton() { return mInstrumentButton; }
    juce::TextButton& GetMultiButton() { return mMultiButton; }
    // Index 0 is the "All" button and 1 to 4 are the single macros; the index is not checked, so
    // it must be below 5.
    juce::TextButton& GetResetMacroButton(size_t index) { return mResetMacroButtons[index]; }
    juce::TextButton& GetRenameMacroButton(size_t index) { return mRenameMacroButtons[index]; }
    juce::TextButton& GetReformatButton() { return mReformatButton; }
    juce::ComboBox& GetBasePresetBox() { return mBasePresetBox; }
    juce::TextButton& GetDuplicateButton() { return mDuplicateButton; }
    juce::ComboBox& GetVariationBox() { return mVariationBox; }
    juce::TextButton& GetVariationButton() { return mVariationButton; }
    juce::ComboBox& GetDesignersBox() { return mDesignersBox; }

private:
    // Called once, from the constructor: a second call would add the box items again under ids
    // already in use.
    void Build();
    void BuildChoices();
    void StyleButtons();
    void ShowCommonControls();
    void BuildEffectsRows();
    void FillInstruments();
    void FillDesigners();
    void FillBasePresets();
    void Style(juce::TextButton& button, juce::Colour colour);
    // Makes the control a visible child without passing ownership; it remains a member of the
    // page.
    void Show(juce::Component& control) { addAndMakeVisible(control); }
    void Check();
    void ResetResultList();
    void GetOrSet();
    void Filter(const std::string& operatorText);
    void HandleMacroButton(juce::Button* button);
    void FollowOperator();
    // The flag true sends the operation to the worker, while HandleMacroButton() calls RunTask()
    // with false for resets. An operation must carry its values with it and not reach back into
    // the controls.
    void Start(std::function<void()> operation) { mController.RunTask(operation, true); }
    // Defined in the source file; a declaration is enough here because the layout methods take it
    // by reference.
    struct Grid;
    void LayoutEditRows(const Grid& grid);
    void LayoutParameterRows(const Grid& grid);

    // Declared before the buttons, so it is destroyed after them.
    SDLookAndFeel mLookAndFeel;
    SoundDesignerModeController& mController;
    // Opaque, so paint() covers the whole page before drawing the line.
    juce::Colour mBackground{0xFF27272D};
    int mLineThickness = 2;

    juce::Label mAffixLabel{{}, "Add/Remove affix"};
    juce::TextEditor mAffixField;
    juce::ComboBox mPositionBox;
    juce::ComboBox mActionBox;
    juce::TextButton mAffixButton{"OK"};
    juce::Label mFormatLabel{{}, "Format Name"};
    juce::TextButton mCaseButton{"AAA -> Aaa"};
    juce::TextButton mCheckButton{"Check"};
    juce::Label mParameterLabel{{}, "Get/Set Parameter"};
    // Has no default initializer because the constructor must hand it the controller.
    TypeaheadEditor mParameterField;
    juce::ComboBox mOperatorBox;
    juce::TextEditor mValueField;
    // The starting text fits the preselected "=="; FollowOperator() switches it between "GET" and
    // "SET".
    juce::TextButton mGetSetButton{"GET"};
    juce::TextButton mResetListButton{"Reset RL"};
    juce::Label mInstrumentLabel{{}, "Set Instrument ID"};
    juce::ComboBox mInstrumentBox;
    juce::TextButton mInstrumentButton{"SET"};
    juce::TextButton mMultiButton{"Convert To Multi"};
    juce::Label mResetMacrosLabel{{}, "Reset Macros"};
    // Texts are assigned in StyleButtons(), and a button's position here gives the macro it works
    // on.
    std::array<juce::TextButton, 5> mResetMacroButtons;
    juce::Label mRenameMacrosLabel{{}, "Rename Macros"};
    std::array<juce::TextButton, 5> mRenameMacroButtons;
    juce::TextButton mReformatButton{"Reformat All"};
    juce::Label mEffectsLabel{{}, "Soundbay FXs"};
    // Refilled on each message change, unlike the other boxes, which are filled during
    // construction.
    juce::ComboBox mBasePresetBox;
    juce::TextButton mDuplicateButton{"Duplicate"};
    juce::Label mVariationLabel{{}, "Target variation : "};
    juce::ComboBox mVariationBox;
    juce::TextButton mVariationButton{"Convert to variation"};
    juce::Label mDesignersLabel{{}, "Designers"};
    juce::ComboBox mDesignersBox;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
