#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The look of the curve, in pixels at scale 1.
struct EqIconCurve {
    float paddingX = 0.0f;
    float paddingY = 0.0f;
    float thickness = 3.0f;
    float slope = 5.0f;  // horizontal length of each sloped edge
};

// The corners of the band-pass outline in a component of the size: flat along the top, rising at
// the low cut and falling at the high cut (both normalised).
std::vector<juce::Point<float>> EqIconOutline(juce::Rectangle<float> size, float scale,
                                              const EqIconCurve& curve, float lowCut, float highCut);

// A live icon of a band-pass response (element "eq-icon-visualizer"): parameter 0 is the low cut,
// parameter 1 the high cut, drawn as one stroked line in the text colour ("curve-padding-x",
// "curve-padding-y", "curve-thickness", "curve-slope-in-pixels").
class EQIconVisualizer : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    EQIconVisualizer(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                     const std::vector<int>& paramIds);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    float GetLowCut() const { return mLowCut; }
    float GetHighCut() const { return mHighCut; }
    const EqIconCurve& GetCurve() const { return mCurve; }

    void Draw(juce::Graphics& g) override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    EqIconCurve mCurve;
    float mLowCut = 0.0f;
    float mHighCut = 1.0f;
};

}  // namespace Velmara::JuceVelmaraLib
