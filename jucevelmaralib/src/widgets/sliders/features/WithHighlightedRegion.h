#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"
#include "jucevelmaralib/src/widgets/sliders/features/Highlightable.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <boost/signals2/signal.hpp>

#include <string>

namespace Velmara::JuceVelmaraLib {

// The "highlight" feature: a region (start, end) of the slider's range kept in the 8-byte data
// parameter "highlighted-region" (two floats; -1, -1 for none). "highlight-on", "highlight-edit"
// and "highlight-hover" show, unlock and hover it. While it is edited, presses and drags move its
// end (with shift or the right button its start), keeping the end 0.05 above the start inside
// 0..1, and a double-click puts it at the main value. "HasHighlight" tells whether a set region is
// being edited or hovered.
class WithHighlightedRegion : public SliderFeature, public Highlightable {
public:
    static void RegisterAttributes(AttributesHolder::AttributeTable& table);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void OnParameterChanged(int paramId);
    void Paint(juce::Graphics& g);
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId);
    bool IsActive();
    bool IsEditing();
    void SetRegion(float start, float end);
    void UpdateHasHighlight();

    // Highlightable.
    int GetRegionParamId() override;
    void ResetRegion() override;
    void ClearRegion() override;

    float GetRegionStart() const { return mRegionStart; }
    float GetRegionEnd() const { return mRegionEnd; }
    bool HasHighlight() const { return mHasHighlight; }

private:
    bool IsRegionSet() const { return mRegionStart != -1.0f || mRegionEnd != -1.0f; }
    bool IsHovered();
    // The normalised value of the optional parameter at the index, in slider space; 0 when absent.
    float SwitchValue(int index);
    // Loads the region from its parameter; false when it was already the stored one.
    bool LoadRegion();
    // The region from the main value v to v + 0.25; when that reaches the top, it starts at
    // min(v, 0.95) when `keepLowerStart`, else at 0.95.
    void PlaceAtMainValue(bool keepLowerStart);

    juce::Colour mColour{0xFFFFFF00u};
    bool mEditRange = true;
    int mRegionIndex = -1;
    int mOnIndex = -1;
    int mEditIndex = -1;
    int mHoverIndex = -1;
    float mRegionStart = -1.0f;
    float mRegionEnd = -1.0f;
    bool mLastModified = false;
    bool mDisplayExtremities = true;
    // Signals carry no bool: 1 or 0.
    boost::signals2::signal<void(int)> mHasHighlightSignal;
    bool mHasHighlight = false;
};

template <>
inline constexpr bool kSliderPartBuilt<WithHighlightedRegion> = true;

template <>
struct SliderFeatureTraits<WithHighlightedRegion> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool paint = true;
    static constexpr bool mouseHook = true;
    static constexpr bool parameterChanged = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
