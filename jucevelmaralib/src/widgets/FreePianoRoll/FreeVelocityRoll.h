#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRollListener.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeVelocityEditor.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

template <std::size_t Capacity>
class FreeVelocityRoll;

// The velocities of the notes of the free piano roll named by "free-piano-roll" (element
// "freevelocityroll"), on the same time axis of "track-max-length" steps: a dot at each note's
// velocity, a line across its length. Notes are selected by click or rectangle and dragged up or
// down; the roll shows the drag live and writes it when the button is released. Parameters by title:
// "IsRunning", "CurentPosition", "TrackLength". Signal "SelectedVelocityRangeChanged" (min, max;
// 128 and -1 without selection).
template <>
class FreeVelocityRoll<kFreeNoteCapacity> : public DeclarativeUI::SmartComponent,
                                            public DeclarativeUI::IViewControlledWithParamList,
                                            public FreePianoRollListener<kFreeNoteCapacity> {
public:
    FreeVelocityRoll(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                     const DeclarativeUI::ParamList& params, std::string rollName, int trackMax);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    virtual juce::Colour GetVelocityColour(float v) const;
    const FreeVelocityEditor& GetEditor() const { return mEditor; }

    void NotesChanged(const FreePianoRollNoteList& notes) override;
    void RangeChanged(const float range[2]) override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override { repaint(); }
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;

private:
    struct Look {
        juce::Colour barEven{0xFF4C4C4C};
        juce::Colour barOdd{0xFF545454};
        juce::Colour inactive{0xFF404040};
        juce::Colour lines{0xFF404040};
        juce::Colour notes{0xFF202020};
        juce::Colour hovered{0xFFFFFFFF};
        juce::Colour edited{0xFFFFFFFF};
        juce::Colour trackLength{0xFFFFFFFF};
        juce::Colour playhead{0xFFFF4040};
        bool circles = true;
        bool prettyAlpha = false;
        juce::Colour fill{0xFFFFFFFF};
        juce::Colour selectedFill{0xFFFFFFFF};
        float fillAlpha = 0.1f;
        float dotSize = 20.f;
    };

    void ReadLook(const DeclarativeUI::ComponentCreation& creation);
    float StepAt(const juce::MouseEvent& e) const;
    float FractionAt(const juce::MouseEvent& e) const;
    float StepWidth() const;
    void PushRange(const std::optional<FreeRange>& range);
    void EmitSelectedRange();
    void DrawNote(juce::Graphics& g, const FreePianoRollNote& note) const;
    void DrawTrackEnd(juce::Graphics& g) const;
    void Finish();

    std::string mRollName;
    FreeVelocityEditor mEditor;
    Look mLook;
    int mTrackLength = 0;
    float mPlayhead = 0.f;
    bool mPlaying = false;
    float mDownY = 0.f;
    boost::signals2::signal<void(int, int)> mSelectedRangeChanged;
};

}  // namespace Velmara::JuceVelmaraLib
