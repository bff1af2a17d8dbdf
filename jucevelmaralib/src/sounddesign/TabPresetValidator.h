#pragma once

#include "jucevelmaralib/src/sounddesign/SDLookAndFeel.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class IFileChooserPresenter;
}

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class BottomInfoBar;
class GroupPresetToValidate;

// The groups of one result set, one per issue code, stacked in code order; owns them.
class PresetValidatorContainer : public juce::Component {
public:
    void AddGroup(std::unique_ptr<GroupPresetToValidate> group);
    void DeleteGroups();
    const std::vector<std::unique_ptr<GroupPresetToValidate>>& GetGroups() const { return mGroups; }
    // Stacks the groups from the top at the width; answers their total height.
    int StackGroups(int width);

private:
    std::vector<std::unique_ptr<GroupPresetToValidate>> mGroups;
};

// The "Validation" tab: after each task that ends while it is shown, the controller's errors and
// warnings, each in its titled frame ("Errors ", "Warnings "), grouped by issue code; side by side
// when the tab is at least half as wide as the main display, else stacked; a section without
// issues is hidden and the other takes the whole tab. One row is selected in the whole tab; a
// double-click loads the row's preset through the browser. "Export" writes both sets as CSV to a
// file the user chooses. Message thread only; registers itself as an observer of the controller.
class TabPresetValidator : public juce::Component,
                           public juce::Button::Listener,
                           public ObserverSoundDesigner {
public:
    TabPresetValidator(SoundDesignerModeController& controller, int width, int height);
    ~TabPresetValidator() override;

    void OnMessageChanged() override {}
    // Rebuilds the sections from the controller's result sets when tab 0 is shown.
    void OnTaskFinished(const int& currentTab) override;

    void resized() override;
    void paint(juce::Graphics& g) override;
    void buttonClicked(juce::Button* button) override;

    void DeselectOtherGroups(const GroupPresetToValidate& keep);
    // Asks the preset manager's loader for the file, as the browser does.
    void LoadPresetInBrowser(const std::string& path);
    // Chooses a file (cancel: nothing) and writes the results there atomically.
    void ExportResults();
    // Replaces the file chooser (tests).
    void SetFileChooserPresenter(std::unique_ptr<IFileChooserPresenter> presenter);
    // The bar that shows the fix help (not owned; may be null).
    void SetInfoBar(BottomInfoBar* bar) { mInfoBar = bar; }
    BottomInfoBar* GetInfoBar() const { return mInfoBar; }
    SoundDesignerModeController& GetController() { return mController; }
    // Posts the fix of the issues (one: the automatic fix and save of the first) to the message
    // loop, so that the rebuild it causes comes after the click that asked for it.
    void FixLater(std::vector<ValidationIssue> issues, bool one);

    const PresetValidatorContainer& GetErrors() const { return mErrorsContainer; }
    const PresetValidatorContainer& GetWarnings() const { return mWarningsContainer; }
    const juce::GroupComponent& GetErrorsFrame() const { return mErrorsFrame; }
    const juce::GroupComponent& GetWarningsFrame() const { return mWarningsFrame; }
    juce::TextButton& GetExportButton() { return mExportButton; }

private:
    void FillContainer(PresetValidatorContainer& container, const ValidationResults& results);
    void LayoutSection(juce::GroupComponent& frame, juce::Viewport& viewport,
                       PresetValidatorContainer& container, bool errors, bool otherEmpty, bool wide);
    bool IsWide() const;
    void RunFixes(std::vector<ValidationIssue>& issues, bool one);

    SDLookAndFeel mLookAndFeel;
    juce::GroupComponent mWarningsFrame{"Warnings", "Warnings "};
    juce::GroupComponent mErrorsFrame{"Errors", "Errors "};
    juce::Viewport mWarningsViewport;
    juce::Viewport mErrorsViewport;
    PresetValidatorContainer mWarningsContainer;
    PresetValidatorContainer mErrorsContainer;
    juce::TextButton mExportButton{"Export"};
    SoundDesignerModeController& mController;
    juce::Colour mBackground{0xFF27272D};
    std::unique_ptr<IFileChooserPresenter> mChooser;
    BottomInfoBar* mInfoBar = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
