#pragma once

// The names of every slider kind and feature mixin that the tag table composes, and whether each
// one is built yet. A kind's or mixin's own header sets kSliderPartBuilt for it to true; the
// compositions include those headers (SliderPartsBuilt.h), so a table row whose parts are not all
// built names no class and creates nothing.

namespace Velmara::JuceVelmaraLib {

// Slider kinds.
class ISlider;
class SoftBar;
class SoftKnob;
class SoftImageKnob;
class SlidingKnob;
class ImageSlider;
class TextSlider;
class ImageTextSlider;
class CurveSlopeSlider;

// Feature mixins.
class WithNoFeature;
class WithFader;
class WithSecondaryParam;
class WithModulationDisplay;
class WithFeedback;
class WithGhost;
class WithDiscretization;
class WithMagnetism;
class WithHideOnDefaultValue;
class WithVaryingColor;
class WithMappedSensitivity;
class WithParamConstrainer;
class WithCustomResetValue;
class WithSwitch;
class WithHighlightedRegion;
class WithNotifyOnMouseUp;
class WithMouseDownParam;
class WithFaderRandom;
class WithFaderRandomAndTooltip;
class WithParamSum;
class WithAutoFade;
class WithAutoFoldFader;

template <typename Part>
inline constexpr bool kSliderPartBuilt = false;

template <typename... Parts>
inline constexpr bool kSliderPartsBuilt = (kSliderPartBuilt<Parts> && ...);

}  // namespace Velmara::JuceVelmaraLib
