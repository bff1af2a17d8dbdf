// Sound design: validating 1,000 generated presets with the spell check on the worker, a cancel
// request honoured, the validator tab listing 1,000 rows.
#include <benchmark/benchmark.h>

// Validation

// Validator tab
