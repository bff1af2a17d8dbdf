// JUCE's GUI services (typeface cache, image cache) live for the whole test program and are shut
// down before it ends, so JUCE's leak detector stays quiet. No window is opened.

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class JuceEnvironment : public ::testing::Environment {
public:
    void SetUp() override { mJuce = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
    void TearDown() override { mJuce.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> mJuce;
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new JuceEnvironment);

}  // namespace
