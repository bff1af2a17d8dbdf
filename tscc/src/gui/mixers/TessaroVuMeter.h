#pragma once

#include "tscc/src/gui/mixers/VuBarGeometry.h"
#include "tscc/src/gui/mixers/VuBarPicture.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/VuMeters/SoftVuMeter.h"

#include <juce_opengl/juce_opengl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

// The application's level meter ("tsvumeter"): the bar drawn with OpenGL over a glow made by
// blurring it along x ("common/BlurX"), a load colour above a chosen
// threshold, an optional low-level colour and a peak marker, over the component's own look (its
// background). Without a live OpenGL context in its view it paints the same bar in software
// (PaintVuBar); with one, its software painting shows nothing of the bar. Bound parameters: the level, then
// optionally the load-threshold choice (-1, -3, -6, -9, -12 dB) and the peak-hold choice (seconds;
// its top value holds the peak for ever). The ballistics are the soft meter's.
// A row of the glow depends only on the segments covering it, so an off-screen frame buffer of the
// meter's width keeps one row of the bar for each such set of segments (the glow rows), drawn when
// a set first shows; each frame blurs bands of those rows into the view, with no pass of its own.
class TessaroVuMeter : public JuceVelmaraLib::SoftVuMeter {
public:
    static constexpr float kDefaultGlowSize = 0.37f;

    TessaroVuMeter(const std::string& name,
                   JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& paramIds);
    ~TessaroVuMeter() override;

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);
    // The soft meter's attributes, then "glow-size", "signal-color", "load-color" and "low-load-color".
    void SetVuMeterAttributes(const JuceVelmaraLib::XmlNode& node,
                              JuceVelmaraLib::BasicShared& shared) override;

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;
    void OnOpenGLContextClosing() override;
    void LayoutOwnedChildren() override;
    // Through OpenGL the levels change nothing of the software painting.
    void RepaintLevels() override;

    // The bar's drawing settings now (thresholds, colours, scale, enablement).
    VuBarStyle BarStyle() const;
    float GetGlowSize() const { return mGlowSize; }
    float GetLoadThreshold() const { return mLoadThreshold; }
    bool HasFrameBuffer() const { return mGlowRows != nullptr; }
    // How often the glow rows were drawn (each an off-screen pass).
    int GetGlowRowPasses() const { return mGlowRowPasses; }
    // What the OpenGL pass draws now, as a picture of the meter's size.
    juce::Image PaintBar() const;

private:
    // Whether the view draws the meter through OpenGL now.
    bool IsDrawnThroughOpenGL() const;
    float ClampedLevel() const;
    float ClampedPeak() const;
    VuBarColumns BarColumns() const;
    // The segments' columns (colour, tint, colour) across the bar.
    void DrawSegments(const std::vector<VuBarSegment>& segments) const;
    // The glow rows' row of each band's segments, the rows drawn again when one is missing; -1
    // for a band without a row (no frame buffer).
    std::vector<int> GlowRowsOf(const std::vector<VuBarRun>& runs);
    void DrawGlowRows();
    void DrawGlow(const std::vector<VuBarRun>& runs, const std::vector<int>& rows);
    void ReleaseFrameBuffer();

    juce::Colour mSignal{0xFF0000FF};
    juce::Colour mLoad{0xFFFFA500};
    std::optional<juce::Colour> mLowLoad;
    float mGlowSize = kDefaultGlowSize;
    float mLoadThreshold;
    const float mLowThreshold;
    // The glow rows (kGlowRows high) and the segments each row shows.
    static constexpr int kGlowRows = 8;
    std::unique_ptr<juce::OpenGLFrameBuffer> mGlowRows;
    std::vector<std::vector<juce::Colour>> mGlowStacks;
    int mGlowRowPasses = 0;
};

}  // namespace Velmara::Tessaro
