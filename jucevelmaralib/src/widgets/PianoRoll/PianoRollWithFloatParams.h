#pragma once

#include "jucevelmaralib/src/widgets/PianoRoll/PianoRoll.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ParametersAttributes;
}

// Where a float-parameter roll of `steps` steps and `voices` voices finds its parameters: after
// the three playback ones, a pitch, a length and a velocity per step and voice (voices inner),
// an on switch per step, then "TrackLength" and "OnOff".
struct FloatRollLayout {
    int steps = 0;
    int voices = 0;

    std::size_t Pitch(int step, int voice) const { return 3 + Slot(step, voice); }
    std::size_t Length(int step, int voice) const { return 3 + Cells() + Slot(step, voice); }
    std::size_t Velocity(int step, int voice) const { return 3 + 2 * Cells() + Slot(step, voice); }
    std::size_t StepOn(int step) const { return 3 + 3 * Cells() + static_cast<std::size_t>(step); }
    std::size_t TrackLength() const { return StepOn(steps); }
    std::size_t OnOff() const { return TrackLength() + 1; }
    std::size_t Count() const { return OnOff() + 1; }
    std::size_t Cells() const { return static_cast<std::size_t>(steps) * static_cast<std::size_t>(voices); }
    std::size_t Slot(int step, int voice) const
    {
        return static_cast<std::size_t>(step) * static_cast<std::size_t>(voices) +
               static_cast<std::size_t>(voice);
    }
    // Whether a role is a voice's pitch, length or velocity, and that voice's slot; a step switch.
    bool IsVoiceRole(std::size_t role) const { return role >= 3 && role < StepOn(0); }
    std::size_t SlotOf(std::size_t role) const { return Cells() == 0 ? 0 : (role - 3) % Cells(); }
    bool IsStepOnRole(std::size_t role) const { return role >= StepOn(0) && role < TrackLength(); }
    // The role names in list order: "Pitch_S0_I0" ... "StepState_S<n>", "TrackLength", "OnOff".
    std::vector<std::string> Names() const;
};

// The colour with its saturation scaled by 0.4 + 0.6 x velocity (at most 1); hue, brightness and
// alpha kept.
juce::Colour SaturatedByVelocity(juce::Colour colour, float velocity);

// A step roll (element "pianoroll" with "param-type" "float") bound to one float parameter per
// field: each step's voices ("max-steps-per-column", default 6) have a discrete pitch (one item
// per row, the last for no note, 0 the bottom row), a length ((2 x steps - 1) / 127) and a
// velocity; each step has an on switch. Voices count from the lowest note. The selected note is
// followed with the signal "CurentNoteChanged" (step, voice) and the slot "SetEditedNote"; the
// signal "HoveredNote" (int) gives the pitch of the row under the pointer, -1 once it leaves.
class PianoRollWithFloatParams : public PianoRoll {
public:
    // Throws CException when one of the first nine parameters is missing.
    PianoRollWithFloatParams(const std::string& title,
                             DeclarativeUI::IParameterControllerGenerator* generator,
                             const DeclarativeUI::ParamList& params, unsigned rows,
                             const FloatRollLayout& layout, bool edit);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation,
        const DeclarativeUI::ParametersAttributes& attributes);

    void WriteParameters() override;
    void NotifyEditedCell() override;
    int GetParam1Scale() const override { return 128; }
    // Drags the velocity: the first value of this roll is its row's pitch.
    bool ChangeParam1(int row, int step, float delta) override { return ChangeParam2(row, step, delta); }
    juce::Colour GetNoteColour(float velocity) const override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    // Rebuilds one step of the grid from its parameters.
    virtual void ReloadStep(int step);

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;

    void SetEditedNote(int step, int voice);
    const FloatRollLayout& GetLayout() const { return mLayout; }
    bool GetPitchReset() const { return mPitchReset; }

protected:
    void WriteEdited(Role) override { WriteParameters(); }

private:
    void CheckMandatory() const;
    void WriteStep(int step);
    void WriteFloat(std::size_t role, float value);
    float LengthOf(std::size_t role);
    void ReportCell(GridCell cell);
    void ClearEdit();
    void DropStaleEdit();
    // The pitch of the row at the height, the rows kept to the grid.
    int PitchAt(float y) const;
    // Emits "HoveredNote" when the pitch changed.
    void Hover(int pitch);

    unsigned mRows;
    FloatRollLayout mLayout;
    GridCell mCurrentNote;  // (step, voice) in row and step order
    bool mPitchReset = true;
    bool mWriting = false;
    boost::signals2::signal<void(int, int)> mCurrentNoteChanged;
    int mHoveredPitch = -1;
    boost::signals2::signal<void(int)> mHoveredNote;
};

}  // namespace Velmara::JuceVelmaraLib
