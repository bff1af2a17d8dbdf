// The channels a mixer shows, on the models whose units keep them: Ctrl+T opens the tracks panel
// of the mixer shown, a channel's switch there hides and shows its half of a strip, and a pair's
// link joins its halves into one stereo channel that shows whatever its halves' switches say.

#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

struct TracksCase {
    const char* model;
    const char* serial;
    std::vector<std::string> buttons;  // pressed in turn to show the strips
    const char* panel;
    const char* channel;  // its switch "<channel> Show Button", its half "<channel> Half"
    const char* partner;  // the other half of its strip
    const char* pair;     // the pair's link "<pair> Stereo Button", parameter "<pair> Stereo Show"
};

const TracksCase kTracksCases[] = {
    {"TSLoft",
     "TSLSIM0001",
     {"Main Mixer Button", "Mixer 3 Tab"},
     "Tracks Panel",
     "Mixer 3 USB 3",
     "Mixer 3 USB 4",
     "Mixer 3 USB 2"},
    {"TSOctavo",
     "TSOSIM0001",
     {"Main Mixer Button", "ADAT Channels Button"},
     "Main Mixer Tracks Panel",
     "Mixer ADAT 3",
     "Mixer ADAT 4",
     "Mixer ADAT 2"},
};

class MixerTracks : public ::testing::TestWithParam<TracksCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        harness.ClickInTurn(GetParam().buttons);
        ASSERT_TRUE(harness.PumpUntil([&] { return Shows(Half(GetParam().channel)); }));
    }

    void Click(const std::string& title) { harness.ClickInTurn({title}); }
    void PressCtrlT() { harness.View().keyPressed(juce::KeyPress('T', juce::ModifierKeys::ctrlModifier, 0)); }
    bool Shows(const std::string& title) const { return harness.Get(title).isShowing(); }
    bool Hides(const std::string& title) const { return !harness.Get(title).isVisible(); }
    static std::string Half(const std::string& channel) { return channel + " Half"; }

    Testing::ApplicationHarness harness{GetParam().model, GetParam().serial};
};

TEST_P(MixerTracks, AChannelsSwitchInTheTracksPanelHidesAndShowsItsHalf)
{
    const TracksCase& row = GetParam();
    const std::string show = std::string(row.channel) + " Show";
    ASSERT_FLOAT_EQ(harness.ValueOf(show), 1.0f);
    PressCtrlT();
    ASSERT_TRUE(harness.PumpUntil([&] { return Shows(row.panel); }));

    Click(show + " Button");
    EXPECT_TRUE(harness.PumpUntil([&] { return Hides(Half(row.channel)); }));
    EXPECT_FLOAT_EQ(harness.ValueOf(show), 0.0f);
    EXPECT_TRUE(Shows(Half(row.partner)));

    Click(show + " Button");
    EXPECT_TRUE(harness.PumpUntil([&] { return Shows(Half(row.channel)); }));
    EXPECT_FLOAT_EQ(harness.ValueOf(show), 1.0f);
    PressCtrlT();
    EXPECT_TRUE(harness.PumpUntil([&] { return Hides(row.panel); }));
}

TEST_P(MixerTracks, ALinkedPairShowsBothHalvesAsOneStereoChannel)
{
    const TracksCase& row = GetParam();
    const std::string pair = row.pair;
    Click(pair + " Stereo Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.ValueOf(pair + " Stereo Show") == 1.0f; }));
    // Joined, the halves give up their own switches.
    EXPECT_TRUE(
        harness.PumpUntil([&] { return harness.ValueOf(std::string(row.channel) + " Show") == 0.0f; }));
    EXPECT_TRUE(Shows(Half(row.channel)));
    EXPECT_TRUE(Shows(Half(row.partner)));
}

INSTANTIATE_TEST_SUITE_P(Models, MixerTracks, ::testing::ValuesIn(kTracksCases),
                         [](const ::testing::TestParamInfo<TracksCase>& info) {
                             return std::string(info.param.model);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
