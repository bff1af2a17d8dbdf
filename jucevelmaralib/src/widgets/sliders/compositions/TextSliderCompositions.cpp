// Builds the shared composition list for TextSlider, which the include reads as SLIDER_KIND.
#define SLIDER_KIND TextSlider
#include "jucevelmaralib/src/widgets/sliders/compositions/KindCompositions.inc"
