// Builds the shared composition list for the CurveSlopeSlider kind, named before the include.
#define SLIDER_KIND CurveSlopeSlider
#include "jucevelmaralib/src/widgets/sliders/compositions/KindCompositions.inc"
