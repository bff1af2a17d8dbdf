// The classic slider's inline value editor (kDraggableText).

#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

// Opens or closes the editor, and does nothing when the slider has none. Return, escape, loss of
// focus and a click elsewhere all close it through here, so closing has to tolerate being called
// repeatedly.
void Slider::ShowValueEditor(bool show)
{
    if (!mValueEditor)
        return;
    if (show) {
        if (mFocusedBgColour != kNoColour)
            mValueEditor->setColour(juce::TextEditor::backgroundColourId, juce::Colour(mFocusedBgColour));
        std::string text;
        GetParamValueAsString(text, -1);
        // The false argument suppresses the change notification, since filling in the current
        // value is not an edit by the user.
        mValueEditor->setText(juce::String::fromUTF8(text.c_str()), false);
        mValueEditor->setVisible(true);
        // The flag keeps repeated openings from registering the listener again.
        if (!mEditorListened) {
            mValueEditor->addListener(this);
            mEditorListened = true;
        }
        // While the slider is modal, input outside it arrives at inputAttemptWhenModal, which
        // closes the editor.
        if (!isCurrentlyModal(false))
            enterModalState(false, nullptr, false);
        // JUCE expects a component to be on screen before it takes the keyboard focus.
        if (mValueEditor->isShowing())
            mValueEditor->grabKeyboardFocus();
        mValueEditor->setCaretVisible(true);
        return;
    }
    if (mFocusedBgColour != kNoColour)
        mValueEditor->setColour(juce::TextEditor::backgroundColourId, Background().GetColour());
    if (isCurrentlyModal(false))
        exitModalState(0);
    mValueEditor->setVisible(false);
    mValueEditor->setCaretVisible(false);
}

void Slider::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    const std::string text = editor.getText().toStdString();
    try {
        if (mNbDiscreteValues <= 0) {
            SetValue(mMappedRange.ToNormalised(std::stof(text)));
        } else {
            // The offset turns the typed number into a zero-based index. With 5 values and an
            // offset of 1, typing 3 gives index 2 and the value 2 / 4 = 0.5. Numbers below the
            // offset become index 0.
            const int index = std::max(std::stoi(text) - mDiscreteValueOffset, 0);
            // A single discrete value would otherwise divide by zero.
            const float value = mNbDiscreteValues - 1 == 0
                                    ? 0.0f
                                    : static_cast<float>(index) / static_cast<float>(mNbDiscreteValues - 1);
            SetValue(value);
        }
    } catch (const std::out_of_range&) {
        std::cout << "std::out_of_range" << std::endl;
    } catch (const std::invalid_argument&) {
        std::cout << "std::invalid_argument" << std::endl;
    }
    // Reached after a parse error too, so text that is not a number closes the editor without
    // setting a value.
    ShowValueEditor(false);
}

void Slider::textEditorEscapeKeyPressed(juce::TextEditor&)
{
    ShowValueEditor(false);
}

void Slider::textEditorFocusLost(juce::TextEditor&)
{
    ShowValueEditor(false);
}

void Slider::inputAttemptWhenModal()
{
    if (mValueEditor && mValueEditor->isVisible())
        ShowValueEditor(false);
}

void Slider::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    if (!mValueEditor)
        return;
    mValueEditor->setBounds(getLocalBounds());
    juce::Font font = Text().GetFont();
    // Needs the bounds set above, because the font is capped at the editor's height plus 2: a 30
    // pixel font in an editor 20 high shrinks to 22.
    font.setHeight(std::min(font.getHeight(), static_cast<float>(mValueEditor->getHeight() + 2)));
    mValueEditor->applyFontToAllText(font);
}

}  // namespace Velmara::JuceVelmaraLib
