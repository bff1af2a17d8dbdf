#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/BarGeometry.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/ISampleViewer.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct ViewWindow;

// The bar viewer (element "discretesampleviewer", with "memory-index" and "listen-slot"): the
// columns grouped into bars of "bar-width" pixels (6) with "bar-padding" pixels (4) between them,
// both scaled, each a vertical pill from the smallest to the largest sample of its columns in both
// channels, its ends rounded by the "rounded-corners-size" (at most half the bar width), filled
// with the curve colour.
class DiscreteSampleViewer : public ISampleViewer {
public:
    DiscreteSampleViewer(const std::string& name, MultiSampleMemory* memory, int slot);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The curve colours, then "bar-width" and "bar-padding"; a value above the largest float throws
    // CException.
    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;

    float GetBarWidth() const { return mBarWidth; }
    float GetBarPadding() const { return mBarPadding; }
    const std::vector<Vertex2D>& GetBarOutline() const { return mBarOutline; }
    // Three per triangle, y upwards.
    const std::vector<Vertex2D>& GetBarVertices() const { return mBarVertices; }

protected:
    // A stretch of x from `left` to `right` where the bars take `colour`.
    struct CoverBand {
        float left = 0.0f;
        float right = 0.0f;
        juce::Colour colour;
    };

    void BuildGeometry(const std::vector<WaveformColumn>& first,
                       const std::vector<WaveformColumn>& second) override;
    void PaintWaveform(juce::Graphics& g) override;
    // Each band's part of the bars in its colour, cut out by two clip planes (the view's context
    // has no stencil buffer).
    void DrawWaveform() override;
    // The colours of the bars, left to right: the current curve colour over the whole width.
    virtual std::vector<CoverBand> CoverBands() const;
    // The visible window over the whole component.
    ViewWindow Window() const;

private:
    juce::Path BarsPath() const;

    std::vector<Vertex2D> mBarVertices;
    std::vector<Vertex2D> mBarOutline;
    float mBarWidth = 6.0f;
    float mBarPadding = 4.0f;
};

}  // namespace Velmara::JuceVelmaraLib
