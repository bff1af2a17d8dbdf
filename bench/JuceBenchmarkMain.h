#pragma once

// The main function of a benchmark program whose benchmarks need JUCE's GUI services (components,
// fonts, images); no window is opened.

#include <juce_gui_basics/juce_gui_basics.h>

#include <benchmark/benchmark.h>

#include <functional>

// `beforeShutdown` ends what the benchmarks kept of JUCE's objects while JUCE still runs.
inline int RunBenchmarksWithJuce(int argc, char** argv, const std::function<void()>& beforeShutdown = {})
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (beforeShutdown)
        beforeShutdown();
    benchmark::Shutdown();
    return 0;
}
