/*
 * Builds the shared base of the tool tabs: a folder row on top, styled buttons below it and one
 * click handler for both. A page registers itself as listener on each button it adds, so a click
 * arrives in buttonClicked, which sends it either to the folder row or to OnButton with the
 * button's index. That index is the order of the AddButton calls, hidden buttons included. The
 * page's look is shared by its buttons and is detached from them before it dies.
 */
#include "jucevelmaralib/src/sounddesign/ToolTabSupport.h"

#include "jucevelmaralib/src/sounddesign/SoundDesignHandlers.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

void StyleToolButton(juce::TextButton& button, SDLookAndFeel& look, juce::Button::Listener& listener,
                     juce::Colour colour)
{
    button.setColour(juce::TextButton::buttonColourId, colour);
    button.setColour(juce::TextButton::textColourOffId, juce::Colour(0xFFFFFFFF));
    button.setLookAndFeel(&look);
    button.addListener(&listener);
}

std::optional<std::string> ChooseOne(IFileChooserPresenter& chooser, const FileChooserRequest& request)
{
    const auto chosen = chooser.Choose(request);
    // Three results count as no choice: a cancel, an empty list and an empty first path. Testing
    // in this order keeps front() from being called on an empty list.
    if (!chosen || chosen->empty() || chosen->front().empty())
        return std::nullopt;
    return chosen->front();
}

FileChooserRequest InWorkingDirectory(FileChooserRequest::Mode mode, const std::string& title)
{
    FileChooserRequest request;
    request.mode = mode;
    request.title = title;
    request.startFolder = juce::File::getCurrentWorkingDirectory().getFullPathName().toStdString();
    return request;
}

void StartTask(SoundDesignerModeController& controller, std::function<void()> operation)
{
    controller.RunTask(operation, true);
}

ExportFolderRow::ExportFolderRow(SoundDesignerModeController& controller, const juce::String& labelPrefix,
                                 juce::String choicePrefix)
    : mController(controller), mChoicePrefix(std::move(choicePrefix))
{
    mLabel.setJustificationType(juce::Justification::centred);
    // Shows the folder returned by the controller after labelPrefix; choicePrefix is kept for a
    // folder picked later.
    mLabel.setText(labelPrefix + juce::String::fromUTF8(controller.RefreshExportFolder().c_str()),
                   juce::dontSendNotification);
}

void ExportFolderRow::AddTo(juce::Component& page, SDLookAndFeel& look, juce::Button::Listener& listener)
{
    StyleToolButton(mButton, look, listener);
    page.addAndMakeVisible(mLabel);
    page.addAndMakeVisible(mButton);
}

void ExportFolderRow::Layout(int width, int height)
{
    // A page of 600 by 320 gives two halves of 300 by 10.
    mLabel.setBounds(0, 0, width / 2, height / 32);
    mButton.setBounds(width / 2, 0, width / 2, height / 32);
}

void ExportFolderRow::SelectFolder(IFileChooserPresenter& chooser)
{
    const auto folder =
        ChooseOne(chooser, InWorkingDirectory(FileChooserRequest::Mode::folder, "Choose a directory..."));
    // A cancel leaves both the label and the stored folder as they were.
    if (!folder)
        return;
    mLabel.setText(mChoicePrefix + juce::String::fromUTF8(folder->c_str()), juce::dontSendNotification);
    mController.SetExportFolder(*folder);
}

ToolButtonPage::ToolButtonPage(SoundDesignerModeController& controller, const juce::String& labelPrefix,
                               juce::String choicePrefix)
    : mController(controller),
      mFolder(controller, labelPrefix, std::move(choicePrefix)),
      mChooser(std::make_unique<JuceFileChooserPresenter>())
{
    mFolder.AddTo(*this, mLookAndFeel, *this);
}

ToolButtonPage::~ToolButtonPage()
{
    // JUCE expects no component to use a look that is being destroyed, so the buttons drop it
    // while they and the look are still alive.
    for (auto& button : mButtons)
        button->setLookAndFeel(nullptr);
    mFolder.GetButton().setLookAndFeel(nullptr);
}

void ToolButtonPage::SetFileChooserPresenter(std::unique_ptr<IFileChooserPresenter> presenter)
{
    mChooser = std::move(presenter);
}

juce::TextButton& ToolButtonPage::AddButton(const char* text, bool visible)
{
    // Buttons are held by pointer, so a reference returned here stays valid when the vector grows.
    auto& button = *mButtons.emplace_back(std::make_unique<juce::TextButton>(text));
    StyleToolButton(button, mLookAndFeel, *this);
    addChildComponent(button);
    button.setVisible(visible);
    return button;
}

juce::TextButton& ToolButtonPage::GetButton(const juce::String& text)
{
    // The folder button is tested first, so it wins over a page button with the same text.
    if (text == mFolder.GetButton().getButtonText())
        return mFolder.GetButton();
    for (auto& button : mButtons)
        if (button->getButtonText() == text)
            return *button;
    throw std::out_of_range("No button " + text.toStdString());
}

void ToolButtonPage::paint(juce::Graphics& g)
{
    g.fillAll(kToolTabBackground);
}

void ToolButtonPage::buttonClicked(juce::Button* button)
{
    RunHandler(mController, [this, button] {
        if (mFolder.Owns(button)) {
            mFolder.SelectFolder(*mChooser);
            return;
        }
        for (size_t i = 0; i < mButtons.size(); ++i)
            if (mButtons[i].get() == button)
                OnButton(i);
    });
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
