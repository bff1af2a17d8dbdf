// Builds the shared composition list for ImageSlider, which the include reads as SLIDER_KIND.
#define SLIDER_KIND ImageSlider
#include "jucevelmaralib/src/widgets/sliders/compositions/KindCompositions.inc"
