/*
 * Lays out the message, the progress bar and two buttons, and hands button clicks to the actions
 * given at construction. The bar and the buttons share the lower area: the bar shows first, and
 * ShowInstallButtons swaps them.
 */
#include "updater/src/UpdaterPanel.h"

namespace Velmara::Updater {

UpdaterPanel::UpdaterPanel(const juce::String& name, Action launch, Action quit)
    : juce::Component(name), mLaunchAction(std::move(launch)), mQuitAction(std::move(quit))
{
    mMessage.setJustificationType(juce::Justification::centred);
    addAndMakeVisible(mMessage);
    addAndMakeVisible(mBar);
    for (juce::TextButton* button : {&mLaunch, &mQuit}) {
        button->addListener(this);
        button->setColour(juce::TextButton::buttonColourId, juce::Colour(0xff47464d));
        button->setColour(juce::TextButton::buttonOnColourId, juce::Colour(0xff47464d));
        button->setColour(juce::TextButton::textColourOffId, juce::Colour(0xffffffff));
        button->setColour(juce::TextButton::textColourOnId, juce::Colour(0xffffffff));
        // Added hidden, unlike the message and the bar.
        addChildComponent(button);
    }
}

UpdaterPanel::~UpdaterPanel()
{
    mLaunch.removeListener(this);
    mQuit.removeListener(this);
}

void UpdaterPanel::SetMessage(const std::string& text)
{
    mMessage.setText(juce::String::fromUTF8(text.c_str()), juce::sendNotificationAsync);
}

void UpdaterPanel::ShowInstallButtons()
{
    mBar.setVisible(false);
    mLaunch.setVisible(true);
    mQuit.setVisible(true);
}

void UpdaterPanel::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    mMessage.setBounds(0, 0, w, h / 2);
    mMessage.setFont(juce::Font(20.0f, juce::Font::plain));
    // At 400 x 200 the bar is 40 high and sits at (25, 135), 350 wide.
    const int barHeight = juce::jmin(h / 2, 40);
    mBar.setBounds(25, h - barHeight - 25, w - 50, barHeight);
    // The buttons are centred at one and three quarters of the width: x is 45 and 245 for a width
    // of 400.
    mLaunch.setBounds(w / 4 - 55, h - 55, 110, 30);
    mQuit.setBounds(w * 3 / 4 - 55, h - 55, 110, 30);
}

void UpdaterPanel::buttonClicked(juce::Button* button)
{
    const Action& action = button == &mLaunch ? mLaunchAction : mQuitAction;
    // An empty action makes the click do nothing.
    if (action)
        action();
}

}  // namespace Velmara::Updater
