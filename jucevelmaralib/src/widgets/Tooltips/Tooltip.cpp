/*
 * Keeps a text bubble on screen until a deadline: ShowFor sets the time and starts a periodic
 * timer, and Tick hides the bubble once that time has come.
 */
#include "jucevelmaralib/src/widgets/Tooltips/Tooltip.h"

namespace Velmara::JuceVelmaraLib {

namespace {
constexpr int kTickMs = 77;
}

Tooltip::Tooltip() : mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); })) {}

Tooltip::~Tooltip()
{
    mTimer->Stop();
}

void Tooltip::SetText(const juce::String& text)
{
    mText = text;
    juce::AttributedString attributed(text);
    attributed.setFont(juce::Font(14.0f));
    attributed.setJustification(juce::Justification::centred);
    mLayout.createLayout(attributed, 256.0f);
}

void Tooltip::ShowFor(int ms)
{
    // Zero stands for no deadline, and Tick then returns early.
    mHideTime = ms <= 0 ? 0 : DeclarativeUI::WidgetNowMs() + static_cast<std::uint32_t>(ms);
    // A running timer is kept, so a repeated call only moves the deadline.
    if (!mTimer->IsRunning())
        mTimer->Start(kTickMs);
}

void Tooltip::Tick()
{
    if (mHideTime == 0 || DeclarativeUI::WidgetNowMs() < mHideTime)
        return;
    mTimer->Stop();
    // The fade animates an image of the bubble, so hiding the component right after does not cut
    // it short.
    if (isShowing())
        juce::Desktop::getInstance().getAnimator().fadeOut(this, 150);
    setVisible(false);
}

void Tooltip::getContentSize(int& width, int& height)
{
    // Eight pixels on each side, matching the reduction in paintContent: a layout 100 wide gives a
    // content width of 116.
    width = static_cast<int>(mLayout.getWidth()) + 16;
    height = static_cast<int>(mLayout.getHeight()) + 16;
}

void Tooltip::paintContent(juce::Graphics& g, int width, int height)
{
    g.setColour(findColour(juce::TooltipWindow::textColourId));
    mLayout.draw(g, juce::Rectangle<int>(width, height).toFloat().reduced(8.0f));
}

void Tooltip::mouseDown(const juce::MouseEvent&)
{
    mHideTime = 0;
    mTimer->Start(kTickMs);
}

}  // namespace Velmara::JuceVelmaraLib
