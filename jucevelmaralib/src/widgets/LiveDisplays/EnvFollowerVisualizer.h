#pragma once

#include "jucevelmaralib/src/widgets/LiveDisplays/StreamFeedbackTracer.h"

namespace Velmara::JuceVelmaraLib {

// A stream tracer for an envelope follower (element "env-follower-visualizer"): four seconds of the
// incoming signal ("audio-in", attributes AudioStream0-...) and of the follower's output
// ("env-follower-out", ValStream0-...), with a line at the "threshold" parameter's level (in dB,
// drawn as linear amplitude over the height). Attributes "threshold-color",
// "DisplayEnvFollowerThreshold"; slot "DisplayEnvFollowerThreshold" (int).
class EnvFollowerVisualizer : public StreamFeedbackTracer {
public:
    EnvFollowerVisualizer(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                          const DeclarativeUI::ParamList& params);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;

    float GetThreshold() const { return mThreshold; }
    bool DisplaysThreshold() const { return mDisplayThreshold; }
    // The line's rectangle, y up from the bottom edge.
    juce::Rectangle<float> ThresholdLine() const;

protected:
    void ReadStreamAttributes(const XmlNode& element, const XmlNode* style,
                              DeclarativeUI::SShared& shared) override;

private:
    float mThreshold = 0.0f;
    bool mDisplayThreshold = true;
    std::uint32_t mThresholdColour = 0xFFFFFFFF;
};

}  // namespace Velmara::JuceVelmaraLib
