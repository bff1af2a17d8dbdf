#pragma once

#include "jucevelmaralib/src/Tutorials/Editor/TELookAndFeel.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorController.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib::TutoEditor {

class ITutoZoneOverlay;
class TutoEditorToolbar;
class TutoStepEditor;
class TutoStepItem;

// The editor's content: the toolbar at the top left, the step list below it with "New Step",
// "Move Up" and "Move Down", and the step editor on the right two thirds. It rebuilds the rows
// on every Refresh; the editing parts show only while a tutorial is loaded.
class ContentWindow : public juce::Component, public juce::Button::Listener, public TutoCompObserver {
public:
    // The overlay (may be null) is the one the controller edits the zones on.
    ContentWindow(TutoEditorController& controller, ITutoZoneOverlay* overlay);
    ~ContentWindow() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void Refresh() override;
    // Shows or hides the step editor and the three step buttons (the toolbar's prompts hide them).
    void ShowEditingPanels(bool shown);

    TutoEditorToolbar& GetToolbar() { return *mToolbar; }
    TutoStepEditor& GetStepEditor() { return *mStepEditor; }
    const std::vector<std::unique_ptr<TutoStepItem>>& GetRows() const { return mRows; }
    juce::Component& GetStepList() { return mStepList; }
    juce::TextButton& GetNewStepButton() { return mNewStep; }
    juce::TextButton& GetMoveUpButton() { return mMoveUp; }
    juce::TextButton& GetMoveDownButton() { return mMoveDown; }

private:
    void RebuildRows();
    // Rows removed while one of them may still be in its click handler go on the next message.
    void RetireRows();

    TELookAndFeel mLook;
    TutoEditorController& mController;
    std::unique_ptr<TutoEditorToolbar> mToolbar;
    std::unique_ptr<TutoStepEditor> mStepEditor;
    juce::Component mStepList;
    juce::Viewport mStepViewport;
    juce::TextButton mNewStep{"New Step"};
    juce::TextButton mMoveUp{"Move Up"};
    juce::TextButton mMoveDown{"Move Down"};
    std::vector<std::unique_ptr<TutoStepItem>> mRows;
    std::vector<std::unique_ptr<TutoStepItem>> mRetired;
    int mRowCount = 0;
    juce::WeakReference<ContentWindow>::Master masterReference;
    friend class juce::WeakReference<ContentWindow>;
};

// The tutorial editor's window ("Tutorial Editor"): it owns the controller and the content and
// deletes the content first. Its close button runs the close action.
class TutoEditorWindow : public juce::DocumentWindow {
public:
    TutoEditorWindow(const juce::String& title, std::unique_ptr<TutoEditorController> controller,
                     ITutoZoneOverlay* overlay);
    ~TutoEditorWindow() override;

    void SetCloseAction(std::function<void()> action) { mCloseAction = std::move(action); }
    void closeButtonPressed() override;

    TutoEditorController& GetController() { return *mController; }
    ContentWindow& GetContent() { return *mContent; }

private:
    std::function<void()> mCloseAction;
    std::unique_ptr<TutoEditorController> mController;
    std::unique_ptr<ContentWindow> mContent;
};

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
