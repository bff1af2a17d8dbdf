// Builds the shared composition list for SoftBar, which the include reads as SLIDER_KIND.
#define SLIDER_KIND SoftBar
#include "jucevelmaralib/src/widgets/sliders/compositions/KindCompositions.inc"
