// Tutorials: rebuilding the focus mask with 20 holes over 1600 x 1000, one overlay frame, reading 50
// tutorial files.
#include <benchmark/benchmark.h>

// Mask and overlay

// Reading tutorial files
