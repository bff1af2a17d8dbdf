#pragma once

// The main function of a benchmark program whose benchmarks need JUCE's GUI services (components,
// fonts, images); no window is opened.

#include <juce_gui_basics/juce_gui_basics.h>

#include <benchmark/benchmark.h>

inline int RunBenchmarksWithJuce(int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
