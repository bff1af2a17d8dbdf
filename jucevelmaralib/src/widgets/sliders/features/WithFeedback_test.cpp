/*
 * Checks the feedback feature on sliders built from XML: the numbers it collects, the settings it
 * refuses, when it is shown and which pixels it paints. Data in generator.setups has to be in
 * place before MakeFeedback, because ReadXml measures it while the slider is built. Later values
 * are written to generator.made and reach the feature through UpdateViewFromModel, which is what
 * Report and ReportData do.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithFeedback.h"

#include "jucevelmaralib/src/widgets/sliders/testing/FeatureSliderTest.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using ::testing::ElementsAre;
using ::testing::FloatEq;

// Ids of the parameters "a" and "b", used as keys into the generator's setups and made parameters.
constexpr int kFeedback = 2;
constexpr int kAssigned = 3;

// Keeps the float layout of the host, which ReadSamples copies back in the same way.
std::vector<std::uint8_t> FloatBytes(const std::vector<float>& values)
{
    std::vector<std::uint8_t> bytes(values.size() * sizeof(float));
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

class FeedbackTest : public Testing::FeatureSliderTest {
protected:
    // A slider with "a" as its feedback parameter and "b" as its assigned one.
    WithFeedback& MakeFeedback(const std::string& attributes, const std::string& view = "slider")
    {
        Make(
            "<" + view + R"( param="p" type="feedback" )" + attributes +
            R"(><multiple_params title="feedback" param="a"/><multiple_params title="assigned" param="b"/></)" +
            view + ">");
        return MadeAs<WithFeedback>();
    }
    void Report(int id, float value)
    {
        // The model is changed first, since the update makes the feature read the value from it.
        generator.made[id]->value = value;
        MadeAs<ISlider>().UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    void ReportData(std::vector<std::uint8_t> data)
    {
        generator.made[kFeedback]->setup.data = std::move(data);
        MadeAs<ISlider>().UpdateViewFromModel(kFeedback);
    }
    static std::vector<float> BandOf(const WithFeedback& feedback)
    {
        // Flattened in a fixed order, so that one ElementsAre can check the values and then the
        // positions.
        const FeedbackBand& b = feedback.GetBand();
        return {b.minimum, b.maximum, b.average, b.minimumPosition, b.maximumPosition};
    }
};

TEST_F(FeedbackTest, TheHistoryBandHoldsMinimumMaximumAndSmoothedAverage)
{
    WithFeedback& feedback = MakeFeedback(R"(feedback-history-size="4" feedback-smooth-window="2")");
    // The minimum 0.1 is at index 0, so at 1/4, and the maximum 0.5 at index 1, so at 2/4. The
    // smoothed average takes the last two samples: (0.3 + 0.2) / 2 = 0.25.
    for (float sample : {0.1f, 0.5f, 0.3f, 0.2f})
        Report(kFeedback, sample);
    EXPECT_THAT(BandOf(feedback),
                ElementsAre(FloatEq(0.1f), FloatEq(0.5f), FloatEq(0.25f), FloatEq(0.25f), FloatEq(0.5f)));
    // A full history slides: the oldest sample leaves.
    Report(kFeedback, 0.9f);
    EXPECT_THAT(BandOf(feedback),
                ElementsAre(FloatEq(0.2f), FloatEq(0.9f), FloatEq(0.55f), FloatEq(0.75f), FloatEq(1.0f)));
}

TEST_F(FeedbackTest, ADataWindowLargerThanTheHistoryKeepsItsNewestSamples)
{
    // Six zero floats make the parameter raw with 24 bytes, so ReadXml sets a data size of 24 and
    // the whole report below is read.
    generator.setups[kFeedback].data = FloatBytes({0, 0, 0, 0, 0, 0});
    WithFeedback& feedback = MakeFeedback(R"(feedback-history-size="4")");
    ReportData(FloatBytes({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}));
    EXPECT_THAT(feedback.GetHistory(),
                ElementsAre(FloatEq(0.3f), FloatEq(0.4f), FloatEq(0.5f), FloatEq(0.6f)));
    // No smoothing window is set, so the average covers the four samples kept: 1.8 / 4 = 0.45.
    EXPECT_THAT(BandOf(feedback),
                ElementsAre(FloatEq(0.3f), FloatEq(0.6f), FloatEq(0.45f), FloatEq(0.25f), FloatEq(1.0f)));
}

TEST_F(FeedbackTest, AByteWindowIsReadAtItsOffsetAndScaledToTheUnitRange)
{
    generator.setups[kFeedback].data = std::vector<std::uint8_t>(8, 9);
    WithFeedback& feedback = MakeFeedback(R"(feedback-data-type="byte" feedback-data-offset="2")");
    // Neither size is given, so both become the 8 - 2 = 6 bytes after the offset.
    EXPECT_EQ(feedback.GetDataSize(), 6u);
    EXPECT_EQ(feedback.GetHistorySize(), 6u);
    // The two leading 9s lie before the offset and must not show up in the history.
    ReportData({9, 9, 0, 255, 51, 0, 0, 0});
    EXPECT_THAT(feedback.GetHistory(), ElementsAre(FloatEq(0.0f), FloatEq(1.0f), FloatEq(0.2f), FloatEq(0.0f),
                                                   FloatEq(0.0f), FloatEq(0.0f)));
}

TEST_F(FeedbackTest, BadDataSettingsAreRefused)
{
    // Eight bytes, so that size 6 would fit and fails on the multiple of 4 alone, while offset 4
    // with size 8 passes that check and fails on the range.
    generator.setups[kFeedback].data = std::vector<std::uint8_t>(8, 0);
    struct Case {
        const char* attributes;
        const char* error;
    };
    const Case cases[] = {
        {R"(feedback-data-type="int")", "T: feedback-data-type unknown: int"},
        {R"(feedback-data-size="6")",
         "T: feedback-data-size must be a multiple of 4 for float data-type. Got 6 bytes."},
        {R"(feedback-data-offset="4" feedback-data-size="8")",
         "T: bad data size. Param has size 8, feedback-data-offset is 4, feedback-data-size is 8(total: "
         "12)."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { MakeFeedback(c.attributes); }), c.error) << c.attributes;
}

TEST_F(FeedbackTest, TheAssignedParameterShowsOrHidesTheFeedbackAndTheSlider)
{
    WithFeedback& feedback = MakeFeedback(
        R"(hide-slider-if-not-assigned="1" feedback-history-size="2" feedback-hide-main-param="1")");
    ISlider& slider = MadeAs<ISlider>();
    // Puts a sample into the history first; otherwise the checks that hiding clears it would hold
    // without any clearing.
    Report(kFeedback, 0.7f);
    // Exactly 0.5 is still not assigned, while 0.51 further down is, which pins the strict
    // comparison from both sides.
    Report(kAssigned, 0.5f);
    EXPECT_FALSE(feedback.IsFeedbackShown());
    EXPECT_FALSE(slider.isVisible());
    EXPECT_EQ(slider.mDisplayState, 0);
    EXPECT_TRUE(feedback.GetHistory().empty());
    EXPECT_EQ(feedback.GetBand().average, -1.0f);
    Report(kAssigned, 0.51f);
    EXPECT_TRUE(feedback.IsFeedbackShown());
    EXPECT_TRUE(slider.isVisible());
    EXPECT_EQ(slider.mDisplayState, 2);
}

TEST_F(FeedbackTest, TheSlotsShowAndHideTheFeedback)
{
    WithFeedback& feedback = MakeFeedback({});
    const auto call = [this](const char* name, int n) {
        DeclarativeUI::SignalSlotEntry entry;
        ASSERT_TRUE(MadeAs<ISlider>().GetSlot(entry, name));
        // The cast needs the exact stored type, so it also checks the signature the slot was
        // registered with.
        boost::any_cast<std::function<void(int)>>(entry.value)(n);
    };
    call("ShowHideFeedback", 0);
    EXPECT_FALSE(feedback.IsFeedbackShown());
    call("HideShowFeedback", 0);
    EXPECT_TRUE(feedback.IsFeedbackShown());
    call("HideShowFeedback", 1);
    EXPECT_FALSE(feedback.IsFeedbackShown());
}

TEST_F(FeedbackTest, ASingleValueIsDrawnAsAMarkerInTheFeedbackColour)
{
    // No report is needed: without a history, Paint reads the displayed value directly.
    generator.setups[kFeedback].value = 0.25f;
    const juce::Colour red(0xFFFF0000u);
    struct Case {
        const char* attributes;
        int y;
    };
    // A 4-pixel marker on a 100-pixel bar: at 0.25 its rows are 72-75, at 0.75 24-27.
    const Case cases[] = {{"", 74}, {R"(feedback-reverse="1")", 25}};
    for (const Case& c : cases) {
        MakeFeedback(std::string(R"(marker-size="4" )") + c.attributes, "softbar");
        const juce::Image image = Render(MadeAs<ISlider>());
        EXPECT_EQ(image.getPixelAt(10, c.y), red) << c.attributes;
        // The mirrored row is 26 or 75, inside the marker of the other case, so a marker drawn the
        // wrong way round fails here.
        EXPECT_NE(image.getPixelAt(10, 100 - c.y), red) << c.attributes;
    }
}

TEST_F(FeedbackTest, AHistoryIsDrawnAsABandOrAsASpanToItsAverage)
{
    const juce::Colour red(0xFFFF0000u);
    struct Case {
        const char* attributes;
        int y;
        bool red;
    };
    // Samples 0.2 and 0.6, average 0.4: the band's marker covers rows 58-61, the span rows 60-99.
    const Case cases[] = {
        {"", 59, true},
        {"", 90, false},
        {R"(feedback-display-span="1")", 90, true},
        {R"(feedback-display-span="1")", 30, false},
    };
    for (const Case& c : cases) {
        MakeFeedback(std::string(R"(marker-size="4" feedback-history-size="2" )") + c.attributes, "softbar");
        // Two reports fill the history of 2, so Paint draws from the band and not from its
        // fallback.
        Report(kFeedback, 0.2f);
        Report(kFeedback, 0.6f);
        EXPECT_EQ(Render(MadeAs<ISlider>()).getPixelAt(10, c.y) == red, c.red) << c.attributes << " " << c.y;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
