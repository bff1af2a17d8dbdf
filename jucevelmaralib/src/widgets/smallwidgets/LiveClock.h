#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/smallwidgets/PhaseHistory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A round phase display (element "liveclock", one "param"): the parameter's value is a fraction of
// a turn; the face shows a hand at the newest phase and a trail of pie segments over the last 16,
// the oldest faintest, in the foreground colour on the background colour, with a 12 o'clock mark.
class LiveClock : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    LiveClock(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator, int paramId);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Every update pushes the phase, changed or not, and repaints.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;
    const AttributeTable& GetAttributesTable() const override;

    const PhaseHistory& GetHistory() const { return mHistory; }

private:
    void DrawTrail(juce::Graphics& g, juce::Rectangle<float> face, juce::Colour colour) const;
    void DrawHand(juce::Graphics& g, float margin, juce::Colour colour) const;

    PhaseHistory mHistory;
};

}  // namespace Velmara::JuceVelmaraLib
