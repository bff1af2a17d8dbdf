#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/ISampleViewer.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The plain sample viewer (element "sampleviewer", with "memory-index" and "listen-slot"): each
// channel's columns drawn as one closed outline filled with the curve colour, at least four
// scaled pixels thick, inside a top and bottom padding of 5 % of the height. Through OpenGL the
// outline is filled even-odd through the stencil.
class SampleViewer : public ISampleViewer {
public:
    using ISampleViewer::ISampleViewer;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The outline of a channel as (x, y) pairs, y upwards.
    const std::vector<float>& GetOutline(int channel) const { return mOutlines[channel != 0]; }

protected:
    void BuildGeometry(const std::vector<WaveformColumn>& first,
                       const std::vector<WaveformColumn>& second) override;
    void PaintWaveform(juce::Graphics& g) override;
    void DrawWaveform() override;
    void GetPadding(float width, float height, float& paddingX, float& paddingY) override;
    // The cover of the stencil fill: the whole view in the current curve colour.
    virtual void FillCurveArea();

private:
    std::vector<float> mOutlines[2];
};

}  // namespace Velmara::JuceVelmaraLib
