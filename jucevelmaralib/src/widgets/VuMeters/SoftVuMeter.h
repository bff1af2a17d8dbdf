#pragma once

#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"

#include <vector>

namespace Velmara::JuceVelmaraLib {

// A meter drawn with colours: the bar is cut into segments at colour thresholds (each with an
// optional gradient), with a clipping colour, a backlight across the bar, a glow beside it and a
// peak cursor.
class SoftVuMeter : public IVuMeter {
public:
    struct ColourThreshold {
        float threshold = 0.0f;  // display position from which the colour applies
        juce::Colour colour;
        juce::Colour gradientColour;
        bool hasGradient = false;
    };

    SoftVuMeter(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                const std::vector<int>& paramIds);

    const AttributeTable& GetAttributesTable() const override;
    void SetVuMeterAttributes(const XmlNode& node, BasicShared& shared) override;
    bool NeedsRepaint(float oldValue, float newValue, bool isPeak) override;
    juce::Rectangle<int> GetCustomPaintBounds() const override;
    void Draw(juce::Graphics& g) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

    const std::vector<ColourThreshold>& GetColourThresholds() const { return mColourThresholds; }
    // The threshold of an entry from dB, or from a linear level; an index out of range is ignored.
    void SetThresholdDb(double db, int index);
    void SetThresholdLevel(double level, int index);

private:
    ColourThreshold ReadThreshold(const XmlNode& child, BasicShared& shared, double defaultThreshold);
    // One segment of the bar between two display positions.
    void DrawSegment(juce::Graphics& g, float lower, float upper, const ColourThreshold& record, bool first);
    void FillAcrossBar(juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour) const;
    ColourThreshold DefaultRecord() const;

    std::vector<ColourThreshold> mColourThresholds;
    ColourThreshold mClipping;
    bool mHasClipping = false;
    float mBacklight = 0.0f;
    float mGlow = 0.0f;
    float mGlowAlpha = 0.2f;
    float mSeparationThickness = 1.0f;
};

}  // namespace Velmara::JuceVelmaraLib
