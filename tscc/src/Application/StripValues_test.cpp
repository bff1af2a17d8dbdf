// Every model's mixer strips show their values as text: each fader its level in dB, typed in or put
// back to the default from the text, and each pan knob its position left, centre or right.

#include "jucevelmaralib/src/widgets/sliders/TextSlider.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace Velmara::Tessaro {
namespace {

using ::testing::EndsWith;
using ::testing::IsEmpty;

struct StripRow {
    Testing::HarnessUnit unit;
    const char* half;   // the first half of the first strip
    const char* level;  // its level parameter
    const char* pan;    // its pan parameter
};

// gtest names a failing row by its model.
void PrintTo(const StripRow& row, std::ostream* out)
{
    *out << row.unit.model;
}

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
    float Pan() const { return harness.ValueOf(GetParam().pan); }

    // Presses the value text, types the text into the editor that opens and presses Return. (A press
    // soon after the last one on the same text is a double click, which first puts its value back
    // to the default.)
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
        // The editor tells its Return through the message loop too, and closes then.
        ASSERT_TRUE(Within([&] { return !value->IsEditing(); })) << title;
    }

    // Only a failing wait lasts the harness's limit: a loaded machine may take seconds to show a
    // value.
    bool Within(const std::function<bool()>& condition) { return harness.PumpUntil(condition); }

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

// The pan's text: typed from -100 (left) to 100 (right), shown as "L 50", "C" (also just beside the
// centre, never "R 0") and "R 100"; a double click centres it.
TEST_P(StripValuesOfEachModel, ThePansPositionShowsLeftCentreOrRight)
{
    const std::string text = Title("Pan Value");
    EXPECT_EQ(harness.TextOf(text), "C");
    struct Typed {
        const char* typed;
        float pan;  // normalised, 0 left
        const char* shown;
    };
    for (const Typed& c :
         {Typed{"-50", 0.25f, "L 50"}, Typed{"100", 1.0f, "R 100"}, Typed{"-1", 0.495f, "L 1"},
          Typed{"0.4", 0.502f, "C"}, Typed{"-100", 0.0f, "L 100"}}) {
        SCOPED_TRACE(c.typed);
        Type(text, c.typed);
        EXPECT_TRUE(Within([&] {
            return std::abs(Pan() - c.pan) < 1e-4f && harness.TextOf(text) == c.shown;
        })) << Pan()
            << " shown as " << harness.TextOf(text);
    }
    auto& value = harness.Get(text);
    harness.Mouse().DoubleClick(value, Testing::SyntheticMouse::Centre(value));
    EXPECT_TRUE(Within([&] { return Pan() == 0.5f && harness.TextOf(text) == "C"; })) << Pan();
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Models, StripValuesOfEachModel,
    ::testing::Values(
        StripRow{{"TS2", "TS2SIM0001"}, "In 1", "In 1 Volume", "In 1 Pan"},
        StripRow{
            {"TSLoft", "TSLSIM0001"}, "Mixer 1 Analog 1", "Mixer 1 Analog 1 Level", "Mixer 1 Analog 1 Pan"},
        StripRow{{"TSOctavo", "TSOSIM0001"}, "Mixer Analog 1", "Mixer Analog 1 Level", "Mixer Analog 1 Pan"},
        StripRow{{"TSRack16", "TSRSIM0001"}, "Main 1", "MainMixLevelChannel_0", "MainMixPanChannel_0"}),
    [](const ::testing::TestParamInfo<StripRow>& info) { return info.param.unit.model; });

}  // namespace
}  // namespace Velmara::Tessaro
