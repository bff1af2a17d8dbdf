/*
 * Implements the cells of a MIDI assignment row, which edit one slot of a configuration through
 * the manager. The channel menu and the controller box both end in MoveTo, which moves the
 * assignment and then makes the widget follow it to the new slot. The range slider keeps its slot
 * fixed and caches the bound's value and text, so drawing needs no access to the manager.
 */
#include "jucevelmaralib/src/midi/widgets/MidiRowWidgets.h"

#include "basictools/math/mapping/FormatFloat.h"
#include "basictools/math/mapping/MappedRange.h"
#include "declarativecore/IParameterController.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"

namespace Velmara::JuceVelmaraLib {

namespace {

TextBoxAttributes ControllerBoxAttributes()
{
    TextBoxAttributes attributes;
    attributes.dataType = TextDataType::Dec;
    attributes.editable = true;
    attributes.maxLength = 3;
    attributes.hideEditorIfNotFocused = true;
    return attributes;
}

}  // namespace

void MidiAssignementWidgetBase::MoveTo(MidiSlot target)
{
    if (target == Slot())
        return;
    // The flag has to be up before the manager is called, because the list can be called back
    // during the move and must not destroy this widget while its handler runs. The own slot is
    // updated after the call, since Slot() still has to name the source of the move.
    busy = true;
    MoveMidiSlot(*midiManager, Slot(), target, controllerEditMode);
    cc = target.controller;
    channel = target.channel;
    busy = false;
}

MidiAssignementChannel::MidiAssignementChannel(const std::string& name, MidiConfigManager* manager, int cc,
                                               int channel, bool controllerEditMode)
    : SmartComponent(name), MidiAssignementWidgetBase{manager, cc, channel, false, controllerEditMode}
{}

void MidiAssignementChannel::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    // A disabled parent blocks the menu too, even if the cell itself is enabled.
    if (!isEnabled() || (getParentComponent() && !getParentComponent()->isEnabled()))
        return;
    juce::PopupMenu menu;
    for (int item = 1; item <= MidiAssignmentConfig::kNbChannels; ++item)
        menu.addItem(item, std::to_string(item));
    const int chosen = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(this));
    // Menu items run from 1 to 16 while channels are stored from 0, so item 3 selects channel 2; 0
    // means the menu was dismissed.
    if (chosen > 0)
        ChangeChannel(chosen - 1);
}

void MidiAssignementChannel::ChangeChannel(int newChannel)
{
    MoveTo({cc, newChannel});
}

MidiAssignementCC::MidiAssignementCC(const std::string& name, MidiConfigManager* manager, int cc, int channel,
                                     bool controllerEditMode)
    : TextBox(name, ControllerBoxAttributes()),
      MidiAssignementWidgetBase{manager, cc, channel, false, controllerEditMode},
      mLastText(std::to_string(cc))
{
    SetText(mLastText);
}

void MidiAssignementCC::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    TextBox::textEditorReturnKeyPressed(editor);
    Apply();
}

void MidiAssignementCC::textEditorFocusLost(juce::TextEditor& editor)
{
    TextBox::textEditorFocusLost(editor);
    Apply();
}

void MidiAssignementCC::textEditorEscapeKeyPressed(juce::TextEditor& editor)
{
    TextBox::textEditorEscapeKeyPressed(editor);
    SetText(mLastText);
}

void MidiAssignementCC::Apply()
{
    // The box shows the parsed number instead of the raw input, so "200" becomes "127". Return
    // followed by a focus loss runs this twice; the second run finds the slot already at its
    // target and MoveTo does nothing.
    const int controller = ParseControllerText(GetEditor().getText().toStdString());
    mLastText = std::to_string(controller);
    SetText(mLastText);
    ChangeCc(controller);
}

void MidiAssignementCC::ChangeCc(int newCc)
{
    MoveTo({newCc, channel});
}

MidiMinMaxSlider::MidiMinMaxSlider(const std::string& name, MidiConfigManager* manager,
                                   const IParameterController* param, int cc, int channel, int bound,
                                   bool controllerEditMode)
    : IUncontrolledSlider(name),
      mManager(manager),
      mParam(param),
      mSlot{cc, channel},
      mBound(bound),
      mControllerEditMode(controllerEditMode)
{
    setMouseCursor(juce::MouseCursor::UpDownResizeCursor);
    Refresh();
}

void MidiMinMaxSlider::Refresh()
{
    const MidiCcEffect read = ReadMidiSlot(*mManager, mSlot, mControllerEditMode);
    mValue = mBound == 0 ? read.min : read.max;
    mText = ValueText(mValue);
    repaint();
}

void MidiMinMaxSlider::SetValue(float value)
{
    // The value shown is the one the manager call answers, not the dragged one, so the bar and
    // text match the stored step.
    mValue = SetMidiSlotBound(*mManager, mSlot, mBound, value, mControllerEditMode);
    mText = ValueText(mValue);
    repaint();
}

std::string MidiMinMaxSlider::ValueText(float value) const
{
    if (!mParam)
        return {};
    // The bound is a position within the parameter's range; it is mapped to a parameter value
    // before it is formatted and given its unit.
    const MappingTools::MappedRange& range = mParam->GetMappedRange();
    return FormatRangeValue(range, range.ToValue(value), kRangePrecision) + mParam->GetUnit();
}

void MidiMinMaxSlider::SetValueTextColour(juce::Colour colour)
{
    mTextColour = colour;
    repaint();
}

void MidiMinMaxSlider::SetBarColour(juce::Colour colour)
{
    mColour = colour;
    repaint();
}

void MidiMinMaxSlider::Draw(juce::Graphics& g)
{
    IUncontrolledSlider::Draw(g);
    g.setColour(mTextColour);
    g.setFont(static_cast<float>(getHeight()) * 0.5f);
    g.drawText(mText, getLocalBounds(), juce::Justification::centredLeft);
}

}  // namespace Velmara::JuceVelmaraLib
