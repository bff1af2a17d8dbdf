#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRollWithFloatParams.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ISlider;

// The velocity lane under a float-parameter roll (element "velocityroll", "steps-count" default
// 64, "max-steps-per-column" default 6, 128 rows): one owned slider per step and voice, titled
// <title>_Slider_S<step>_I<voice>, shown while its voice holds a note, half a step wide for each
// item of the note's length and coloured by its velocity. Selections follow "CurentNoteChanged" /
// "SetEditedNote"; dragging a selected slider drags the other selected ones by the same offset.
class VelocityRollWithFloatParams : public PianoRoll, public DeclarativeUI::ISmartComponentListener {
public:
    // Throws CException when one of the first nine parameters is missing.
    VelocityRollWithFloatParams(const std::string& title,
                                DeclarativeUI::IParameterControllerGenerator* generator,
                                const DeclarativeUI::ParamList& params, const FloatRollLayout& layout,
                                bool edit);
    ~VelocityRollWithFloatParams() override;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Only the track length: notes are edited through the sliders.
    void WriteParameters() override { WriteTrackLength(); }
    juce::Colour GetNoteColour(float velocity) const override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    // Finds the sliders; a missing one, or a child of that name that is no slider, throws.
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDown(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

    // (-1, -1) deselects every slider; another pair adds that slider to the selection.
    void SetEditedNote(int step, int voice);
    ISlider* GetSlider(int step, int voice) const { return mSliders.at(mLayout.Slot(step, voice)); }
    const std::vector<GridCell>& GetSelected() const { return mSelected; }

protected:
    void WriteEdited(Role) override {}

private:
    void UpdateSlider(std::size_t index);
    void Select(int step, int voice);
    void DeselectAll();
    int IndexOf(const DeclarativeUI::SmartComponent* component) const;
    // Sends a copy of the event to every selected slider but the source, at its recorded point.
    template <typename Send>
    void Replay(const DeclarativeUI::SmartComponent* source, Send send);

    FloatRollLayout mLayout;
    std::vector<ISlider*> mSliders;
    std::vector<GridCell> mSelected;  // (step, voice)
    std::vector<juce::Point<float>> mRecorded;
    bool mReplaying = false;
    boost::signals2::signal<void(int, int)> mCurrentNoteChanged;
};

}  // namespace Velmara::JuceVelmaraLib
