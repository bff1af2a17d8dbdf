#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "basictools/math/mapping/MappedRange.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// "parameter-positioning-component": a marker (its first child) that moves inside its parent with a
// parameter, such as a reference-level line across level meters. In discrete mode each discrete value
// has a position number mapped through a range; in continuous mode the normalised value is the
// position and is held to the reference levels. It may recolour the mark while a watched level
// parameter reaches its level (peak), and may be dragged to another level.
class ParameterPositioningComponent : public DeclarativeUI::SmartComponent,
                                      public DeclarativeUI::IViewControlled,
                                      public DeclarativeUI::ISmartComponentListener {
public:
    struct Settings {
        bool continuous = false;
        MappingTools::MappedRange levelRange;
        std::vector<float> positions;
        int startPadding = 0;
        int positionOffset = 0;
        bool bottomToTop = false;
        bool draggable = false;
        std::optional<juce::Colour> peakColour;
        juce::Colour disabledPeakColour;
    };

    // The first id is the positioned parameter, the others are watched for peaks. A discrete
    // positioned parameter whose value count differs from the positions throws CException.
    ParameterPositioningComponent(const std::string& title,
                                  DeclarativeUI::IParameterControllerGenerator* generator,
                                  const std::vector<int>& paramIds, Settings settings);
    ~ParameterPositioningComponent() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The first child becomes the mark (CException without one).
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

    // Places the marker for the positioned parameter; in continuous mode a value off the reference
    // levels is written back as -6 dB.
    void UpdatePosition();
    int GetCurrentLevel() const { return mCurrentLevel; }
    bool IsPeaking() const { return mPeaking; }
    bool IsDiscrete() const { return mDiscrete; }

private:
    void ClearPeak();
    float TravelHeight() const;
    float ParentHeight() const;

    Settings mSettings;
    int mPositionedParam;
    bool mDiscrete = false;
    bool mDragging = false;
    juce::Colour mMarkColour;
    std::vector<int> mLevelParams;
    int mCurrentLevel = 0;
    bool mPeaking = false;
    bool mPeakDetectionEnabled = true;
    DeclarativeUI::SmartComponent* mMark = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
