// Builds the shared composition list for SoftImageKnob; the define must precede the include.
#define SLIDER_KIND SoftImageKnob
#include "jucevelmaralib/src/widgets/sliders/compositions/KindCompositions.inc"
