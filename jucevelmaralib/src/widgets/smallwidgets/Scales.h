#pragma once

#include "jucevelmaralib/src/widgets/sliders/ScaleTable.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ButtonBase;
class SoftBar;

// A scale editor (element "scales"): twelve note buttons, children named <name>_C ... <name>_B,
// and optionally twelve weight sliders (soft bars on six discrete values), bound to a scale data
// parameter (the note mask, 4096 values) and optionally to a scale parameter whose items name
// built-in scales ("scales-to-use", else its items other than "Custom"); its other items mean a
// custom scale, which editing the notes selects.
class Scales : public DeclarativeUI::SmartComponent,
               public DeclarativeUI::IViewControlled,
               public DeclarativeUI::ISmartComponentListener {
public:
    Scales(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
           const std::vector<int>& paramIds, const std::vector<std::string>& scalesToUse);
    ~Scales() override;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const std::vector<ScaleRecord>& GetScales() const { return mScales; }
    const std::array<std::uint8_t, kScaleNotes>& GetNoteWeights() const { return mNoteWeight; }

    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

private:
    int ScaleDataId() const;
    // -1 without a scale parameter.
    int ScaleId() const;
    int NoteIndexOf(const DeclarativeUI::SmartComponent* component) const;
    int WeightIndexOf(const DeclarativeUI::SmartComponent* component) const;
    void ShowNotes(std::uint32_t mask);
    void ShowWeights(const std::array<std::uint8_t, kScaleNotes>& weights);
    void ReadWeight(std::size_t index);
    std::uint32_t NoteOnMask() const;
    void WriteMask();

    std::array<ButtonBase*, kScaleNotes> mNoteButtons{};
    std::vector<SoftBar*> mWeightSliders;
    std::array<bool, kScaleNotes> mNoteOn;
    std::array<std::uint8_t, kScaleNotes> mNoteWeight{};
    std::vector<ScaleRecord> mScales;
    float mCustomScaleValue = 1.0f;
};

}  // namespace Velmara::JuceVelmaraLib
