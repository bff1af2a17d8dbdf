/*
 * Pins down how a USBParameter converts between a normalised value from 0 to 1 and the value its
 * type uses, and how it produces texts, notifies views and limits list indexes. Parameters are
 * built by hand, through MakeParameter or by setting fields, so neither a loader nor a set is
 * involved. The Conversions table checks both directions for list-based types; the single tests
 * cover ranges, narrowing and bad input, where the expected outcome is 0 and a log line instead of
 * an exception.
 */
#include "tscc/src/Controller/params/USBParameter.h"

#include "basictools/testing/LogCapture.h"
#include "declarativecore/IParameterView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara {
namespace {

// The name matters as well as the type: an Asio parameter called "Buffer Size" converts to the
// number in its item, while one with another name converts to the item's index.
USBParameter MakeParameter(USBParameterType type, std::vector<std::string> items, std::string name = "P")
{
    USBParameter parameter;
    parameter.mAddress.mType = static_cast<std::int32_t>(type);
    parameter.mName = std::move(name);
    // Has to come before the move below, which may leave items empty and would make the flag
    // false.
    parameter.mIsDiscrete = !items.empty();
    parameter.mItems = std::move(items);
    return parameter;
}

// The two directions are independent checks, so value need not be the result of scaling
// normalised. The label becomes part of the test's name, so it must be unique and made of letters
// and digits.
struct ConversionCase {
    const char* label;
    USBParameterType type;
    std::vector<std::string> items;
    std::string name;
    float normalised;    // GetScaledValue input
    float scaled;        // its expected result
    float value;         // GetNormalisedValue input
    float normalisedOf;  // its expected result
};

class Conversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, ScaleAndNormaliseByType)
{
    Testing::LogCapture log({"parameters"});
    // This GetParam is GoogleTest's accessor for the current table row.
    const auto& c = GetParam();
    const USBParameter parameter = MakeParameter(c.type, c.items, c.name);
    EXPECT_FLOAT_EQ(parameter.GetScaledValue(c.normalised), c.scaled);
    EXPECT_FLOAT_EQ(parameter.GetNormalisedValue(c.value), c.normalisedOf);
}

// An item's normalised value is its index divided by the last index. For three clock names, 2
// gives 2 / 2 = 1, and 1.7 is cut to 1 and gives 1 / 2 = 0.5. Rates and buffer sizes are first
// searched for in the list: 96000 is item 3 of 0 to 3 and gives 1. "Auto" stands for buffer size
// 0. Lists with one item or none are expected to give 0, as there is no last index above zero to
// divide by.
INSTANTIATE_TEST_SUITE_P(
    USBParameter, Conversions,
    ::testing::Values(
        ConversionCase{"ClockMiddle",
                       USBParameterType::Clock,
                       {"Internal", "ADAT", "SPDIF"},
                       "Clock",
                       0.5f,
                       1.0f,
                       2.0f,
                       1.0f},
        ConversionCase{"ClockTruncates",
                       USBParameterType::Clock,
                       {"Internal", "ADAT", "SPDIF"},
                       "Clock",
                       1.0f,
                       2.0f,
                       1.7f,
                       0.5f},
        ConversionCase{"SampleRate",
                       USBParameterType::SampleRate,
                       {"44100", "48000", "88200", "96000"},
                       "Sample Rate",
                       0.3f,
                       48000.0f,
                       96000.0f,
                       1.0f},
        ConversionCase{"BufferSizeAuto",
                       USBParameterType::Asio,
                       {"Auto", "64", "128"},
                       "Buffer Size",
                       0.1f,
                       0.0f,
                       0.0f,
                       0.0f},
        ConversionCase{"BufferSizeFound",
                       USBParameterType::Asio,
                       {"Auto", "64", "128"},
                       "Buffer Size",
                       0.5f,
                       64.0f,
                       128.0f,
                       1.0f},
        ConversionCase{
            "OtherAsioIsDiscrete", USBParameterType::Asio, {"Off", "On"}, "Safe", 0.9f, 1.0f, 1.0f, 1.0f},
        ConversionCase{"SingleItemNormalisesToZero",
                       USBParameterType::Clock,
                       {"Internal"},
                       "Clock",
                       0.7f,
                       0.0f,
                       0.0f,
                       0.0f},
        ConversionCase{"EmptyClockList", USBParameterType::Clock, {}, "Clock", 0.7f, 0.0f, 3.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(USBParameter, UnknownSampleRateIsLoggedAndGivesZero)
{
    Testing::LogCapture log({"parameters"});
    const auto parameter = MakeParameter(USBParameterType::SampleRate, {"44100", "48000"}, "Sample Rate");
    // 32000 is not in the list, and the nearest rate is not used in its place.
    EXPECT_EQ(parameter.GetNormalisedValue(32000.0f), 0.0f);
    EXPECT_EQ(log.LinesWith("Invalid sample rate received from device: 32000").size(), 1u);
}

TEST(USBParameter, UnknownBufferSizeNamesTheParameter)
{
    Testing::LogCapture log({"parameters"});
    auto parameter = MakeParameter(USBParameterType::Asio, {"Auto", "64"}, "Buffer Size");
    // Set because the expected message names the parameter by its identifier.
    parameter.mId = 130;
    EXPECT_EQ(parameter.GetNormalisedValue(256.0f), 0.0f);
    EXPECT_EQ(log.LinesWith("Invalid buffer size received from device:  256 in parameter 130").size(), 1u);
}

TEST(USBParameter, NonNumericRateItemIsReportedInsteadOfThrowing)
{
    Testing::LogCapture log({"parameters"});
    const auto parameter = MakeParameter(USBParameterType::SampleRate, {"fast"}, "Sample Rate");
    EXPECT_EQ(parameter.GetScaledValue(0.0f), 0.0f);
    EXPECT_EQ(log.LinesWith("is not a number").size(), 1u);
    std::string bad;
    // The check hands back the text of the offending item, so a caller can report it.
    EXPECT_FALSE(HasNumericItemsWhereNeeded(parameter, bad));
    EXPECT_EQ(bad, "fast");
}

TEST(USBParameter, NumericItemCheckCoversRatesAndBufferSizesOnly)
{
    std::string bad;
    // "Auto" is the one word accepted among buffer sizes; "big" below is refused.
    EXPECT_TRUE(HasNumericItemsWhereNeeded(
        MakeParameter(USBParameterType::Asio, {"Auto", "64"}, "Buffer Size"), bad));
    EXPECT_FALSE(HasNumericItemsWhereNeeded(
        MakeParameter(USBParameterType::Asio, {"Auto", "big"}, "Buffer Size"), bad));
    // Clock items are names, so they need not be numbers.
    EXPECT_TRUE(HasNumericItemsWhereNeeded(
        MakeParameter(USBParameterType::Clock, {"Internal", "ADAT"}, "Clock"), bad));
    // A number at the start is enough: the " kHz" after 44.1 does not fail the check.
    EXPECT_TRUE(HasNumericItemsWhereNeeded(
        MakeParameter(USBParameterType::SampleRate, {"44.1 kHz", "48000"}, "Rate"), bad));
}

TEST(USBParameter, AudioControlValueIsNarrowedToTheControlSize)
{
    auto parameter = MakeParameter(USBParameterType::AudioControl, {});
    parameter.mControl = 0x0202;  // two-byte volume
    parameter.mRange.mMin = -32768.0f;
    parameter.mRange.mMax = 32767.0f;
    // Two bytes hold 70000 - 65536 = 4464, and that narrowed number is what the range then
    // normalises.
    EXPECT_FLOAT_EQ(parameter.GetNormalisedValue(70000.0f), parameter.mRange.ToNormalised(4464.0f));
    parameter.mControl = 0x0101;  // one-byte mute: 300 narrows to 44
    EXPECT_FLOAT_EQ(parameter.GetNormalisedValue(300.0f), parameter.mRange.ToNormalised(44.0f));
}

TEST(USBParameter, AudioControlScaledValueIsRounded)
{
    auto parameter = MakeParameter(USBParameterType::AudioControl, {});
    parameter.mRange.mMin = 0.0f;
    parameter.mRange.mMax = 10.0f;
    // 0.25 of the range 0 to 10 is 2.5; rounding halves to the even number would give 2 instead.
    EXPECT_EQ(parameter.GetScaledValue(0.25f), 3.0f);  // 2.5 rounds away from zero
}

TEST(USBParameter, ConversionOfATypeWithoutOneIsLogged)
{
    Testing::LogCapture log({"parameters"});
    const auto parameter = MakeParameter(USBParameterType::Memory, {});
    // Memory has no conversion unless the parameter is an application parameter, so each direction
    // returns 0 and logs its own message.
    EXPECT_EQ(parameter.GetScaledValue(0.5f), 0.0f);
    EXPECT_EQ(parameter.GetNormalisedValue(0.5f), 0.0f);
    EXPECT_EQ(log.LinesWith("Wrong parameter type, can't get scaled value.").size(), 1u);
    EXPECT_EQ(log.LinesWith("Wrong parameter type, can't get normalized value.").size(), 1u);
}

TEST(USBParameter, ApplicationParameterUsesItsRangeOrItsItems)
{
    USBParameter parameter;
    // With this flag the range or the items decide, so the Memory type set below does not lead to
    // the error path.
    parameter.mIsApplication = true;
    parameter.mAddress.mType = static_cast<std::int32_t>(USBParameterType::Memory);
    parameter.mRange.mMin = -12.0f;
    parameter.mRange.mMax = 12.0f;
    // (0 + 12) / 24 = 0.5, and in the other direction -12 + 0.25 * 24 = -6.
    EXPECT_FLOAT_EQ(parameter.GetNormalisedValue(0.0f), 0.5f);
    EXPECT_FLOAT_EQ(parameter.GetScaledValue(0.25f), -6.0f);
    // Once the parameter is discrete the items take over, although the range is still set: index 2
    // of 0 to 4 gives 0.5, and 0.999 reaches the last index, 4.
    parameter.mIsDiscrete = true;
    parameter.mItems = {"a", "b", "c", "d", "e"};
    EXPECT_FLOAT_EQ(parameter.GetNormalisedValue(2.0f), 0.5f);
    EXPECT_FLOAT_EQ(parameter.GetScaledValue(0.999f), 4.0f);
}

TEST(USBParameter, ValueTextStopsAtTheFirstZeroByte)
{
    USBParameter parameter;
    parameter.mValue.SetData("ab\0cd", 5);
    EXPECT_EQ(parameter.GetValueAsString(), "ab");
    // All ten bytes are text with no zero after them, so the length has to come from the stored
    // size.
    parameter.mValue.SetData("0123456789", 10);
    EXPECT_EQ(parameter.GetValueAsString(), "0123456789");
}

// A number parameter's default is its normalised default, never the text default it has not got;
// it reads back as the same float.
TEST(USBParameter, DefaultTextIsTheNormalisedDefaultOrTheDefaultText)
{
    // Thirds and 41/61 have no short decimal form, and 1e-7 would print as 0.000000 with six fixed
    // decimals, so these values catch a text with too few digits.
    for (const float normalised : {0.0f, 1.0f, 0.5f, 1.0f / 3.0f, 41.0f / 61.0f, 1e-7f}) {
        USBParameter number;
        number.mDefaultNormalised = normalised;
        const std::string text = number.GetDefaultValueAsString();
        EXPECT_EQ(std::stof(text), normalised) << text;
    }

    USBParameter text;
    const char value[16] = "9.9";
    text.mValue.SetData(value, sizeof value);
    // The current value "9.9" must not stand in for the missing default.
    EXPECT_EQ(text.GetDefaultValueAsString(), "") << "a text without a default";
    text.mDefaultValue.SetData("1.0.0\0x", 7);
    EXPECT_EQ(text.GetDefaultValueAsString(), "1.0.0");
}

// Keeps the identifiers it is told, so a test can check both which parameter changed and how
// often.
class RecordingView : public JuceVelmaraLib::DeclarativeUI::IParameterView {
public:
    void UpdateViewFromModel(std::uint32_t id) override { updates.push_back(id); }
    void GetParamValueAsString(std::string& text, int) override { text = "v"; }
    std::vector<std::uint32_t> updates;
};

TEST(USBParameter, NotifyViewsTellsEveryAttachedView)
{
    USBParameter parameter;
    parameter.mId = 140;
    RecordingView first;
    RecordingView second;
    // The null entry checks that notification skips it instead of calling through it.
    parameter.mViews = {&first, &second, nullptr};
    parameter.NotifyViews();
    EXPECT_EQ(first.updates, std::vector<std::uint32_t>{140});
    EXPECT_EQ(second.updates, std::vector<std::uint32_t>{140});
}

TEST(USBParameter, DiscreteIndexIsLimitedToTheList)
{
    EXPECT_EQ(DiscreteIndex(0.999f, 3), 2);
    // 1.0 must give the last index, 2, and not 3, which would be past the end.
    EXPECT_EQ(DiscreteIndex(1.0f, 3), 2);
    EXPECT_EQ(DiscreteIndex(-0.5f, 3), 0);
    // An empty list also gives 0, so a caller has to check that the list has items before using
    // the index.
    EXPECT_EQ(DiscreteIndex(0.5f, 0), 0);
}

}  // namespace
}  // namespace Velmara
