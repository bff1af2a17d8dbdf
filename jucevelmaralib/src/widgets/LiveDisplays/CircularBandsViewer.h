#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The closed curve of the circular bands viewer: band j points at a_j = (j + 1/2) x 2 pi / n from
// straight down, counter-clockwise with y up; its distance from the centre follows its value
// 0 .. 1 between 3.5 % and 46 % of the smaller side, joined by cubic segments whose tangents stand
// at right angles to the bands. level: the cubed mean that sets the curve's opacity.
struct CircularBandsShape {
    std::vector<juce::Point<float>> outline;  // flattened, y up
    float level = 0.0f;
};
std::vector<float> CircularBandAngles(unsigned count);
CircularBandsShape BuildCircularBands(const std::vector<float>& values, float width, float height);
// 0 at or below 0, 255 at or above 1, else round(x x 255).
juce::uint8 BandAlpha(float x);

// Band parameters around a circle (element "circular-bands-view", "nb-bands" at least 4, parameters
// "Band0" .. "Band<n-1>", "curve-color"): a smooth closed curve filled with a radial gradient and
// outlined, its opacity following the bands' mean. Parameter changes and layout rebuild it at the
// next frame. Paints in software without an OpenGL context.
class CircularBandsViewer : public DeclarativeUI::SmartComponent,
                            public DeclarativeUI::IViewControlledWithParamList {
public:
    CircularBandsViewer(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                        const DeclarativeUI::ParamList& params, unsigned bands, std::uint32_t colour);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;

    const CircularBandsShape& GetShape() const { return mShape; }
    bool NeedsRebuild() const { return mRebuild; }

private:
    void RebuildIfNeeded();

    unsigned mBands;
    std::uint32_t mColour;
    bool mRebuild = false;
    CircularBandsShape mShape;
};

}  // namespace Velmara::JuceVelmaraLib
