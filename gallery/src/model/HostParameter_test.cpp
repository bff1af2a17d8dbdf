/*
 * Binds HostParameter to a real ParameterHost and checks both directions: what the widget side
 * reads and writes, and which changes reach the view. A recording view stands on the other end, so
 * the order and number of notifications can be compared exactly.
 */
#include "gallery/src/model/HostParameter.h"

#include "declarativecore/IParameterView.h"

#include <gmock/gmock.h>

#include <vector>

namespace Velmara::Gallery {
namespace {

// A view that records the ids it is told of.
struct RecordingView : JuceVelmaraLib::DeclarativeUI::IParameterView {
    void UpdateViewFromModel(std::uint32_t paramId) override { told.push_back(paramId); }
    void GetParamValueAsString(std::string&, int) override {}
    std::vector<std::uint32_t> told;
};

ParameterSpec Named(const char* name)
{
    ParameterSpec spec;
    spec.name = name;
    return spec;
}

TEST(HostParameter, AViewHearsOfItsOwnParameterOnlyAndNotOfItsOwnWriteWithoutNotify)
{
    ParameterHost host;
    const std::uint32_t level = host.Add(Named("Level"));
    const std::uint32_t other = host.Add(Named("Other"));
    RecordingView view;
    HostParameter bound(host, level, &view);

    // Four writes lead to two notifications: the first concerns another parameter and the third is
    // the widget's own write without notify. The last write does notify, so the view hears of it
    // although it comes from its own widget.
    host.SetNormalised(other, 0.5f);
    host.SetNormalised(level, 0.25f);
    bound.SetValue(0.75f, false);
    bound.SetValue(0.5f, true);
    EXPECT_THAT(view.told, testing::ElementsAre(level, level));
    EXPECT_FLOAT_EQ(bound.GetValue(), 0.5f);
}

TEST(HostParameter, APathParameterIsDataWhoseTextEndsAtTheFirstZeroByte)
{
    ParameterHost host;
    ParameterSpec sample = Named("Sample");
    sample.path = "/sounds/Tone.wav";
    const std::uint32_t id = host.Add(sample);
    RecordingView view;
    HostParameter bound(host, id, &view);
    EXPECT_TRUE(bound.IsRawData());
    EXPECT_TRUE(bound.HoldsSamplePath());
    EXPECT_EQ(bound.GetValueAsString(), "/sounds/Tone.wav");

    // The array is 27 bytes: 17 of path, a zero, 8 of old tail and the literal's closing zero. All
    // of them are written, yet the text stops at the first zero, as it must when a shorter path
    // overwrites a longer one in a buffer.
    const char written[] = "/sounds/Other.wav\0old tail";
    bound.SetRawValue(written, sizeof written, true);
    EXPECT_EQ(bound.GetValueAsString(), "/sounds/Other.wav");
    EXPECT_THAT(view.told, testing::ElementsAre(id));
    EXPECT_EQ(HostParameter(host, host.Add(Named("Level")), nullptr).GetValueAsString(), "")
        << "a range parameter has no text";
}

TEST(HostParameter, AStreamIsAvailableOnceItsRecordIsInTheHost)
{
    ParameterHost host;
    ParameterSpec spec = Named("Input");
    spec.stream = "tones";
    const std::uint32_t input = host.Add(spec);
    HostParameter bound(host, input, nullptr);
    EXPECT_TRUE(bound.IsRawData());
    EXPECT_FALSE(bound.IsStreamAvailable());
    // Only the size of the record counts here: pointer-sized data makes the stream available, and
    // the filler bytes are not used as an address.
    const std::vector<std::uint8_t> address(sizeof(void*), 0x11);
    host.SetData(input, address.data(), address.size());
    EXPECT_TRUE(bound.IsStreamAvailable());
    EXPECT_EQ(host.GetValueText(input), "tones");
}

// A widget asks the text of a value other than the current one (a modulated range's ends).
TEST(HostParameter, TheTextOfAnyValueIsWrittenAsTheHostWritesTheCurrentOne)
{
    ParameterHost host;
    ParameterSpec cutoff = Named("Cutoff");
    cutoff.max = 100.0;
    cutoff.unit = "%";
    ParameterSpec mode = Named("Mode");
    mode.items = {"Low", "Mid", "High"};
    HostParameter percent(host, host.Add(cutoff), nullptr);
    HostParameter items(host, host.Add(mode), nullptr);
    // Values are normalised: 0.75 of the range 0 to 100 is 75, and 1.0 of three items is the last
    // one.
    EXPECT_EQ(percent.ValueToText(0.75f), "75.00 %");
    EXPECT_EQ(percent.ValueToText(0.0f), percent.GetValueText()) << "the same text as the current value's";
    EXPECT_EQ(items.ValueToText(1.0f), "High");
}

}  // namespace
}  // namespace Velmara::Gallery
