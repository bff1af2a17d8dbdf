// A test program whose one test leaves a JUCE object alive at exit: the shared test main must make
// it fail (cmake/testing/ExpectLeakFailure.cmake runs it).

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

namespace {

// Reachable until exit, so only JUCE's detector sees it.
juce::MemoryOutputStream* gKeptAlive = nullptr;

TEST(LeakReport, AnObjectLeftAliveAtExit)
{
    gKeptAlive = new juce::MemoryOutputStream();
    SUCCEED();
}

}  // namespace
