#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionTracer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/FreePhaseOscilloscopeBase.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/RemanenceTrail.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A free-phase scope drawn as a glowing line with a fading, widening trail (element
// "remanence-oscilloscope"; attributes "y-relative-padding" (checked to be 0 <= x < 0.5),
// "line-color" (white), "thickness" (4), "has-overlay" (true); slot "SetLineColor"). Each captured
// period advances the trail once, on the message thread; layers 12, 8 and 4 and the curve are drawn
// in software or, with a context, through the curve tracer, which takes the curves over to the
// render thread.
class RemanenceOscilloscope : public FreePhaseOscilloscopeBase {
public:
    RemanenceOscilloscope(const std::string& title, const DeclarativeUI::ParametersAttributes& parameters);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;
    bool RegisterSlotOnDemand(const std::string& name) override;

    juce::Colour GetLineColour() const { return juce::Colour(mLineColour.load()); }
    float GetThickness() const { return mThickness; }
    bool HasOverlay() const { return mHasOverlay; }
    const RemanenceTrail& GetTrail() const { return mTrail; }

private:
    struct DrawnLayer {
        int layer = 0;
        PointList points;
        FunctionTracer tracer;
    };

    void ReadAttributes(const DeclarativeUI::ComponentCreation& creation);
    void PeriodCaptured() override;
    FunctionTracerFrame FrameOf(int layer) const;
    void PaintLayer(juce::Graphics& g, const DrawnLayer& drawn) const;
    void PaintOverlay(juce::Graphics& g) const;

    std::atomic<std::uint32_t> mLineColour{0xffffffffu};  // ARGB; the slot sets it, both threads draw it
    float mThickness = 4.0f;
    bool mHasOverlay = true;
    RemanenceTrail mTrail;
    std::array<DrawnLayer, 4> mDrawn;
};

// The four quads that fade the edges of a view from opaque black to transparent.
std::vector<ColouredVertex> BuildEdgeFades(float width, float height);

}  // namespace Velmara::JuceVelmaraLib
