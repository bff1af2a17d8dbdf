// The smaller models' mixer strips through the window: two selected channels moved by one fader,
// each fader over its track and the dB scale beside it marking where the fader stands for its dB,
// the channel groups the TSOctavo's editor sets, its buttons' on state on the screen, its group
// numbers readable in every skin, and the groups kept across restarts.

#include "jucevelmaralib/src/actions/GroupDispatcher/GroupDispatcher.h"
#include "jucevelmaralib/src/graphics/TextDrawable.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ContrastRatio.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/smallwidgets/GraduationComponent.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::Testing::ContrastRatio;

struct StripCase {
    const char* model;
    const char* serial;
    std::vector<std::string> buttons;  // pressed in turn to show the page
    const char* moved;                 // the half whose fader the user drags
    const char* follower;              // a half of another channel, selected with it
    const char* level;                 // the level parameters of the two
    const char* followerLevel;
};

const StripCase kStrips[] = {
    {"TS2", "TS2SIM0001", {"Main Mixer Button"}, "In 1", "In 3", "In 1 Volume", "In 3 Volume"},
    {"TSLoft",
     "TSLSIM0001",
     {"Main Mixer Button", "Mixer 1 Tab"},
     "Mixer 1 Analog 1",
     "Mixer 1 Analog 3",
     "Mixer 1 Analog 1 Level",
     "Mixer 1 Analog 3 Level"},
    {"TSOctavo",
     "TSOSIM0001",
     {"Main Mixer Button", "Analog Channels Button"},
     "Mixer Analog 1",
     "Mixer Analog 3",
     "Mixer Analog 1 Level",
     "Mixer Analog 3 Level"},
};

class MixerStrips : public ::testing::TestWithParam<StripCase> {
protected:
    void StartOnThePage()
    {
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        harness.ClickInTurn(GetParam().buttons);
        ASSERT_TRUE(
            harness.PumpUntil([&] { return harness.Get(Title(GetParam().moved, "Fader")).isShowing(); }));
    }
    static std::string Title(const std::string& half, const std::string& part) { return half + " " + part; }
    void Click(const std::string& title, juce::ModifierKeys keys = {})
    {
        auto& component = harness.Get(title);
        juce::ModifierKeys::currentModifiers = keys;
        harness.Mouse().Click(component, Testing::SyntheticMouse::Centre(component));
    }

    Testing::ApplicationHarness harness{GetParam().model, GetParam().serial};
};

TEST_P(MixerStrips, TwoSelectedChannelsMoveByOneFader)
{
    const StripCase& row = GetParam();
    StartOnThePage();
    Click(Title(row.moved, "Select"));
    Click(Title(row.follower, "Select"), juce::ModifierKeys(juce::ModifierKeys::ctrlModifier));
    ASSERT_TRUE(harness.PumpUntil([&] {
        return harness.ValueOf(Title(row.moved, "Select")) > 0.0f &&
               harness.ValueOf(Title(row.follower, "Select")) > 0.0f;
    }));

    auto& fader = harness.Get(Title(row.moved, "Fader"));
    const auto centre = Testing::SyntheticMouse::Centre(fader);
    const auto dragBy = [&](float share) {
        harness.Mouse().Drag(fader, centre, centre + juce::Point<float>(0.0f, fader.getHeight() * share));
    };
    // The first move after the selection takes the follower's distance to the fader; then it keeps it.
    dragBy(0.1f);
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.ScaledValueOf(row.level) < -1.0f; }));
    const float distance = harness.ScaledValueOf(row.followerLevel) - harness.ScaledValueOf(row.level);
    const float before = harness.ScaledValueOf(row.followerLevel);
    dragBy(0.15f);
    EXPECT_TRUE(harness.PumpUntil([&] {
        const float followed = harness.ScaledValueOf(row.followerLevel);
        return followed < before - 1.0f &&
               std::abs(followed - harness.ScaledValueOf(row.level) - distance) < 0.05f;
    })) << harness.ScaledValueOf(row.level)
        << " dB moved, " << harness.ScaledValueOf(row.followerLevel) << " dB followed, " << distance
        << " dB apart";

    // A channel not selected stays.
    Click(Title(row.moved, "Select"));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.ValueOf(Title(row.follower, "Select")) == 0.0f; }));
    const float followed = harness.ScaledValueOf(row.followerLevel);
    harness.Mouse().Drag(fader, centre, centre + juce::Point<float>(0.0f, -fader.getHeight() / 4.0f));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.ScaledValueOf(row.level) > followed + 1.0f; }));
    EXPECT_FLOAT_EQ(harness.ScaledValueOf(row.followerLevel), followed);
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

struct FaderCase {
    const char* name;  // the row's name
    const char* model;
    const char* serial;
    std::vector<std::string> buttons;  // pressed in turn to show the fader
    const char* fader;                 // the titles' beginning: "<fader> Fader", "<fader> Scale", ...
    const char* level;                 // the fader's parameter
};

// A channel strip's fader on each model, and the mix outputs' faders, drawn as the strips' are.
const FaderCase kFaders[] = {
    {"TS2Strip", "TS2", "TS2SIM0001", {"Main Mixer Button"}, "In 1", "In 1 Volume"},
    {"TS2MixOutput", "TS2", "TS2SIM0001", {"Main Mixer Button"}, "Level Mix Output", "Level Mix Output"},
    {"TSLoftStrip",
     "TSLoft",
     "TSLSIM0001",
     {"Main Mixer Button", "Mixer 1 Tab"},
     "Mixer 1 Analog 1",
     "Mixer 1 Analog 1 Level"},
    {"TSOctavoStrip",
     "TSOctavo",
     "TSOSIM0001",
     {"Main Mixer Button", "Analog Channels Button"},
     "Mixer Analog 1",
     "Mixer Analog 1 Level"},
    {"TSOctavoMixOutput",
     "TSOctavo",
     "TSOSIM0001",
     {"Main Mixer Button"},
     "Mixer Output Level",
     "Mixer Output Level"},
};

class MixerFaders : public ::testing::TestWithParam<FaderCase> {
protected:
    JuceVelmaraLib::DeclarativeUI::SmartComponent& Part(const std::string& part) const
    {
        return harness.Get(std::string(GetParam().fader) + " " + part);
    }

    Testing::ApplicationHarness harness{GetParam().model, GetParam().serial};
};

TEST_P(MixerFaders, TheFaderStandsOnItsTrackAndItsScaleMarksWhereItStandsForTheirDecibels)
{
    const FaderCase& row = GetParam();
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    harness.ClickInTurn(row.buttons);
    ASSERT_TRUE(harness.PumpUntil([&] { return Part("Fader").isShowing(); }));
    auto& scale = dynamic_cast<JuceVelmaraLib::GraduationComponent&>(Part("Scale"));
    auto& fader = dynamic_cast<JuceVelmaraLib::ISlider&>(Part("Fader"));
    const auto thumbOnScreen = [&](float normalised) {
        return fader.GetValueBounds(normalised, static_cast<float>(fader.getWidth()))
            .translated(static_cast<float>(fader.getScreenX()), static_cast<float>(fader.getScreenY()))
            .getCentre();
    };

    // The groove runs under the thumb's centre from the top of its travel to the bottom.
    auto& track = Part("Fader Track");
    ASSERT_TRUE(track.isShowing());
    const juce::Rectangle<float> groove = track.getScreenBounds().toFloat();
    EXPECT_NEAR(groove.getCentreX(), thumbOnScreen(1.0f).x, 1.0f);
    EXPECT_NEAR(groove.getY(), thumbOnScreen(1.0f).y, 1.0f);
    EXPECT_NEAR(groove.getBottom(), thumbOnScreen(0.0f).y, 1.0f);
    EXPECT_GE(groove.getWidth(), 2.0f);

    const auto& marks = scale.GetMarks().graduations;
    ASSERT_GE(marks.size(), 5u);
    const MappingTools::MappedRange& range = scale.GetRange();
    for (const JuceVelmaraLib::Graduation& mark : marks) {
        SCOPED_TRACE(scale.LabelOf(mark) + " dB");
        const float markOnScreen = static_cast<float>(scale.getScreenY()) + mark.position;
        EXPECT_NEAR(markOnScreen, thumbOnScreen(range.ToNormalised(mark.value)).y, 1.0f);
    }
    // The fader at its default, 0 dB, stands on the mark labelled 0, its level written under it.
    const auto zero =
        std::find_if(marks.begin(), marks.end(), [&](const auto& m) { return scale.LabelOf(m) == "0"; });
    ASSERT_NE(zero, marks.end()) << scale.getHeight() << " pixels high";
    EXPECT_NEAR(static_cast<float>(scale.getScreenY()) + zero->position,
                thumbOnScreen(harness.ValueOf(row.level)).y, 1.0f);
    EXPECT_NEAR(harness.ScaledValueOf(row.level), 0.0f, 0.01f);
    EXPECT_EQ(harness.TextOf(std::string(row.fader) + " Level Value"), "0.0 dB");
}

INSTANTIATE_TEST_SUITE_P(Models, MixerFaders, ::testing::ValuesIn(kFaders),
                         [](const ::testing::TestParamInfo<FaderCase>& info) {
                             return std::string(info.param.name);
                         });

// The group editor puts a channel into a group by a click on the frame round its name, and the frame
// takes the group's colour; another click takes it out again.
TEST(MixerGroups, TheEditorPutsAChannelIntoAGroupAndOutAgain)
{
    Testing::ApplicationHarness harness{"TSOctavo", "TSOSIM0001"};
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    harness.ClickInTurn({"Main Mixer Button", "Analog Channels Button", "Main Mixer Groups_Edit",
                         "Main Mixer Groups_Group2", "Mixer Analog 3 Group Mark"});
    auto& mark = harness.Get("Mixer Analog 3 Group Mark");
    EXPECT_TRUE(harness.PumpUntil([&] {
        return std::lround(harness.ScaledValueOf("Mixer Analog 3 Group")) == 2 &&
               mark.Border().GetColour() == juce::Colour(JuceVelmaraLib::BorderOfGroup(2, true).colour);
    })) << harness.ScaledValueOf("Mixer Analog 3 Group");
    EXPECT_EQ(std::lround(harness.ScaledValueOf("Mixer Analog 1 Group")), 0);
    harness.ClickInTurn({"Mixer Analog 3 Group Mark", "Main Mixer Groups_Edit"});
    EXPECT_TRUE(harness.PumpUntil([&] {
        return std::lround(harness.ScaledValueOf("Mixer Analog 3 Group")) == 0 && !mark.isEnabled() &&
               mark.Border().GetColour() == juce::Colour(JuceVelmaraLib::BorderOfGroup(0, false).colour);
    })) << harness.ScaledValueOf("Mixer Analog 3 Group");
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

// The group editor's buttons on the screen: Edit on is drawn in the accent colour, a group's button on
// in the group's colour; off, neither is.
TEST(MixerGroups, TheEditorsButtonsShowTheirOnState)
{
    constexpr int kSameColour = 8;
    constexpr int kApart = 48;
    Testing::ApplicationHarness harness{"TSOctavo", "TSOSIM0001"};
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    harness.ClickInTurn({"Main Mixer Button", "Analog Channels Button"});
    const std::string edit = "Main Mixer Groups_Edit";
    const std::string one = "Main Mixer Groups_Group1";
    const std::string two = "Main Mixer Groups_Group2";
    // A group's colour is the one its number shows in.
    const juce::Colour groupOne = harness.Get(one).Text().GetTextColour();
    const juce::Colour groupTwo = harness.Get(two).Text().GetTextColour();
    const juce::Colour accent = harness.SkinColour("COLOR_ACCENT");
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    const auto distance = [&](const std::string& title, juce::Colour colour) {
        return JuceVelmaraLib::Testing::ShownDistanceBesideTheCaption(screen, harness.Get(title), colour);
    };
    const auto shows = [&](const std::string& title, juce::Colour colour) {
        return harness.PumpUntil([&] { return distance(title, colour) <= kSameColour; });
    };
    const auto showsApartFrom = [&](const std::string& title, juce::Colour colour) {
        return harness.PumpUntil([&] { return distance(title, colour) >= kApart; });
    };
    ASSERT_TRUE(showsApartFrom(edit, accent)) << distance(edit, accent);

    harness.ClickInTurn({edit});
    EXPECT_TRUE(shows(edit, accent)) << distance(edit, accent);
    EXPECT_TRUE(showsApartFrom(two, groupTwo)) << distance(two, groupTwo);
    harness.ClickInTurn({two});
    EXPECT_TRUE(shows(two, groupTwo)) << distance(two, groupTwo);
    EXPECT_TRUE(showsApartFrom(one, groupOne)) << distance(one, groupOne);
    EXPECT_TRUE(shows(edit, accent)) << distance(edit, accent);
    juce::Component& window = *harness.View().getTopLevelComponent();
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
        [&] { return window.createComponentSnapshot(window.getLocalBounds()); }, "TSOctavoMixerGroups.png"));

    harness.ClickInTurn({edit});
    EXPECT_TRUE(showsApartFrom(edit, accent)) << distance(edit, accent);
    EXPECT_TRUE(showsApartFrom(two, groupTwo)) << distance(two, groupTwo);
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

struct SkinCase {
    const char* skin;        // chosen in the settings, unless it is "Default"
    const char* screenshot;  // the editor with group 2 chosen; null for none
};

// gtest names a row by its skin.
void PrintTo(const SkinCase& row, std::ostream* out)
{
    *out << row.skin;
}

// The group editor's numbers in each skin: off, each group's number, in the colour the dispatcher
// frames its channels with, reads on its button as small text should (WCAG's 4.5:1). With
// $TESSARO_SCREENSHOT_DIR set, a row's screenshot is saved there.
class MixerGroupNumbers : public ::testing::TestWithParam<SkinCase> {
protected:
    Testing::ApplicationHarness harness{"TSOctavo", "TSOSIM0001"};
};

TEST_P(MixerGroupNumbers, EachGroupsNumberReadsOnItsButtonInItsColour)
{
    constexpr double kReadable = 4.5;
    const SkinCase& row = GetParam();
    const std::string skin = row.skin;
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    if (skin != "Default") {
        ASSERT_TRUE(harness.ChooseSkin("Skin Combo", skin)) << harness.LogText();
    }
    harness.ClickInTurn({"Main Mixer Button", "Analog Channels Button", "Main Mixer Groups_Edit"});
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    for (int group = 1; group <= 4; ++group) {
        auto& button = harness.Get("Main Mixer Groups_Group" + std::to_string(group));
        const juce::Colour number = button.Text().GetTextColour();
        EXPECT_EQ(number, juce::Colour(JuceVelmaraLib::BorderOfGroup(group, false).colour)) << group;
        const auto contrast = [&] {
            const auto shown = JuceVelmaraLib::Testing::ShownAt(
                screen, button, JuceVelmaraLib::Testing::BesideTheCaption(button));
            return shown ? ContrastRatio(*shown, number) : 0.0;
        };
        EXPECT_TRUE(harness.PumpUntil([&] { return button.isEnabled() && contrast() >= kReadable; }))
            << "group " << group << ": " << contrast();
    }
    if (row.screenshot != nullptr) {
        harness.ClickInTurn({"Main Mixer Groups_Group2"});
        juce::Component& window = *harness.View().getTopLevelComponent();
        EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
            [&] { return window.createComponentSnapshot(window.getLocalBounds()); }, row.screenshot));
    }
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

INSTANTIATE_TEST_SUITE_P(Skins, MixerGroupNumbers,
                         ::testing::Values(SkinCase{"Default", nullptr},
                                           SkinCase{"Light", "TSOctavoMixerGroupsLight.png"}),
                         [](const ::testing::TestParamInfo<SkinCase>& info) {
                             return std::string(info.param.skin);
                         });

struct GroupedChannel {
    const char* model;
    const char* serial;
    std::vector<std::string> buttons;  // pressed in turn to show the channel's strip
    const char* editor;                // the group editor's title
    const char* channel;               // the channel put into group 2
};

const GroupedChannel kGroupedChannels[] = {
    {"TSLoft", "TSLSIM0001", {"Main Mixer Button", "Mixer 2 Tab"}, "Mixer Groups", "Mixer 2 ADAT 3"},
    {"TSOctavo",
     "TSOSIM0001",
     {"Main Mixer Button", "USB Channels Button"},
     "Main Mixer Groups",
     "Mixer USB 5"},
};

// gtest names a failing row by its model.
void PrintTo(const GroupedChannel& row, std::ostream* out)
{
    *out << row.model;
}

class MixerGroupsKept : public ::testing::TestWithParam<GroupedChannel> {
protected:
    void StartAndShowTheStrip()
    {
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        harness.ClickInTurn(GetParam().buttons);
        ASSERT_TRUE(harness.PumpUntil([&] { return Mark().isShowing(); }));
    }
    JuceVelmaraLib::DeclarativeUI::SmartComponent& Mark() const
    {
        return harness.Get(std::string(GetParam().channel) + " Group Mark");
    }
    long Group() const
    {
        return std::lround(harness.ScaledValueOf(std::string(GetParam().channel) + " Group"));
    }
    bool ShowsGroupTwo() const
    {
        return Group() == 2 &&
               Mark().Border().GetColour() == juce::Colour(JuceVelmaraLib::BorderOfGroup(2, false).colour);
    }

    Testing::ApplicationHarness harness{GetParam().model, GetParam().serial};
};

// The units keep no groups: the program keeps each channel's group per unit, as its name.
TEST_P(MixerGroupsKept, AChannelPutIntoAGroupIsInItAfterARestart)
{
    const GroupedChannel& row = GetParam();
    const std::string editor = row.editor;
    StartAndShowTheStrip();
    ASSERT_EQ(Group(), 0);
    harness.ClickInTurn(
        {editor + "_Edit", editor + "_Group2", std::string(row.channel) + " Group Mark", editor + "_Edit"});
    ASSERT_TRUE(harness.PumpUntil([&] { return ShowsGroupTwo(); })) << Group();

    harness.Stop();
    StartAndShowTheStrip();
    EXPECT_TRUE(harness.PumpUntil([&] { return ShowsGroupTwo(); })) << Group();
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

INSTANTIATE_TEST_SUITE_P(Models, MixerGroupsKept, ::testing::ValuesIn(kGroupedChannels),
                         [](const ::testing::TestParamInfo<GroupedChannel>& info) {
                             return std::string(info.param.model);
                         });

INSTANTIATE_TEST_SUITE_P(Models, MixerStrips, ::testing::ValuesIn(kStrips),
                         [](const ::testing::TestParamInfo<StripCase>& info) {
                             return std::string(info.param.model);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
