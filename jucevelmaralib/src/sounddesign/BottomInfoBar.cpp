/*
 * Shows the controller's status on a coloured bar and drives it from a timer. A progress request
 * lays out the message and the cancel button, resets the fade and starts the timer; each tick then
 * copies the status, acts on the task state and repaints. The layout, the painting and the ticks
 * all ask the controller for its state, so the bar keeps no task state of its own. Once a finished
 * task has been handed over, later ticks fade the bar until the timer stops.
 */
#include "jucevelmaralib/src/sounddesign/BottomInfoBar.h"

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/sounddesign/BottomBarGeometry.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include <array>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {
// Indexed by the number of the message kind, as Tick casts the kind to int; the order must follow
// that enumeration.
constexpr std::array<std::uint32_t, 5> kKindColours = {0xFFFF0000, 0xFF008000, 0xFFFF8C00, 0xFF0000FF,
                                                       0xFFDAA520};
constexpr int kHelpKind = 4;
}  // namespace

BottomInfoBar::BottomInfoBar(SoundDesignerModeController& controller)
    : mController(controller), mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{
    mLabel.setText("Please select a Pack and press Validate", juce::dontSendNotification);
    mLabel.setJustificationType(juce::Justification::centred);
    mLabel.setFont(juce::Font(20.0f, juce::Font::plain));
    mCancelButton.setColour(juce::TextButton::buttonColourId, juce::Colour(0xFF03BCFA));
    mCancelButton.setColour(juce::TextButton::buttonOnColourId, juce::Colour(0xFF03BCFA));
    mCancelButton.setColour(juce::TextButton::textColourOnId, juce::Colour(0xFFFFFFFF));
    mCancelButton.setLookAndFeel(&mLookAndFeel);
    mCancelButton.addListener(this);
    addAndMakeVisible(mLabel);
    // Added without being shown: the button appears only when task progress is asked for.
    addChildComponent(mCancelButton);
    mController.SetTaskProgressDisplay([this] { ShowTaskProgress(); });
}

BottomInfoBar::~BottomInfoBar()
{
    // The callback captures this, so it must be gone before the bar is.
    mController.SetTaskProgressDisplay({});
    // JUCE wants a look-and-feel to be released by its components before it is destroyed.
    mCancelButton.setLookAndFeel(nullptr);
}

void BottomInfoBar::SetMessage(juce::Colour colour, const std::string& text)
{
    mLabel.setText(juce::String::fromUTF8(text.c_str()), juce::dontSendNotification);
    mMessageColour = colour;
}

void BottomInfoBar::SetMessageByKind(int kind, const std::string& text)
{
    if (kind < 0 || kind >= static_cast<int>(kKindColours.size()))
        return;
    SetMessage(juce::Colour(kKindColours[static_cast<std::size_t>(kind)]), text);
}

void BottomInfoBar::ShowTaskProgress()
{
    if (!juce::MessageManager::getInstance()->isThisTheMessageThread()) {
        // The posted call runs this method again from the top, this time on the message thread,
        // where components may be changed.
        juce::MessageManager::callAsync([bar = mSelf] {
            if (bar != nullptr)
                bar->ShowTaskProgress();
        });
        return;
    }
    mCancelButton.setVisible(true);
    const int messageWidth = BottomBar::MessageWidthWhileRunning(getWidth());
    mLabel.setBounds(0, 0, messageWidth, getHeight());
    mCancelButton.setBounds(messageWidth, 0, getWidth() - messageWidth, getHeight());
    // Undoes the fade of the previous task, so that the next message starts in its full colour.
    mFade = 0.0f;
    mTimer->Start(kTimerIntervalMs);
}

void BottomInfoBar::ShowHelp(const std::string& text)
{
    // Both are saved before SetMessageByKind overwrites them with the help text and its colour.
    mSavedColour = mMessageColour;
    mSavedText = mLabel.getText();
    SetMessageByKind(kHelpKind, text);
    mShowsHelp = true;
    repaint();
}

void BottomInfoBar::HideHelp()
{
    mShowsHelp = false;
    SetMessage(mSavedColour, mSavedText.toStdString());
    repaint();
}

bool BottomInfoBar::IsRunning() const
{
    return mController.GetTaskState() == TaskState::Running;
}

void BottomInfoBar::resized()
{
    if (!IsRunning()) {
        mLabel.setBounds(getLocalBounds());
        return;
    }
    const int messageWidth = BottomBar::MessageWidthWhileRunning(getWidth());
    mLabel.setBounds(0, 0, messageWidth, getHeight());
    mCancelButton.setBounds(messageWidth, 0, getWidth() - messageWidth, getHeight());
}

void BottomInfoBar::paint(juce::Graphics& g)
{
    if (IsRunning()) {
        g.fillAll(juce::Colour(0xFF000000));
        g.setColour(mProgressColour);
        // The label is a child and is painted after this, so the message stays readable over the
        // progress colour.
        g.fillRect(0, 0, BottomBar::ProgressWidth(mController.GetProgress(), getWidth()), getHeight());
        return;
    }
    // After a task the fade stays at 1 and a black overlay would hide any colour. Help therefore
    // swaps the overlay to goldenrod, and hiding it brings the black back.
    const juce::Colour overlay =
        juce::Colour(mShowsHelp ? 0xFFDAA520 : 0xFF000000).withAlpha(BottomBar::FadeAlpha(mFade));
    g.fillAll(mMessageColour.overlaidWith(overlay));
}

void BottomInfoBar::Tick()
{
    const StatusMessage status = mController.GetStatusMessage();
    SetMessageByKind(static_cast<int>(status.kind), status.text);
    switch (mController.GetTaskState()) {
        case TaskState::Running:
            break;
        case TaskState::Finished:
            // This takes the task out of the Finished state, so the next tick no longer comes here
            // and the observers are told once.
            mController.CompleteFinishedTask();
            break;
        default:
            FadeOut();
            break;
    }
    repaint();
}

void BottomInfoBar::FadeOut()
{
    mCancelButton.setVisible(false);
    // Gives the message the space that the cancel button had.
    mLabel.setBounds(getLocalBounds());
    const BottomBar::FadeStep step = BottomBar::NextFade(mFade);
    mFade = step.fade;
    if (step.stop)
        mTimer->Stop();
}

void BottomInfoBar::buttonClicked(juce::Button* button)
{
    if (button == &mCancelButton)
        mController.RequestCancel();
}

bool BottomInfoBar::IsTimerRunning() const
{
    return mTimer->IsRunning();
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
