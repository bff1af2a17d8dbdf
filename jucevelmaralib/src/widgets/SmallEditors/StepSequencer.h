#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SmallEditors/StepSequence.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ISlider;
class Slider;

// What the element "step-sequencer" sets.
struct StepSequencerSettings {
    int steps = 0;     // "max-step", required, at least 2
    int smallest = 0;  // "min-step", required
    juce::Colour accentColour;
    juce::Colour currentColour;
    juce::Colour axisColour;  // "axis-color", the current colour by default
    juce::Colour gridColour;
    bool drawGradient = true;
    float gradientAlpha = 0.3f;
    float resetValue = 0.5f;
    float stepMargin = 4.0f;
    bool glowOnAxis = false;
    bool links = true;
    bool accents = true;
    bool autoLayout = false;
    bool uniformStepsColour = false;
    int horizontalGrid = 1;
    int verticalGrid = 1;
};

// A row of child step sliders (`Slider` or `ISlider`, one per step) edited as a step sequence
// (element "step-sequencer"): a press or drag across the steps draws (tool 0), draws a line from the
// press (tool 1) or erases to "reset-value" (tool 2); a right press with the draw tool leaves that
// press to the step itself. Parameters: length, playing step, then the links and accents of each
// step when on, then the optional horizontal and vertical grid choices. Slots "SelectCurrentTool"
// (int), "EraseAll", "Randomize", "ShiftLeft" and "ShiftRight" (the first `length` steps).
class StepSequencer : public DeclarativeUI::SmartComponent,
                      public DeclarativeUI::IViewControlled,
                      public DeclarativeUI::ISmartComponentListener {
public:
    // Throws CException for fewer than 2 steps, missing links or accents, or a grid choice that is
    // not a number.
    StepSequencer(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                  const std::vector<int>& paramIds, const StepSequencerSettings& settings);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    int GetLength() const { return mLength; }
    int GetCurrentStep() const { return mCurrentStep; }
    int GetActiveTool() const { return mTool; }
    int GetHorizontalGrid() const { return mSettings.horizontalGrid; }
    int GetVerticalGrid() const { return mSettings.verticalGrid; }
    const StepParameterIndices& GetIndices() const { return mIndices; }
    // The step's value as its slider shows it.
    float GetStepValue(std::size_t step);

    // Throws "Incompatible number of steps and sliders in sequencer" unless there is one step
    // slider per step.
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void DrawOverlay(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void MouseDown(DeclarativeUI::SmartComponent* step, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* step, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* step, const juce::MouseEvent& e) override;

private:
    struct Step {
        DeclarativeUI::SmartComponent* component = nullptr;
        Slider* slider = nullptr;
        ISlider* iSlider = nullptr;
    };

    int Id(int index) const;
    void RegisterSequencerSlots();
    void ReadGridChoices();
    void ReadParameters();
    void PlaceStepsEvenly();
    void UpdateStepLooks();
    void SetSequencerDriven(bool driven);
    void WriteStep(std::size_t step, float value);
    void Gesture(const Step& step, bool begin);
    void ApplyTool(int x, int y);
    void Shift(bool left);
    void EndTouches(DeclarativeUI::SmartComponent* pressed);
    int StepUnder(int x) const;
    void DrawGrid(juce::Graphics& g) const;
    void DrawStepBackgrounds(juce::Graphics& g) const;
    void DrawAxis(juce::Graphics& g) const;
    void DrawTrail(juce::Graphics& g) const;

    StepSequencerSettings mSettings;
    std::vector<int> mIds;
    StepParameterIndices mIndices;
    std::vector<std::uint8_t> mHorizontalChoices;
    std::vector<std::uint8_t> mVerticalChoices;
    std::vector<Step> mSteps;
    std::vector<float> mLinks;
    std::vector<float> mAccents;
    std::vector<int> mRecordedWidths;
    std::vector<DeclarativeUI::SmartComponent*> mTouched;
    DeclarativeUI::SmartComponent* mPressed = nullptr;
    juce::Colour mStepBackground;
    juce::Colour mStepBar;
    juce::Colour mInactiveOverlay;
    int mCurrentStep = 0;
    int mLength = 0;
    int mTool = 0;
    int mSelectedTool = 0;
    int mAnchorStep = 0;
    float mAnchorValue = 0.0f;
    int mPointerStep = 0;
};

}  // namespace Velmara::JuceVelmaraLib
