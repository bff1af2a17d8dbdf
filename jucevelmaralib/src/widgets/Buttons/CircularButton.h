#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <memory>
#include <string>
#include <unordered_set>

namespace Velmara::JuceVelmaraLib {

// A momentary button (element "circularbutton") whose click steps a discrete parameter to its next
// value, or by "step", wrapping around ("wrap") or stopping at the ends, and skipping the values of
// "values-skipped". At least one value always stays reachable.
class CircularButton : public Button, public DeclarativeUI::IViewControlled {
public:
    // Skipping as many values as the parameter has throws CException.
    CircularButton(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   int paramId, int step, bool wrap, std::unordered_set<int> skippedValues);
    ~CircularButton() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Writes the next value that is not skipped.
    void Advance();
    // Flag 1 skips the value index, any other flag stops skipping it. Skipping the last value that
    // is not skipped yet is refused (logged).
    void SetValueSkipped(int index, int flag);
    const std::unordered_set<int>& GetSkippedValues() const { return mSkippedValues; }

    void UpdateViewFromModel(std::uint32_t) override {}
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    // Button's drawing, then the MIDI-learn highlight through the state image.
    void Draw(juce::Graphics& g) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

private:
    int mStep;
    bool mWrap;
    bool mPressTaken = false;
    std::unordered_set<int> mSkippedValues;
};

}  // namespace Velmara::JuceVelmaraLib
