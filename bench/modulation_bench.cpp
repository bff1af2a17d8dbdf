// Modulation editing: a drag move over 64 destinations, opening a quick editor of 8 sources by 8
// destinations, regenerating a 64-point MSEG.
#include <benchmark/benchmark.h>

// Drag and drop

// Quick editors

// MSEG regeneration
