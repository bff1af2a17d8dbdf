#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One cycle of a basic waveform (element "waveformdisplay") as a glowing line over a translucent
// fill, on a horizontal axis and, when "centered" (default true), a vertical one. The titled
// parameters "WaveForm" (sine, triangle, rising saw, falling saw, square) and "Phase" (in cycles)
// choose and shift it; "wave-color" (0xFF7F0000) and "axis-color" (opaque black) colour it.
// Line and glow widths follow the height over the height at loading.
class WaveformDisplay : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    // One name per id, else CException.
    WaveformDisplay(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                    const std::vector<int>& paramIds, const std::vector<std::string>& paramNames);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    int GetWaveform() const { return mWaveform; }
    float GetPhase() const { return mPhase; }
    bool IsCentred() const { return mCentred; }

    // Ids of parameters not bound here are ignored.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;

private:
    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void DrawAxes(juce::Graphics& g) const;
    void DrawWave(juce::Graphics& g) const;
    float LineScale() const;

    std::map<int, std::string> mParamNames;
    float mPhase = 0.0f;
    int mWaveform = 0;
    juce::Colour mAxisColour{0xFF000000};
    juce::Colour mWaveColour{0xFF7F0000};
    bool mCentred = true;
    int mReferenceHeight = 0;
};

}  // namespace Velmara::JuceVelmaraLib
