#pragma once

// The headers of every slider kind and feature mixin built so far; each sets kSliderPartBuilt for
// its class. A new kind or mixin adds its header here, which enables the tag-table rows it
// completes; a new kind also adds its compositions file, compositions/<Kind>Compositions.cpp.

#include "jucevelmaralib/src/widgets/sliders/CurveSlopeSlider.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/ImageSlider.h"
#include "jucevelmaralib/src/widgets/sliders/ImageTextSlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"
#include "jucevelmaralib/src/widgets/sliders/SlidingKnob.h"
#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"
#include "jucevelmaralib/src/widgets/sliders/SoftImageKnob.h"
#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"
#include "jucevelmaralib/src/widgets/sliders/TextSlider.h"
#include "jucevelmaralib/src/widgets/sliders/features/MouseNotifiers.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithAutoFade.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithAutoFoldFader.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithCustomResetValue.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithDiscretization.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithFader.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithFaderRandom.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithGhost.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithHideOnDefaultValue.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithHighlightedRegion.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithMagnetism.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithMappedSensitivity.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithParamConstrainer.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithParamSum.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithSwitch.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithVaryingColor.h"
