#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One stretch of the magnetic drag axis: a range (the value follows the drag), a magnet (the
// value holds while the drag crosses it) or a punctual zone (one point of the axis).
struct MagnetZone {
    float dragStart = 0.0f;
    float dragEnd = 0.0f;
    float valueStart = 0.0f;
    float valueEnd = 0.0f;
    bool skipAtDragStart = false;
    std::string text;  // may hold "{expression:precision}" fields over nval, zval and mval

    bool IsPunctual() const { return dragStart == dragEnd; }
    bool IsRange() const { return valueStart != valueEnd; }
};

// The "magnetic" feature: a piecewise drag axis over the value range whose magnet zones hold
// chosen values for a stretch of mouse travel, zone texts that replace the value text, and wheel
// steps from zone to zone.
class WithMagnetism : public SliderFeature {
public:
    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    CombinedValue CombineValue(float oldValue, float delta, int paramId);
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId);
    bool HandleWheel(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel);
    std::string GetValueText(float value) override;
    void CollectParameters(std::vector<DeclarativeUI::ParameterDescription>& descriptions);

    const std::vector<MagnetZone>& GetZones() const { return mZones; }
    // The zone holding the value, else the nearest by value (the lower one on ties); null without zones.
    const MagnetZone* FindZone(float value) const;

private:
    struct MagnetValue {
        float value = 0.0f;
        float deadZoneSize = 0.1f;
        std::string text;
        bool useTextAfter = false;
    };

    void ReadZones(XmlNode* node, const XmlNode* style, const std::string& title,
                   DeclarativeUI::SShared& shared);
    MagnetZone ReadZone(const XmlNode& zone, const std::string& title, DeclarativeUI::SShared& shared,
                        float& previousDragEnd, float& previousValueEnd);
    void ReadMagnetValues(const XmlNode& element, const std::string& title, DeclarativeUI::SShared& shared,
                          std::vector<MagnetValue>& out);
    void BuildZonesFromMagnetValues(XmlNode* element, const std::string& title,
                                    DeclarativeUI::SShared& shared);
    float ToNormalised(float mapped);
    float AxisLength() const { return mZones.empty() ? 0.0f : mZones.back().dragEnd; }
    // The zone at a position of the drag axis; null outside it.
    const MagnetZone* ZoneAtPosition(float position) const;
    const MagnetZone* Neighbour(const MagnetZone& zone, bool up) const;
    float MappedValueOf(float value);

    std::vector<MagnetZone> mZones;
    bool mAtDragStart = false;
    bool mDragJustStarted = false;
    float mValueAtPress = -1.0f;
};

template <>
inline constexpr bool kSliderPartBuilt<WithMagnetism> = true;

template <>
struct SliderFeatureTraits<WithMagnetism> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool mouseHook = true;
    static constexpr bool wheelHook = true;
    static constexpr bool combineValue = true;
    static constexpr bool collectParameters = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
