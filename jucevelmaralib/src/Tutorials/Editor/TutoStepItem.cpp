#include "jucevelmaralib/src/Tutorials/Editor/TutoStepItem.h"

#include "jucevelmaralib/src/Tutorials/Editor/EditorButtons.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorController.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::TutoEditor {

namespace {

constexpr juce::uint32 kRowBackground = 0xFF27272D;
constexpr juce::uint32 kSelection = 0xFF007491;
constexpr juce::uint32 kHover = 0xFF47474D;
constexpr juce::uint32 kRemoveColour = 0xFF8B0000;

}  // namespace

TutoStepItem::TutoStepItem(TutoEditorController& controller, int position, const std::string& title,
                           std::int32_t stepId, bool selected)
    : juce::ToggleButton("Step " + std::to_string(position)),
      mController(controller),
      mStepId(stepId),
      mSelected(selected)
{
    mPosition.setText("Step " + std::to_string(position) + ": ", juce::dontSendNotification);
    mTitle.setText(juce::String::fromUTF8(ShownTitle(title).c_str()), juce::dontSendNotification);
    for (juce::Label* label : {&mPosition, &mTitle}) {
        label->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(*label);
    }
    SetButtonColour(mRemove, kRemoveColour);
    mRemove.setLookAndFeel(&mLook);
    mRemove.addListener(this);
    addAndMakeVisible(mRemove);
    addListener(this);
}

TutoStepItem::~TutoStepItem()
{
    mRemove.setLookAndFeel(nullptr);
}

std::string TutoStepItem::ShownTitle(const std::string& title)
{
    std::string shown = title.substr(0, 50);
    std::erase(shown, '\n');
    return shown;
}

void TutoStepItem::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(mHovered ? kHover : kRowBackground));
    if (mSelected) {
        g.setColour(juce::Colour(kSelection));
        g.drawRect(getLocalBounds(), 2);
    }
}

void TutoStepItem::resized()
{
    const int y = (getHeight() - 20) / 2;
    mPosition.setBounds(20, y, 50, 20);
    mTitle.setBounds(90, y, std::min(getWidth() / 2, 400), 20);
    mRemove.setBounds(getWidth() - 70, y, 50, 20);
}

void TutoStepItem::mouseEnter(const juce::MouseEvent& e)
{
    juce::ToggleButton::mouseEnter(e);
    mHovered = true;
    repaint();
}

void TutoStepItem::mouseExit(const juce::MouseEvent& e)
{
    juce::ToggleButton::mouseExit(e);
    mHovered = false;
    repaint();
}

void TutoStepItem::buttonClicked(juce::Button* button)
{
    if (button == &mRemove)
        mController.RemoveStep(mStepId);
    else if (button == this)
        mController.SelectStep(mStepId);
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
