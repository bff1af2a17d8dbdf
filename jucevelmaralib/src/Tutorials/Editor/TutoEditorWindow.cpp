/*
 * Lays out the tutorial editor and keeps its step rows in line with the controller. The content
 * registers as an observer; each Refresh() retires the old rows, builds new ones from the
 * controller's steps, shows or hides the editing parts and ends with a layout pass. Button clicks
 * travel the other way, into the controller. The window creates the controller before the content
 * and tears them down in reverse, because the content holds a plain reference to the controller.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorWindow.h"

#include "jucevelmaralib/src/Tutorials/Editor/EditorButtons.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorToolbar.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoStepEditor.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoStepItem.h"

namespace Velmara::JuceVelmaraLib::TutoEditor {

namespace {

constexpr juce::uint32 kContentBackground = 0xFF1B1B20;
constexpr juce::uint32 kGreen = 0xFF008000;
constexpr juce::uint32 kDarkBlue = 0xFF00008B;
constexpr int kRowHeight = 35;

}  // namespace

// The toolbar receives *this before the buttons, the list and the viewport are constructed, so its
// constructor must not touch them.
ContentWindow::ContentWindow(TutoEditorController& controller, ITutoZoneOverlay* overlay)
    : mController(controller),
      mToolbar(std::make_unique<TutoEditorToolbar>(controller, *this)),
      mStepEditor(std::make_unique<TutoStepEditor>(controller, overlay))
{
    SetButtonColour(mNewStep, kGreen);
    SetButtonColour(mMoveUp, kDarkBlue);
    SetButtonColour(mMoveDown, kDarkBlue);
    for (juce::TextButton* button : {&mNewStep, &mMoveUp, &mMoveDown}) {
        button->setLookAndFeel(&mLook);
        button->addListener(this);
        addChildComponent(*button);
    }
    // False keeps ownership here: the list is a member, so the viewport must not delete it.
    mStepViewport.setViewedComponent(&mStepList, false);
    mStepViewport.setScrollBarThickness(5);
    addAndMakeVisible(*mToolbar);
    addChildComponent(*mStepEditor);
    addAndMakeVisible(mStepViewport);
    mController.AddObserver(this);
}

ContentWindow::~ContentWindow()
{
    for (juce::TextButton* button : {&mNewStep, &mMoveUp, &mMoveDown})
        button->setLookAndFeel(nullptr);
    // A message still queued by RetireRows() then finds null instead of a destroyed object.
    masterReference.clear();
}

void ContentWindow::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(kContentBackground));
}

void ContentWindow::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    mRowCount = static_cast<int>(mController.GetSteps().size());
    mToolbar->setBounds(0, 0, w / 3, 30);
    mStepViewport.setBounds(0, 30, w / 3 - 20, h - 60);
    mStepList.setBounds(0, 30, w / 3 - 40, mRowCount * kRowHeight);
    // Rows start at 20 and end at the list's right edge: with w = 900 the viewport is 280 wide,
    // the list 260 and a row 240.
    for (std::size_t i = 0; i < mRows.size(); ++i)
        mRows[i]->setBounds(20, static_cast<int>(i) * kRowHeight, w / 3 - 60, kRowHeight);
    const int before = mMoveUp.getWidth();
    mNewStep.setBounds(20, h - 30, w / 9 - 20, 30);
    mMoveUp.setBounds(before + 20, h - 30, w / 9 - 20, 30);
    mMoveDown.setBounds(2 * before + 20, h - 30, w / 9 - 20, 30);
    mStepEditor->setBounds(w / 3, 0, 2 * w / 3, h);
}

void ContentWindow::buttonClicked(juce::Button* button)
{
    if (button == &mNewStep) {
        mController.AddStep();
        Refresh();
    } else if (button == &mMoveUp) {
        mController.MoveCurrentStepUp();
    } else if (button == &mMoveDown) {
        mController.MoveCurrentStepDown();
    }
}

void ContentWindow::Refresh()
{
    // The order matters: the old rows leave the list before new ones enter it, and resized() comes
    // last because new rows have no bounds until then.
    RetireRows();
    RebuildRows();
    ShowEditingPanels(mController.IsLoaded());
    mToolbar->setVisible(true);
    resized();
}

void ContentWindow::ShowEditingPanels(bool shown)
{
    // The element type is spelled out because the pointers have different types and none could be
    // deduced.
    for (juce::Component* part :
         std::initializer_list<juce::Component*>{mStepEditor.get(), &mNewStep, &mMoveUp, &mMoveDown})
        part->setVisible(shown);
}

void ContentWindow::RetireRows()
{
    for (std::unique_ptr<TutoStepItem>& row : mRows) {
        mStepList.removeChildComponent(row.get());
        mRetired.push_back(std::move(row));
    }
    mRows.clear();
    // With several refreshes before the message runs, the first message empties mRetired and the
    // later ones find nothing to do.
    juce::MessageManager::callAsync([self = juce::WeakReference<ContentWindow>(this)] {
        if (self != nullptr)
            self->mRetired.clear();
    });
}

void ContentWindow::RebuildRows()
{
    const StepController* current = mController.GetCurrentStep();
    int position = 1;
    for (const StepController& step : mController.GetSteps()) {
        // Steps are matched by id, not by address or position; without a current step no row is
        // selected.
        const bool selected = current != nullptr && step.id == current->id;
        auto row = std::make_unique<TutoStepItem>(mController, position++, step.title, step.id, selected);
        mStepList.addAndMakeVisible(*row);
        mRows.push_back(std::move(row));
    }
}

TutoEditorWindow::TutoEditorWindow(const juce::String& title,
                                   std::unique_ptr<TutoEditorController> controller,
                                   ITutoZoneOverlay* overlay)
    : juce::DocumentWindow(title, juce::Colour::fromRGB(240, 240, 240), juce::DocumentWindow::allButtons),
      mController(std::move(controller)),
      mContent(std::make_unique<ContentWindow>(*mController, overlay))
{
    // Non-owned, since mContent deletes the content; false keeps the window from resizing to fit
    // it.
    setContentNonOwned(mContent.get(), false);
    setResizable(true, true);
    setUsingNativeTitleBar(true);
}

TutoEditorWindow::~TutoEditorWindow()
{
    // The window lets go of the content before it is deleted, and the controller outlives the
    // content that refers to it.
    clearContentComponent();
    mContent.reset();
    mController.reset();
}

// Without a close action the press does nothing and the window stays open.
void TutoEditorWindow::closeButtonPressed()
{
    // A copy: the action may delete this window, and with it the member.
    if (const std::function<void()> action = mCloseAction)
        action();
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
