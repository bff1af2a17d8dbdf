// Builds the shared composition list for SoftKnob, named before the include.
#define SLIDER_KIND SoftKnob
#include "jucevelmaralib/src/widgets/sliders/compositions/KindCompositions.inc"
