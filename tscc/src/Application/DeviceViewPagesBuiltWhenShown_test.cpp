// The pages of the rack and of the TSLoft are built when first shown: until then their controls do
// not exist; shown, they show the parameters' values, follow them, write what the user chooses and
// keep their state across page switches.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/StateControllers/ShowingComponents.h"
#include "tscc/src/StateControllers/Tessaro4/ITessaro4Ui.h"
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

class PagesBuiltWhenShown : public ::testing::Test {
protected:
    explicit PagesBuiltWhenShown(Testing::HarnessUnit unit) : harness({std::move(unit)}) {}

    void SetUp() override
    {
        ASSERT_TRUE(harness.Start()) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        ASSERT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("IsInit") == 1.0f; }))
            << harness.LogText();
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
        ASSERT_TRUE(controller.SetParameterInGuiThread(controller.GetParameterSet().GetParam(parameter).mId,
                                                       "", false, value));
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.ValueOf(parameter) == value; })) << parameter;
    }

    Testing::ApplicationHarness harness;
};

class RackPagesBuiltWhenShown : public PagesBuiltWhenShown {
protected:
    RackPagesBuiltWhenShown() : PagesBuiltWhenShown({"TSRack16", kShownLateSerial}) {}
};

class LoftPagesBuiltWhenShown : public PagesBuiltWhenShown {
protected:
    LoftPagesBuiltWhenShown() : PagesBuiltWhenShown({"TSLoft", "TSLSIM0001"}) {}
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
    for (const auto& [mixName, key] : {std::pair<std::string, int>{"Main", '2'}, {"Cue", '3'}}) {
        const std::string& mix = mixName;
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
                   harness.ValueOf(mix + "MixPanChannel_2") == 0.0f &&
                   harness.ValueOf(mix + "MixPanChannel_3") == 1.0f;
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

// The TSLoft opens on its mixers page at the mix "Current Mixer" names: the inputs and outputs pages
// and the other mixes' strips wait for their first showing. Meanwhile a solo still silences the
// other channels' meters, a group and a switch written through the API show once their page does,
// and the 0xE504 controller learns that the speakers' level is not showing until it is.
TEST_F(LoftPagesBuiltWhenShown, OnlyTheShownMixIsBuiltAndTheOtherPagesShowWhatWasWrittenMeanwhile)
{
    EXPECT_TRUE(Built("Mixer 1 Analog 1 Fader"));
    for (const char* title : {"Input 1 Phantom Button", TS4::kSpeakersAOutputLevel, "Mixer 2 Analog 1 Fader",
                              "Mixer 3 Analog 1 Fader"})
        EXPECT_FALSE(Built(title)) << title;
    const ShowingComponents& showing = harness.Controller().GetShowingComponents();
    EXPECT_FALSE(showing.IsShowing(TS4::kSpeakersAOutputLevel));

    Write("Mixer 2 Analog 1 Solo", 1.0f);
    EXPECT_TRUE(
        harness.PumpUntil([this] { return harness.ValueOf("Mixer 2 Analog 2 VuMeterEnabled") == 0.0f; }));
    Write("Mixer 2 Analog 3 Group", 3.0f / 8.0f);  // group 3 of 0 ... 8
    Write("Input 1 Phantom", 1.0f);

    harness.ClickInTurn({"IO Button"});
    ASSERT_TRUE(Built("Input 1 Phantom Button"));
    EXPECT_TRUE(
        dynamic_cast<JuceVelmaraLib::ButtonBase&>(harness.Get("Input 1 Phantom Button")).GetToggleState());

    harness.ClickInTurn({"Outputs Button"});
    ASSERT_TRUE(Built(TS4::kSpeakersAOutputLevel));
    EXPECT_TRUE(harness.PumpUntil([&] { return showing.IsShowing(TS4::kSpeakersAOutputLevel); }));
    harness.ClickInTurn({"IO Button"});
    EXPECT_TRUE(harness.PumpUntil([&] { return !showing.IsShowing(TS4::kSpeakersAOutputLevel); }));

    harness.ClickInTurn({"Main Mixer Button", "Mixer 2 Tab"});
    ASSERT_TRUE(Built("Mixer 2 Analog 1 Fader"));
    EXPECT_TRUE(harness.Get("Mixer 2 Analog 1 Vu").isEnabled());
    EXPECT_FALSE(harness.Get("Mixer 2 Analog 2 Vu").isEnabled());
    EXPECT_EQ(harness.Get("Mixer 2 Analog 3 Group Mark").Border().GetColour(), juce::Colour(0xFF46C6F5u));
    EXPECT_FALSE(Built("Mixer 3 Analog 1 Fader"));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Tessaro
