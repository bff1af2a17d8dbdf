// Builds the shared composition list for SlidingKnob, named before the include.
#define SLIDER_KIND SlidingKnob
#include "jucevelmaralib/src/widgets/sliders/compositions/KindCompositions.inc"
