#pragma once

// The headers of every slider kind and feature mixin built so far; each sets kSliderPartBuilt for
// its class. A new kind or mixin adds its header here, which enables the tag-table rows it
// completes; a new kind also adds its compositions file, compositions/<Kind>Compositions.cpp.

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/ImageSlider.h"
#include "jucevelmaralib/src/widgets/sliders/ImageTextSlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"
#include "jucevelmaralib/src/widgets/sliders/SlidingKnob.h"
#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"
#include "jucevelmaralib/src/widgets/sliders/SoftImageKnob.h"
#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithCustomResetValue.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithDiscretization.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithFader.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithFeedback.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithMagnetism.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithModulationDisplay.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithParamConstrainer.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithSecondaryParam.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithSwitch.h"
