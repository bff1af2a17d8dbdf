#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SmallEditors/TranceGatePattern.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A trance gate's steps on a ring, clockwise from 12 o'clock (element
// "trance-gate-sequencer-editor"): data parameters "steps" and "ties" (32 bytes each), the discrete
// "nb-steps" (2 to 32), optional "current-step", "rotate-left" and "rotate-right". Drags around the
// ring paint, tie or erase steps; slots "DuplicateSequence", "RotateLeft", "RotateRight",
// "SetStepOnColor" and "SetCurrentStepOnColor". Colours "step-off-color", "step-on-color",
// "step-hover-color", "step-hover-on-color", "step-current-color-on", "step-current-color-off".
class TranceGateSequencerEditor : public DeclarativeUI::SmartComponent,
                                  public DeclarativeUI::IViewControlledWithParamList {
public:
    struct Colours {
        juce::Colour off{0xff000000};
        juce::Colour on{0xff0000ff};
        juce::Colour hover{0xff00ffff};
        juce::Colour hoverOn{0xff00ffff};
        juce::Colour currentOn{0xffffc0cb};
        juce::Colour currentOff{0xffffc0cb};
    };

    // Throws CException when "steps", "ties" or "nb-steps" has no parameter.
    TranceGateSequencerEditor(const std::string& name,
                              DeclarativeUI::IParameterControllerGenerator* generator,
                              const DeclarativeUI::ParamList& params);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const TranceGatePattern& GetPattern() const { return mPattern; }
    int GetCurrentStep() const { return mCurrentStep; }
    // The step whose segment holds the point; -1 off the ring and in the gaps.
    int StepAtPoint(juce::Point<float> p) const;
    // The step around the ring in the pointer's direction from the centre.
    int StepTowards(juce::Point<float> p) const;
    // The centre of a step's segment, in pixels.
    juce::Point<float> StepCentre(int step) const;

    bool hitTest(int x, int y) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    juce::Rectangle<float> Ring() const;
    juce::Path Segment(float from, float to) const;
    void RegisterGateSlots();
    void ReadBlock(std::size_t role, GateBytes& into);
    void WritePattern();
    void Rotate(bool left);
    void Duplicate();

    TranceGatePattern mPattern;
    GateDrag mDrag;
    int mCurrentStep = 0;
    int mHover = -1;
    Colours mColours;
};

}  // namespace Velmara::JuceVelmaraLib
