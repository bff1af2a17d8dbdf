#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PatternBlocks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class Button;

// A row of child toggle buttons kept as a step pattern (element "rhythmic-pattern-editor"): the
// data parameter "pattern" holds the 17-byte pattern block, the discrete "length" parameter, whose
// item texts are the allowed lengths, the number of active steps. Buttons past the length are
// disabled; a click on one of them changes the step without writing the block.
class RhythmicPatternEditor : public DeclarativeUI::SmartComponent,
                              public DeclarativeUI::IViewControlledWithParamList,
                              public DeclarativeUI::ISmartComponentListener {
public:
    // Throws CException "[RhythmicPatternEditor] <name>: ..." when "pattern" is not a data
    // parameter, "length" not a discrete one or one of its items not an integer.
    RhythmicPatternEditor(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                          const DeclarativeUI::ParamList& params);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const RhythmicPattern& GetPattern() const { return mPattern; }
    const std::vector<std::uint8_t>& GetAllowedLengths() const { return mAllowedLengths; }
    const std::vector<Button*>& GetButtons() const { return mButtons; }

    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

private:
    void CheckParameters();
    void CollectButtons(DeclarativeUI::SmartComponent& parent);
    void ReadPattern();
    void ReadLength();
    void WritePattern();

    std::vector<Button*> mButtons;
    std::vector<std::uint8_t> mAllowedLengths;
    RhythmicPattern mPattern;
};

}  // namespace Velmara::JuceVelmaraLib
