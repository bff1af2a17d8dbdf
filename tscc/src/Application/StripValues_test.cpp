// Every model's mixer strips show their values as text: each fader its level in dB, typed in or put
// back to the default from the text, and each pan knob its position.

#include "jucevelmaralib/src/widgets/sliders/TextSlider.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

namespace Velmara::Tessaro {
namespace {

using ::testing::EndsWith;
using ::testing::IsEmpty;

struct StripRow {
    Testing::HarnessUnit unit;
    const char* half;   // the first half of the first strip
    const char* level;  // its level parameter
};

class StripValuesOfEachModel : public ::testing::TestWithParam<StripRow> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        auto& page = harness.Get("Main Mixer Button");
        harness.Mouse().Click(page, Testing::SyntheticMouse::Centre(page));
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(Title("Level Value")).isShowing(); }));
    }

    std::string Title(const std::string& part) const { return std::string(GetParam().half) + " " + part; }
    float Level() const { return harness.ScaledValueOf(GetParam().level); }

    // Presses the value text, types the text into the editor that opens and presses Return.
    void Type(const std::string& title, const std::string& text)
    {
        auto* value = dynamic_cast<JuceVelmaraLib::TextSlider*>(&harness.Get(title));
        ASSERT_NE(value, nullptr) << title;
        harness.Mouse().Click(*value, Testing::SyntheticMouse::Centre(*value));
        // The press focuses it; the keys follow before the window manager's focus events.
        ASSERT_TRUE(value->IsFocused()) << title;
        const auto first = static_cast<juce::juce_wchar>(text[0]);
        value->keyPressed(juce::KeyPress(first, juce::ModifierKeys(), first));
        // The editor tells its text change through the message loop.
        ASSERT_TRUE(Within([&] { return value->IsEditing(); })) << title;
        value->GetEditor().setText(juce::String(text), true);
        value->GetEditor().keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    }

    bool Within(const std::function<bool()>& condition)
    {
        return harness.PumpUntil(condition, std::chrono::milliseconds(5000));
    }

    Testing::ApplicationHarness harness{{GetParam().unit}};
};

TEST_P(StripValuesOfEachModel, TheFadersLevelShowsInDecibelsAndTakesATypedValue)
{
    const std::string text = Title("Level Value");
    EXPECT_THAT(harness.TextOf(text), EndsWith(" dB"));
    EXPECT_FALSE(harness.TextOf(Title("Pan Value")).empty());

    Type(text, "-6");
    EXPECT_TRUE(Within([&] { return std::abs(Level() + 6.0f) < 0.25f; })) << Level() << " dB";
    EXPECT_TRUE(Within([&] { return harness.TextOf(text).rfind("-6", 0) == 0; })) << harness.TextOf(text);

    // A double click on the text puts the level back to its default, as one on the fader does.
    auto& fader = harness.Get(Title("Fader"));
    harness.Mouse().DoubleClick(fader, Testing::SyntheticMouse::Centre(fader));
    ASSERT_TRUE(Within([&] { return std::abs(Level() + 6.0f) >= 0.25f; })) << Level();
    const float byDefault = Level();
    Type(text, "-6");
    ASSERT_TRUE(Within([&] { return std::abs(Level() + 6.0f) < 0.25f; }));
    auto& value = harness.Get(text);
    harness.Mouse().DoubleClick(value, Testing::SyntheticMouse::Centre(value));
    EXPECT_TRUE(Within([&] { return Level() == byDefault; })) << Level() << " dB, not " << byDefault;
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Models, StripValuesOfEachModel,
    ::testing::Values(StripRow{{"TS2", "TS2SIM0001"}, "In 1", "In 1 Volume"},
                      StripRow{{"TSLoft", "TSLSIM0001"}, "Mixer 1 Analog 1", "Mixer 1 Analog 1 Level"},
                      StripRow{{"TSOctavo", "TSOSIM0001"}, "Mixer Analog 1", "Mixer Analog 1 Level"},
                      StripRow{{"TSRack16", "TSRSIM0001"}, "Main 1", "MainMixLevelChannel_0"}),
    [](const ::testing::TestParamInfo<StripRow>& info) { return info.param.unit.model; });

}  // namespace
}  // namespace Velmara::Tessaro
