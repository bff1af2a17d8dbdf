// A pair of mixer channels linked into one stereo channel looks linked on every model: one frame
// round its whole strip while the link is on, and none once it is off.

#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

struct LinkedPair {
    Testing::HarnessUnit unit;
    std::vector<std::string> page;  // pressed in turn to show the strip
    const char* left;  // the halves: "<left> Half", "<right> Half"; the frame "<left> Link Frame"
    const char* right;
    const char* link;                 // the pair's stereo parameter
    std::vector<std::string> toggle;  // pressed in turn to switch the link
};

// gtest names a failing row by its model.
void PrintTo(const LinkedPair& row, std::ostream* out)
{
    *out << row.unit.model;
}

const LinkedPair kLinkedPairs[] = {
    {{"TS2", "TS2SIM0001"}, {"Main Mixer Button"}, "In 3", "In 4", "In 3/4 Link", {"In 3/4 Link Button"}},
    {{"TSLoft", "TSLSIM0001"},
     {"Main Mixer Button", "Mixer 2 Tab"},
     "Mixer 2 Analog 1",
     "Mixer 2 Analog 2",
     "Mixer 2 Analog 1 Stereo Show",
     {"Mixer 2 Analog 1 Stereo Button"}},
    {{"TSOctavo", "TSOSIM0001"},
     {"Main Mixer Button", "USB Channels Button"},
     "Mixer USB 1",
     "Mixer USB 2",
     "Mixer USB 1 Stereo Show",
     {"Mixer USB 1 Stereo Button"}},
    {{"TSRack16", "TSRSIM0001"},
     {"Main Mixer Button"},
     "Main 1",
     "Main 2",
     "MainMixChanStereoShow_0",
     {"Main Mixer Add/Remove Tracks Button", "Main Mixer Stereo 1-2", "Main Mixer Add/Remove Tracks Button"}},
};

class LinkedPairsOfEachModel : public ::testing::TestWithParam<LinkedPair> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        harness.ClickInTurn(GetParam().page);
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(Half(GetParam().left)).isShowing(); }));
    }

    static std::string Half(const std::string& channel) { return channel + " Half"; }
    JuceVelmaraLib::DeclarativeUI::SmartComponent& Frame() const
    {
        return harness.Get(std::string(GetParam().left) + " Link Frame");
    }
    bool Linked() const { return harness.ValueOf(GetParam().link) > 0.0f; }

    // The window's pixel in the middle of the frame's left edge, inside its line.
    juce::Colour PixelOnTheFrame() const
    {
        juce::Component& window = *Frame().getTopLevelComponent();
        const juce::Rectangle<int> frame = window.getLocalArea(&Frame(), Frame().getLocalBounds());
        const juce::Image shot = window.createComponentSnapshot(window.getLocalBounds());
        return shot.getPixelAt(frame.getX() + 1, frame.getCentreY());
    }

    Testing::ApplicationHarness harness{{GetParam().unit}};
};

TEST_P(LinkedPairsOfEachModel, ALinkedPairIsFramedAsOneStrip)
{
    const LinkedPair& row = GetParam();
    ASSERT_FALSE(Linked());
    EXPECT_FALSE(Frame().isShowing());
    const juce::Colour line = Frame().Border().GetColour();
    EXPECT_NE(PixelOnTheFrame(), line);

    harness.ClickInTurn(row.toggle);
    ASSERT_TRUE(harness.PumpUntil([&] { return Linked() && Frame().isShowing(); })) << Linked();
    // One frame round both halves.
    const juce::Rectangle<int> frame = Frame().getScreenBounds();
    for (const char* half : {row.left, row.right}) {
        if (harness.Get(Half(half)).isShowing()) {
            EXPECT_TRUE(frame.contains(harness.Get(Half(half)).getScreenBounds())) << half;
        }
    }
    EXPECT_EQ(PixelOnTheFrame(), line);

    harness.ClickInTurn(row.toggle);
    EXPECT_TRUE(harness.PumpUntil([&] { return !Linked() && !Frame().isVisible(); })) << Linked();
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

INSTANTIATE_TEST_SUITE_P(Models, LinkedPairsOfEachModel, ::testing::ValuesIn(kLinkedPairs),
                         [](const ::testing::TestParamInfo<LinkedPair>& info) {
                             return info.param.unit.model;
                         });

}  // namespace
}  // namespace Velmara::Tessaro
