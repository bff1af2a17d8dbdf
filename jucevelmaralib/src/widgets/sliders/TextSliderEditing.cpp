// TextSlider: the keyboard focus, the inline editor and the presses.

#include "jucevelmaralib/src/widgets/sliders/TextSlider.h"

namespace Velmara::JuceVelmaraLib {

// JUCE gives the focus only to a component that wants it, so the wish is turned on for the call
// and then put back.
void TextSlider::GrabFocusOf(juce::Component& component)
{
    if (!component.isShowing())
        return;  // only a component on the screen can take the focus
    const bool wanted = component.getWantsKeyboardFocus();
    component.setWantsKeyboardFocus(true);
    component.grabKeyboardFocus();
    component.setWantsKeyboardFocus(wanted);
}

bool TextSlider::HandleMouseHook(int eventKind, const juce::MouseEvent&, int&)
{
    if (eventKind != kPress || !mKbdEditable)
        return false;
    if (mFocused && hasKeyboardFocus(true))
        return false;
    mTextEditor.clear();  // text and undo history
    GrabFocusOf(*this);
    // Set here too, since GrabFocusOf does nothing while the slider is off the screen.
    mFocused = true;
    repaint();
    return false;
}

void TextSlider::focusGained(FocusChangeType cause)
{
    mFocused = true;
    SmartComponent::focusGained(cause);
}

void TextSlider::focusLost(FocusChangeType cause)
{
    // Undoes the false that SetEditing(true) sets when the editor takes over.
    setWantsKeyboardFocus(true);
    mFocused = false;
    SmartComponent::focusLost(cause);
}

// A focused slider passes number characters, Escape and a plain Return to the editor while that is
// still hidden; a text change then comes back to textEditorTextChanged, which opens it. Another
// key drops the focus and goes on as a slider key.
bool TextSlider::keyPressed(const juce::KeyPress& key)
{
    if (mKbdEditable && mFocused && !mEditing) {
        const juce::juce_wchar character = key.getTextCharacter();
        const bool editing = character != 0 && juce::String(kEditorCharacters).containsChar(character);
        const bool plainReturn = key.getKeyCode() == juce::KeyPress::returnKey &&
                                 !key.getModifiers().isAnyModifierKeyDown();
        if (editing || key.getKeyCode() == juce::KeyPress::escapeKey || plainReturn)
            return mTextEditor.keyPressed(key);
        SetEditing(false);
    }
    return SmartComponent::keyPressed(key);
}

// Opens the editor on the first change; later ones return at once because mEditing is set. mouseUp
// calls it directly to open an empty editor.
void TextSlider::textEditorTextChanged(juce::TextEditor&)
{
    if (!mFocused || mEditing)
        return;
    mTextEditor.setBounds(Text().GetBounds().getSmallestIntegerContainer());
    const juce::Font font = Text().GetFont();
    mTextEditor.applyFontToAllText(
        font.withHeight(std::min(font.getHeight(), static_cast<float>(mTextEditor.getHeight() + 2))));
    SetEditing(true);
}

void TextSlider::textEditorReturnKeyPressed(juce::TextEditor&)
{
    if (!mEditing)
        return;
    const auto typed = static_cast<float>(mTextEditor.getText().getDoubleValue());
    const std::optional<float> value = TypedValue(typed);
    // No value fits the typed number: nothing is written and the editor stays open.
    if (!value)
        return;
    const int main = GetMainParameterId();
    // The typed value is the parameter's; ApplyValue takes slider space.
    const float sliderValue = mReverse ? 1.0f - *value : *value;
    ApplyValue(sliderValue, main, mHasOwnMapping ? mMappedRange : GetParamController(main)->GetMappedRange(),
               false);
    SetEditing(false);
}

void TextSlider::textEditorEscapeKeyPressed(juce::TextEditor&)
{
    SetEditing(false);
}

void TextSlider::textEditorFocusLost(juce::TextEditor&)
{
    SetEditing(false);
}

// Switches between value text and editor, and may be called twice with the same state: the display
// flag is saved and restored only on a real change, so a repeat cannot save the false set here.
// Switching off also clears the focus mark, even with no editor open.
void TextSlider::SetEditing(bool on)
{
    const bool was = mEditing;
    mEditing = on;
    if (on && !was) {
        mTextDisplayBeforeEditing = GetTextDisplay();
        SetTextDisplay(false);
    } else if (!on && was) {
        SetTextDisplay(mTextDisplayBeforeEditing);
    }
    mTextEditor.setWantsKeyboardFocus(on);
    mTextEditor.setVisible(on);
    mTextEditor.setInterceptsMouseClicks(on, on);
    mTextEditor.setCaretVisible(on);
    if (!on) {
        mTextEditor.clear();  // text and undo history
        juce::Desktop::getInstance().removeGlobalMouseListener(&mPressWatcher);
        mFocused = false;
    } else {
        setWantsKeyboardFocus(false);
        // Comes after setVisible, since GrabFocusOf turns away a component that is not showing.
        GrabFocusOf(mTextEditor);
    }
    repaint();
}

// Presses.

void TextSlider::mouseDown(const juce::MouseEvent& e)
{
    mPressInsideText = Text().GetBounds().contains(e.position);
    if (!IsMouseDisabled())
        ISlider::mouseDown(e);
    // Registered from the message loop, so that the desktop's listener list does not change while it
    // dispatches this press; the slider may be gone by then.
    juce::MessageManager::callAsync([slider = juce::Component::SafePointer<TextSlider>(this)] {
        if (slider != nullptr)
            juce::Desktop::getInstance().addGlobalMouseListener(&slider->mPressWatcher);
    });
}

void TextSlider::mouseUp(const juce::MouseEvent& e)
{
    // The press must also have focused the slider, which textEditorTextChanged checks. A press of
    // exactly 133 ms is still too short.
    constexpr int kLongPressMs = 133;
    // Moved, not held: JUCE's event also counts a press of over 300 ms as a drag.
    if (mShowTextEditorOnClick && mKbdEditable && !e.source.hasMovedSignificantlySincePressed() &&
        e.getLengthOfMousePress() > kLongPressMs)
        textEditorTextChanged(mTextEditor);
    ISlider::mouseUp(e);
}

// Hears presses across the desktop. One on the slider, the editor or the editor's children leaves
// the editing alone; one elsewhere discards the typed text.
void TextSlider::PressWatcher::mouseDown(const juce::MouseEvent& e)
{
    juce::Component* pressed = e.eventComponent;
    if (pressed == &mOwner || !mOwner.mKbdEditable)
        return;
    if (pressed == &mOwner.mTextEditor || mOwner.mTextEditor.isParentOf(pressed))
        return;
    mOwner.SetEditing(false);
}

}  // namespace Velmara::JuceVelmaraLib
