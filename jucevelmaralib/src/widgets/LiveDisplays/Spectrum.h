#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/SpectrumAnalysis.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/SpectrumGeometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The live spectrum of one or more streams (element "spectrum", "param": the stream parameters).
// Attributes: "display-spectrum", per stream "spectrum-color" ("width,colour;..." bands) and
// "spectrum-outline-color" (suffixed "-1", "-2" ... with several streams), "grid-color",
// "grid-highlight-color", "bold-lines-highlight-color", "amplitude-labels-color",
// "window-size-samples", "db-auto-scale", "min-db", "max-db", "want-exp-alpha-mapping",
// "alpha-mapping-order", "frequency-axis" (log, lin), "overlap-factor", "hop-size-ms",
// "padding-ratio", "smoothing-width", "display-mode" (curve, gradient, plain-curve, curve-gradient,
// plain-curve-outlined), "fill-pretty-alpha", "display-frequency-labels", "display-vertical-lines",
// "display-amplitude-labels", "frequency-labels-on-top", "flip-curve", "min-frequency",
// "db-lines-interval", "clip-curve-in-bounds", "max-frequency", "time-avg-ms", "pull-period-ms",
// "spectrum-curve-thickness", "window-size-follows-sample-rate", "tilt-amount",
// "tilt-center-frequency". Slots "SetSpectrumColor" (text), "SetSpectrumColorForIndex" (text,
// index), "SetSpectrumOutlineColorForIndex" (text, index), "DisplaySpectrum" (index, show),
// "SetdBScale" (min, max); indexes from 1. A timer drains the streams' rings when every stream is
// bound and the widget shows; a stream whose record lacks a ring or a rate is not read. Paints in
// software (Draw); RenderOpenGL draws the same when the view has an OpenGL context, with the
// message thread's lock held. Message thread only.
class Spectrum : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    // otherIds: further parameters a derived widget binds (-1 for none).
    Spectrum(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
             const std::vector<int>& streamIds, float alphaMappingOrder,
             const std::vector<int>& otherIds = {});
    ~Spectrum() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void LayoutOwnedChildren() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;

    // The fractional point at which a frequency lies (0 before the axis exists).
    float FrequencyToPosition(float frequency) const;

    const SpectrumAnalysis& GetAnalysis() const { return *mAnalysis; }
    const std::vector<SpectrumColourBand>& GetColourBands(std::size_t stream) const { return mBands[stream]; }
    std::uint32_t GetOutlineColour(std::size_t stream) const { return mOutlineColours[stream]; }
    SpectrumDisplayMode GetDisplayMode() const { return mMode; }
    float GetMinDb() const { return mMinDb; }
    float GetMaxDb() const { return mMaxDb; }
    bool IsTimerRunning() const { return mTimer->IsRunning(); }
    int GetPullPeriod() const { return mPullPeriod; }
    int GetDbInterval() const { return mDbInterval; }
    juce::Colour GetAmplitudeLabelColour() const { return juce::Colour(mAmplitudeColour); }

protected:
    // The refresh tick: drains the streams, then repaints when a frame was analysed.
    virtual void Tick();
    // Whether the view draws through OpenGL (else Draw paints everything).
    bool RendersThroughOpenGL() const;
    float GetPaddingRatio() const { return mPaddingRatio; }
    int GetDbLinesInterval() const { return mDbInterval; }

private:
    void RegisterSlots();
    void ReadColours(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared);
    SpectrumSettings ReadSettings(const XmlNode& element, const XmlNode* style,
                                  DeclarativeUI::SShared& shared);
    void ReadDisplay(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared);
    void Bind(std::size_t stream);
    bool AllBound() const;
    void Relayout();
    void RepaintAfterFrame();
    void SetFirstBandColour(std::size_t stream, const std::string& text);
    float LabelFontSize() const;
    // The width of the dB labels' strip: three font sizes, or the widest label's text when wider.
    float AmplitudeLabelWidth() const;
    static std::string AmplitudeLabel(int level);
    // The levels a stream draws (smoothed; auto scale widened).
    std::vector<float> DrawnLevels(std::size_t stream);
    bool IsDrawn(std::size_t stream) const;
    // The grid as filled rectangles, y up from the bottom edge.
    std::vector<std::pair<juce::Rectangle<float>, std::uint32_t>> GridRectangles() const;
    // A stream's curve points (x = point, y = height above the curve's base) and gradient shares.
    struct CurveScene {
        std::vector<juce::Point<float>> points;
        std::vector<float> shares;
    };
    CurveScene BuildScene(std::size_t stream);
    float GradientShare(float share) const;
    void PaintCurve(juce::Graphics& g, std::size_t stream, const CurveScene& scene) const;
    void PaintBandsAlong(juce::Graphics& g, std::size_t stream,
                         const std::vector<juce::Point<float>>& points) const;
    void PaintColumns(juce::Graphics& g, std::size_t stream, const std::vector<float>& shares) const;
    void PaintArea(juce::Graphics& g, std::size_t stream, const juce::Path& area, float base) const;
    void PaintLabels(juce::Graphics& g) const;
    void RenderCurve(std::size_t stream, const CurveScene& scene) const;
    void RenderBands(std::size_t stream) const;
    void RenderColumns(std::size_t stream, const std::vector<float>& shares) const;
    void RenderAreaFill(std::size_t stream) const;

    std::vector<int> mStreamIds;
    std::vector<std::uint64_t> mStreamKeys;  // in the stream registry; 0 while unbound
    std::vector<std::vector<SpectrumColourBand>> mBands;
    std::vector<std::uint32_t> mOutlineColours;
    std::unique_ptr<SpectrumAnalysis> mAnalysis;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
    float mAlphaOrder = 4.0f;
    SpectrumDisplayMode mMode = SpectrumDisplayMode::Curve;
    int mDbInterval = 12;
    float mPaddingRatio = 0.0f;
    float mSmoothingWidth = 0.0f;
    float mMinDb = -160.0f;
    float mMaxDb = 0.0f;
    bool mAutoScale = false;
    bool mFrequencyLabels = true;
    bool mVerticalLines = true;
    bool mAmplitudeLabels = true;
    bool mLabelsOnTop = true;
    bool mExpAlpha = false;
    bool mFlip = false;
    bool mFillPrettyAlpha = false;
    bool mClip = true;
    float mCurveThickness = 4.0f;
    int mPullPeriod = 10;
    std::uint32_t mGridColour = 0xFF4F4F4F;
    std::uint32_t mHighlightColour = 0xFF717171;
    std::uint32_t mBoldColour = 0xFF717171;
    std::uint32_t mAmplitudeColour = 0xFF717171;
};

// The bands of a "spectrum-color" text: "" one default band, a text without ';' one band of the
// whole text as colour, else "width,colour" pieces (widths evaluated over the constants). A piece
// without ',' throws CException.
std::vector<SpectrumColourBand> ParseSpectrumColours(const std::string& text, DeclarativeUI::SShared* shared);

}  // namespace Velmara::JuceVelmaraLib
