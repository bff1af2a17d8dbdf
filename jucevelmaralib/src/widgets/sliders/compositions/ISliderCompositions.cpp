// Builds the shared composition list for ISlider itself, named before the include.
#define SLIDER_KIND ISlider
#include "jucevelmaralib/src/widgets/sliders/compositions/KindCompositions.inc"
