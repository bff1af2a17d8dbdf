#pragma once

#include "jucevelmaralib/src/sounddesign/SDLookAndFeel.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class SoundDesignerModeController;

// The page background of the tool tabs.
inline const juce::Colour kToolTabBackground{0xFF27272D};
inline const juce::Colour kToolButtonGrey{0xFF47464D};

// A button of a tool tab: the colour, white text, the tab's look, the tab listening.
void StyleToolButton(juce::TextButton& button, SDLookAndFeel& look, juce::Button::Listener& listener,
                     juce::Colour colour = kToolButtonGrey);

// The first path chosen, nothing when the chooser was cancelled or gave an empty path.
std::optional<std::string> ChooseOne(IFileChooserPresenter& chooser, const FileChooserRequest& request);
// A request starting in the working directory.
FileChooserRequest InWorkingDirectory(FileChooserRequest::Mode mode, const std::string& title);

// Runs the operation as the controller's task, on its worker.
void StartTask(SoundDesignerModeController& controller, std::function<void()> operation);

// The folder row of the Export and Reco tabs: a centred label and "Select Folder", which chooses
// a folder, shows it after the prefix and stores it as the export folder.
class ExportFolderRow {
public:
    ExportFolderRow(SoundDesignerModeController& controller, const juce::String& labelPrefix,
                    juce::String choicePrefix);
    void AddTo(juce::Component& page, SDLookAndFeel& look, juce::Button::Listener& listener);
    // Left half the label, right half the button, 1/32 of the page high.
    void Layout(int width, int height);
    bool Owns(const juce::Button* button) const { return button == &mButton; }
    void SelectFolder(IFileChooserPresenter& chooser);

    juce::Label& GetLabel() { return mLabel; }
    juce::TextButton& GetButton() { return mButton; }

private:
    SoundDesignerModeController& mController;
    juce::String mChoicePrefix;
    juce::Label mLabel;
    juce::TextButton mButton{"Select Folder"};
};

// A tool tab of styled buttons under the folder row: the row's "Select Folder" is handled here,
// every other button of the page goes to OnButton with its index.
class ToolButtonPage : public juce::Component, public juce::Button::Listener {
public:
    ~ToolButtonPage() override;

    void SetFileChooserPresenter(std::unique_ptr<IFileChooserPresenter> presenter);
    // The button with that text; throws std::out_of_range for another.
    juce::TextButton& GetButton(const juce::String& text);
    juce::Label& GetFolderLabel() { return mFolder.GetLabel(); }

    void paint(juce::Graphics& g) override;
    void buttonClicked(juce::Button* button) override;

protected:
    ToolButtonPage(SoundDesignerModeController& controller, const juce::String& labelPrefix,
                   juce::String choicePrefix);
    // A styled button, shown or only keeping its place.
    juce::TextButton& AddButton(const char* text, bool visible);
    virtual void OnButton(size_t index) = 0;
    void LayoutFolderRow() { mFolder.Layout(getWidth(), getHeight()); }
    juce::TextButton& Button(size_t index) { return *mButtons[index]; }
    size_t ButtonCount() const { return mButtons.size(); }
    IFileChooserPresenter& Chooser() { return *mChooser; }
    SDLookAndFeel& Look() { return mLookAndFeel; }

    SoundDesignerModeController& mController;

private:
    SDLookAndFeel mLookAndFeel;
    std::vector<std::unique_ptr<juce::TextButton>> mButtons;
    ExportFolderRow mFolder;
    std::unique_ptr<IFileChooserPresenter> mChooser;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
