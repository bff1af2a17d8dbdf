// Builds the shared composition list for ImageTextSlider; the define must precede the include.
#define SLIDER_KIND ImageTextSlider
#include "jucevelmaralib/src/widgets/sliders/compositions/KindCompositions.inc"
