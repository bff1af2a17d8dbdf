// The rack's pages are built when first shown: until then their controls do not exist; shown, they
// show the parameters' values, follow them, write what the user chooses and keep their state across
// page switches.

#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/gui/TessaroUIBuilder.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;

constexpr const char* kShownLateSerial = "TSRSIM0001";

class RackPagesBuiltWhenShown : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.Start()) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        ASSERT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("IsInit") == 1.0f; })) << harness.LogText();
    }

    // Registered by the build, without the look-up that would build it.
    bool Built(const std::string& title) const
    {
        return harness.View().GetDeviceBuilder()->GetShared().components.contains(title);
    }
    bool Press(int key)
    {
        return harness.View().keyPressed(juce::KeyPress(key, juce::ModifierKeys::ctrlModifier, 0), nullptr);
    }
    // As the HTTP API writes a value: through the controller, to the unit.
    void Write(const std::string& parameter, float value)
    {
        TessaroController& controller = harness.Controller();
        ASSERT_TRUE(controller.SetParameterInGuiThread(controller.GetParameterSet().GetParam(parameter).mId, "",
                                                       false, value));
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.ValueOf(parameter) == value; })) << parameter;
    }

    Testing::ApplicationHarness harness{{{"TSRack16", kShownLateSerial}}};
};

TEST_F(RackPagesBuiltWhenShown, APageShownLateShowsTheValueFollowsItAndWritesWhatTheUserChooses)
{
    EXPECT_TRUE(Built("Analog In 1 Gain"));  // the first page
    EXPECT_FALSE(Built("Midi Source 0"));
    EXPECT_EQ(harness.Get("Midi Page").getNumChildComponents(), 0);

    Write("MidiSource_0", 1.0f / 3.0f);  // while the page was never shown
    ASSERT_TRUE(Press('5'));
    EXPECT_TRUE(Built("Midi Source 0"));
    EXPECT_EQ(harness.TextOf("Midi Source 0"), "DIN");

    Write("MidiSource_0", 2.0f / 3.0f);
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.TextOf("Midi Source 0") == "USB Host"; }))
        << harness.TextOf("Midi Source 0");
    harness.Choose("Midi Source 0", "DIN and USB Host");
    EXPECT_EQ(harness.ValueOf("MidiSource_0"), 1.0f);
    EXPECT_FALSE(Built("Immersive Lfe"));  // another page still waits
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackPagesBuiltWhenShown, SwitchingPagesBackAndForthKeepsThePagesControls)
{
    ASSERT_TRUE(Press('5'));
    JuceVelmaraLib::DeclarativeUI::SmartComponent* source = &harness.Get("Midi Source 1");
    harness.Choose("Midi Source 1", "DIN");
    const int children = harness.Get("Midi Page").getNumChildComponents();

    for (int key : {'1', '6', '5', '1', '5'})
        ASSERT_TRUE(Press(key));
    EXPECT_TRUE(harness.Get("Midi Page").isShowing());
    EXPECT_EQ(&harness.Get("Midi Source 1"), source);
    EXPECT_EQ(harness.Get("Midi Page").getNumChildComponents(), children);
    EXPECT_EQ(harness.TextOf("Midi Source 1"), "DIN");
    EXPECT_EQ(harness.ValueOf("MidiSource_1"), 1.0f / 3.0f);
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// The mixers keep the unit's rules with their pages never shown: a solo silences the other
// channels' meters, joining a pair into a stereo channel mutes it and pans its halves apart. The
// strips are built when the page shows, with that state.
TEST_F(RackPagesBuiltWhenShown, TheMixersRulesHoldWithTheirPagesNeverShown)
{
    for (const auto& [mix, key] : {std::pair<std::string, int>{"Main", '2'}, {"Cue", '3'}}) {
        SCOPED_TRACE(mix);
        EXPECT_TRUE(Built(mix + " Mixer Channels"));
        EXPECT_FALSE(Built(mix + " 1 Fader"));

        Write(mix + "MixSoloChannel_0", 1.0f);
        EXPECT_TRUE(harness.PumpUntil([&] {
            return harness.ValueOf(mix + "MixVuMeterEnabled_1") == 0.0f &&
                   harness.ValueOf(mix + "MixVuMeterEnabled_2") == 0.0f;
        }));
        EXPECT_EQ(harness.ValueOf(mix + "MixVuMeterEnabled_0"), 1.0f);

        Write(mix + "MixChanStereoShow_1", 1.0f);
        EXPECT_TRUE(harness.PumpUntil([&] {
            return harness.ValueOf(mix + "MixMuteChannel_2") == 1.0f &&
                   harness.ValueOf(mix + "MixMuteChannel_3") == 1.0f &&
                   harness.ValueOf(mix + "MixPanChannel_2") == 0.0f && harness.ValueOf(mix + "MixPanChannel_3") == 1.0f;
        }));
        EXPECT_FALSE(Built(mix + " 1 Fader"));

        ASSERT_TRUE(Press(key));
        ASSERT_TRUE(Built(mix + " 1 Fader"));
        EXPECT_TRUE(harness.Get(mix + " 1 Vu").isEnabled());
        EXPECT_FALSE(harness.Get(mix + " 2 Vu").isEnabled());
        EXPECT_FALSE(harness.Get(mix + " 3 Vu").isEnabled());
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Tessaro
