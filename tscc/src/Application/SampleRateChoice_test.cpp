// A sample rate picked in each model's rate box reaches the simulated unit: the unit runs at it,
// the box shows it, and the loading screen that covers the window while the unit changes its
// clock goes away again.

#include "simulator/src/SimUnit.h"
#include "simulator/src/Simulator.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;

// Runs one test per row of kRateBoxes: the fixture starts the window on that row's simulated unit,
// and the test clicks its way to the rate box. The unit's own rate, read straight from the
// simulator, is the reference throughout. The box must first agree with it, then a different rate
// is chosen, and the test waits for the unit to follow before it looks at the box and the loading
// screen.
struct RateBox {
    Testing::HarnessUnit unit;
    std::vector<const char*> clicks;  // what the user clicks, in order, to show the box
    const char* box;
};

void PrintTo(const RateBox& c, std::ostream* os)
{
    *os << c.unit.model;
}

// An empty click list means the box must come to show without any navigation; the click loop then
// does nothing.
const RateBox kRateBoxes[] = {
    {Testing::kUnitOfEachModel[0], {"Clock Button"}, "Sample Rate Combo"},
    {Testing::kUnitOfEachModel[1], {"Preferences Button", "Audio Settings Tab"}, "Audio Sample Rate Box"},
    {Testing::kUnitOfEachModel[2], {"Clock Button"}, "Sample Rate Combo"},
    {Testing::kUnitOfEachModel[3], {}, "Sample Rate Choice"},
};

class SampleRateChoice : public ::testing::TestWithParam<RateBox> {
protected:
    std::uint32_t UnitRate() const
    {
        // The callback fills this local before it is returned; 0 is the result if the callback
        // does not run.
        std::uint32_t rate = 0;
        harness.Sim().EditUnit(GetParam().unit.serial,
                               [&](Simulator::SimUnit& unit) { rate = unit.sampleRate; });
        return rate;
    }

    Testing::ApplicationHarness harness{{GetParam().unit}};
};

TEST_P(SampleRateChoice, TheRatePickedReachesTheUnitAndTheLoadingScreenGoes)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    for (const char* title : GetParam().clicks) {
        juce::Component& button = harness.Get(title);
        // A title may belong to something that only an earlier click brings up, such as the tab
        // after "Preferences Button", so each is waited for before it is clicked.
        ASSERT_TRUE(harness.PumpUntil([&] { return button.isShowing(); })) << title;
        harness.Mouse().Click(button, Testing::SyntheticMouse::Centre(button));
    }
    juce::Component& box = harness.Get(GetParam().box);
    ASSERT_TRUE(harness.PumpUntil([&] { return box.isShowing(); })) << harness.LogText();
    const std::uint32_t before = UnitRate();
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.TextOf(GetParam().box) == std::to_string(before); }))
        << harness.TextOf(GetParam().box) << " shown, the unit runs at " << before;

    // The pick always differs from the current rate, so the waits below cannot pass on the
    // starting state: 48000 leads to 96000, and 96000 to 44100.
    const std::string picked = before == 96000 ? "44100" : "96000";
    harness.Choose(GetParam().box, picked);

    EXPECT_TRUE(harness.PumpUntil([&] { return UnitRate() == std::stoul(picked); }, std::chrono::seconds(10)))
        << "the unit runs at " << UnitRate() << "\n"
        << harness.LogText();
    // All three conditions sit in one wait because they must hold at the same moment, not each at
    // some time.
    EXPECT_TRUE(harness.PumpUntil([&] {
        return harness.TextOf(GetParam().box) == picked &&
               harness.ValueOf("BASE_Show_Loading_Screen") == 0.0f &&
               !harness.Get("Loading UI Screen").isVisible();
    })) << harness.TextOf(GetParam().box)
        << " shown, loading screen " << harness.ValueOf("BASE_Show_Loading_Screen");
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, SampleRateChoice, ::testing::ValuesIn(kRateBoxes),
                         [](const ::testing::TestParamInfo<RateBox>& info) { return info.param.unit.model; });

}  // namespace
}  // namespace Velmara::Tessaro
