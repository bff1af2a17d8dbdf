/*
 * Rulers are built here from XML markup against a parameter model, then checked by the state they
 * report, the alpha of single pixels they paint, or the text of their build error. The fixture's
 * rulers are 100 pixels high with a band of 20, so y 10 is sampled inside the band and y 60 below
 * it. Moving a parameter in the model is expected to reach a ruler that is already built.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SyncedTimeRuler.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetBuilds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

// The tests' markup spells these ids out as "20", "21" and "22", so a change here has to be made
// there too.
constexpr int kResolutionIndex = 20;
constexpr int kSyncSwitch = 21;
constexpr int kOther = 22;

class SyncedTimeRulerTest : public Testing::SampleWidgetBuildTest {
protected:
    SyncedTimeRulerTest()
    {
        model.Add(kResolutionIndex, 7, 1.0f);  // index 6: 4 ticks a bar
        model.Add(kSyncSwitch, 2, 0.0f);
        model.Add(kOther, 2, 0.0f);
    }
    // The marker colour is opaque white, so a pixel's alpha is the alpha of the line itself.
    template <typename T = SyncedTimeRuler>
    T& BuildRuler(const std::string& attributes, int width = 400, const std::string& children = {})
    {
        return BuildOne<T>(R"(<syncedtimeruler title="S" x="0" y="0" h="100" ruler_height="20" )"
                           R"(marker-line-color="ffffffff" w=")" +
                               std::to_string(width) + "\" " + attributes + ">" + children +
                               "</syncedtimeruler>",
                           "S");
    }
};

TEST_F(SyncedTimeRulerTest, LinesFadeBelowTheBandByLevel)
{
    // The widths put ticks 50 or 100 pixels apart: 400 / 8 is 50, and so is 1600 / 32. That leaves
    // room for the level under test, which the assertion on GetLineLevels confirms before a pixel
    // is read.
    const struct {
        int resolution;
        int width;
        int tick;
        int level;
        int alpha;
    } cases[] = {
        {4, 400, 0, 0, 128},  {4, 400, 1, 1, 102},  {8, 400, 1, 2, 76},
        {32, 1600, 2, 3, 64}, {32, 1600, 1, 4, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.resolution) + " ticks a bar, tick " + std::to_string(c.tick));
        SyncedTimeRuler& ruler = BuildRuler("length=\"" + std::to_string(c.resolution) + "\" resolution=\"" +
                                                std::to_string(c.resolution) + "\"",
                                            c.width);
        ASSERT_TRUE(ruler.GetLineLevels()[static_cast<std::size_t>(c.level)]);
        const juce::Image image = Testing::PaintAlone(ruler);
        const int x = c.width / c.resolution * c.tick;
        EXPECT_EQ(image.getPixelAt(x, 10).getAlpha(), 255) << "within the band";
        EXPECT_EQ(image.getPixelAt(x, 60).getAlpha(), c.alpha) << "below it";
        // Three pixels aside there must be nothing, so the alpha above comes from a line and not
        // from a fill.
        EXPECT_EQ(image.getPixelAt(x + 3, 60).getAlpha(), 0);
    }
}

TEST_F(SyncedTimeRulerTest, SixteenBeatsOnSixHundredPixelsDrawOnlyBarLines)
{
    // Four bars share 600 pixels, so bar 2 starts at 150 and a beat would fall at 37.5, too close
    // to its neighbours to be drawn.
    SyncedTimeRuler& ruler = BuildRuler(R"(length="16" resolution="4")", 600);
    const juce::Image image = Testing::PaintAlone(ruler);
    EXPECT_EQ(image.getPixelAt(150, 60).getAlpha(), 128) << "bar 2";
    EXPECT_EQ(image.getPixelAt(37, 60).getAlpha(), 0) << "no beat line";
}

TEST_F(SyncedTimeRulerTest, AControlledRulerTakesItsResolutionFromTheParameter)
{
    // The length counts ticks of 32 a bar: 128 is four bars, which makes 16 ticks at resolution 4
    // and 64 at resolution 16.
    auto& ruler = BuildRuler<SyncedTimeRulerControlled>(R"(length="128" param="20")");
    EXPECT_EQ(ruler.GetResolution(), 4);
    EXPECT_EQ(ruler.GetTicksShown(), 16);
    // The extra half step keeps rounding from tipping the value into a neighbouring index.
    model.Set(kResolutionIndex, 2.5f / 7.0f);  // index 2: 16 ticks a bar
    EXPECT_EQ(ruler.GetResolution(), 16);
    EXPECT_EQ(ruler.GetTicksShown(), 64);
}

TEST_F(SyncedTimeRulerTest, AControlledIndexBeyondTheTableTakesItsLastResolution)
{
    model.Add(kResolutionIndex, 9, 1.0f);  // index 8
    auto& ruler = BuildRuler<SyncedTimeRulerControlled>(R"(length="128" param="20")");
    EXPECT_EQ(ruler.GetResolution(), 4);
}

TEST_F(SyncedTimeRulerTest, ASyncableRulerSwitchesOnItsFirstParameterOnly)
{
    auto& ruler = BuildRuler<SyncableTimeRuler>(
        R"(length="16" resolution="4")", 400,
        R"(<multiple_params title="a" param="21"/><multiple_params title="b" param="22"/>)");
    EXPECT_FALSE(ruler.IsSynced());
    // The second entry moves first, while the switch is still at 0, so a ruler that listened to
    // either entry would fail here.
    model.Set(kOther, 1.0f);
    EXPECT_FALSE(ruler.IsSynced());
    EXPECT_EQ(Testing::PaintAlone(ruler).getPixelAt(100, 60).getAlpha(), 0) << "the plain scale";

    model.Set(kSyncSwitch, 1.0f);
    EXPECT_TRUE(ruler.IsSynced());
    EXPECT_EQ(Testing::PaintAlone(ruler).getPixelAt(100, 60).getAlpha(), 128) << "bar 2";
}

TEST_F(SyncedTimeRulerTest, MisdeclaredRulersFailToBuild)
{
    const struct {
        const char* what;
        const char* attributes;
        const char* children;
        const char* error;
    } cases[] = {
        {"no band height", R"(length="8" resolution="4")", "", "Time Ruler - undefined ruler height"},
        {"no length", R"(ruler_height="20" resolution="4")", "", "Synced Time Ruler - undefined length"},
        {"no resolution", R"(ruler_height="20" length="8")", "", "Synced Time Ruler - undefined resolution"},
        {"a resolution the graduation cannot divide", R"(ruler_height="20" length="8" resolution="5")", "",
         "Synced Time Ruler - resolution 5 is not one of 4, 6, 8, 12, 16, 24, 32"},
        {"a parameter list without a resolution", R"(ruler_height="20" length="8")",
         R"(<multiple_params title="a" param="21"/>)", "Synced Time Ruler - resolution 0 is not one of"},
    };
    // The markup is written out in full because BuildRuler would always supply ruler_height.
    for (const auto& c : cases)
        EXPECT_THAT(BuildError(std::string(R"(<syncedtimeruler title="S" w="40" h="40" )") + c.attributes +
                               ">" + c.children + "</syncedtimeruler>"),
                    HasSubstr(c.error))
            << c.what;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
