#pragma once

#include "jucevelmaralib/src/midi/MidiSlotEdits.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/classicsliders/IUncontrolledSlider.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

class IParameterController;

// What the selectors of a MIDI assignment row share: the slot they edit through the manager (not
// owned), in the current user configuration or, in controller-edit mode, the current controller
// configuration. Busy while the widget itself changes the manager, so that its list keeps it.
struct MidiAssignementWidgetBase {
    MidiConfigManager* midiManager = nullptr;
    int cc = -1;
    int channel = -1;
    bool busy = false;
    bool controllerEditMode = false;

    MidiSlot Slot() const { return {cc, channel}; }
    // Moves the slot's assignment to the target, busy meanwhile, and edits that slot from then on.
    void MoveTo(MidiSlot target);
};

// A row's channel cell: a click opens the channels 1 to 16; the chosen one takes the assignment.
class MidiAssignementChannel : public DeclarativeUI::SmartComponent, public MidiAssignementWidgetBase {
public:
    MidiAssignementChannel(const std::string& name, MidiConfigManager* manager, int cc, int channel,
                           bool controllerEditMode);

    void mouseUp(const juce::MouseEvent& e) override;
    // Nothing for the channel the slot has.
    void ChangeChannel(int newChannel);
};

// A row's controller box: Return or leaving it moves the assignment to the typed controller
// (leading digits, clamped to 0..127); Escape puts the last applied text back.
class MidiAssignementCC : public TextBox, public MidiAssignementWidgetBase {
public:
    MidiAssignementCC(const std::string& name, MidiConfigManager* manager, int cc, int channel,
                      bool controllerEditMode);

    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void textEditorFocusLost(juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override;
    // Nothing for the controller the slot has.
    void ChangeCc(int newCc);

private:
    void Apply();
    std::string mLastText;
};

// A row's minimum (bound 0) or maximum (bound 1) of the range the controller sweeps; dragging
// stores the value in 1/127 steps. Draws the bar up to the value in the bar colour, then the
// parameter's value text there (empty without a parameter).
class MidiMinMaxSlider : public IUncontrolledSlider {
public:
    MidiMinMaxSlider(const std::string& name, MidiConfigManager* manager, const IParameterController* param,
                     int cc, int channel, int bound, bool controllerEditMode);

    float GetValue() override { return mValue; }
    void SetValue(float value) override;
    // Reads the bound from the slot again.
    void Refresh();
    std::string ValueText(float value) const;
    const std::string& GetValueText() const { return mText; }
    void SetValueTextColour(juce::Colour colour);
    // Transparent: only the value text shows.
    void SetBarColour(juce::Colour colour);
    void Draw(juce::Graphics& g) override;

private:
    MidiConfigManager* mManager;
    const IParameterController* mParam;
    MidiSlot mSlot;
    int mBound;
    bool mControllerEditMode;
    std::string mText;
    juce::Colour mTextColour{0xFFFFFFFF};
};

}  // namespace Velmara::JuceVelmaraLib
