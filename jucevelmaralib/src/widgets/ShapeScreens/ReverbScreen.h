#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A reverb's room drawn as a box in oblique projection (element "reverb-screen"): its size follows
// the first "param", its fill opacity the second; outlined in "color" (0xff808080).
class ReverbScreen : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    ReverbScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                 const std::vector<int>& paramIds, juce::Colour colour);
    ~ReverbScreen() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;

    juce::Colour GetColour() const { return mColour; }
    float GetRoomSize() const { return mRoomSize; }
    float GetFillAmount() const { return mFillAmount; }

private:
    float ValueAt(int index);

    float mRoomSize = 0.0f;
    float mFillAmount = 0.0f;
    juce::Colour mColour;
};

}  // namespace Velmara::JuceVelmaraLib
