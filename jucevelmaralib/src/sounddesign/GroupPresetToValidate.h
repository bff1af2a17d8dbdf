#pragma once

#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"
#include "jucevelmaralib/src/sounddesign/SDLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class GroupPresetToValidate;
class TabPresetValidator;

// The message of one issue row; a press selects the row by the modifier keys, a double-click loads
// the row's preset.
class CustomLabelListener : public juce::Label {
public:
    CustomLabelListener(GroupPresetToValidate& group, int row, std::string presetPath);

    void mouseDown(const juce::MouseEvent& event) override;
    void SetRow(int row, std::string presetPath);
    int GetRow() const { return mRow; }

private:
    GroupPresetToValidate& mGroup;
    int mRow;
    std::string mPresetPath;
};

// One row of a group: the issue's message, white, black while selected, and in a fixable group a
// "Fix" button on the right.
class LinePresetToValidate : public juce::Component, public juce::Button::Listener {
public:
    LinePresetToValidate(const ValidationIssue& issue, GroupPresetToValidate& group, int row);
    ~LinePresetToValidate() override;

    // Shows another issue of the same group.
    void SetIssue(const ValidationIssue& issue, int row);
    void SetSelected(bool selected);
    void resized() override;
    void buttonClicked(juce::Button* button) override;

    const ValidationIssue& GetIssue() const { return mIssue; }
    CustomLabelListener& GetLabel() { return mLabel; }
    juce::TextButton* GetFixButton() { return mFixButton.get(); }

private:
    SDLookAndFeel mLookAndFeel;
    ValidationIssue mIssue;
    GroupPresetToValidate& mGroup;
    CustomLabelListener mLabel;
    std::unique_ptr<juce::TextButton> mFixButton;
};

// The issues of one code: a toggle that collapses the list, the header "<type name> (<count>) " and
// a list with one row per issue. Its height comes from the issue count and the section height
// (Validator::GroupHeight). When the code can be fixed and the preset manager allows fixes, "Fix
// All" fixes every issue and each row's "Fix" its own; the fixes run after the click's handler
// (they rebuild the tab); the pointer over "Fix All" shows the code's help in the bottom bar.
// Message thread only.
class GroupPresetToValidate : public juce::Component,
                              public juce::ListBoxModel,
                              public juce::Button::Listener {
public:
    GroupPresetToValidate(int code, std::vector<ValidationIssue> issues, bool fixableKind, float width,
                          float height, TabPresetValidator& tab);
    ~GroupPresetToValidate() override;

    // Called after the group changed its height (the tab lays itself out again).
    void SetLayoutChanged(std::function<void()> callback) { mLayoutChanged = std::move(callback); }
    void ClearSelection() { mList.deselectAllRows(); }

    int getNumRows() override { return static_cast<int>(mIssues.size()); }
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;
    juce::Component* refreshComponentForRow(int row, bool selected, juce::Component* existing) override;
    void buttonClicked(juce::Button* button) override;
    void resized() override;
    void mouseEnter(const juce::MouseEvent& event) override;
    void mouseExit(const juce::MouseEvent& event) override;

    bool IsFixable() const { return mFixable; }
    // Fixes the issue (a row's "Fix") once the handler that asks has returned.
    void FixLater(const ValidationIssue& issue);

    // The row's press: selection, and on a double-click the row's preset in the browser.
    void RowPressed(int row, const std::string& presetPath, const juce::MouseEvent& event);

    const juce::Label& GetHeader() const { return mHeader; }
    juce::ListBox& GetList() { return mList; }
    juce::ToggleButton& GetToggle() { return mToggle; }
    juce::TextButton* GetFixAllButton() { return mFixAll.get(); }
    const std::vector<ValidationIssue>& GetIssues() const { return mIssues; }

private:
    void Expand();
    void Collapse();
    void CreateFixAll();
    bool IsOverFixAll(const juce::MouseEvent& event) const;

    std::function<void()> mLayoutChanged;
    SDLookAndFeel mLookAndFeel;
    TabPresetValidator& mTab;
    bool mFixable;
    std::vector<ValidationIssue> mIssues;
    juce::ListBox mList;
    int mSavedHeight = 0;
    juce::ToggleButton mToggle;
    std::unique_ptr<juce::TextButton> mFixAll;
    juce::Label mHeader;
    std::string mHelp;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
