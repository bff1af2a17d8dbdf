/*
 * Checks ParameterHost through its public calls: what a parameter holds after being added or
 * written, what text it shows, which specs are refused and who hears of a change. Small builders
 * make several of the specs, and each test or table row starts a host of its own, so no state
 * passes between them. Listeners record what they hear in a list or a counter that is checked
 * afterwards.
 */
#include "gallery/src/model/ParameterHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery {
namespace {

ParameterSpec Range(const char* name, double min, double max, double defaultValue, const char* unit = "")
{
    ParameterSpec spec;
    spec.name = name;
    spec.min = min;
    spec.max = max;
    spec.defaultValue = defaultValue;
    spec.unit = unit;
    return spec;
}

ParameterSpec Floats(const char* name, std::vector<float> floats)
{
    ParameterSpec spec;
    spec.name = name;
    spec.floats = std::move(floats);
    return spec;
}

ParameterSpec Raw(const char* name, double min, double max, double defaultValue)
{
    ParameterSpec spec = Range(name, min, max, defaultValue);
    spec.raw = true;
    return spec;
}

ParameterSpec Items(const char* name, std::vector<std::string> items, double defaultIndex = 0)
{
    ParameterSpec spec;
    spec.name = name;
    spec.items = std::move(items);
    spec.defaultValue = defaultIndex;
    return spec;
}

TEST(ParameterHost, ValuesAreKeptNormalisedAndShownInTheirUnits)
{
    // Each row sets one value and gives what is stored and shown. For the gain, 0.5 is -60 + 0.5 *
    // 66 = -27. For three items, 0.3 is round(0.6) = 1, stored as 1 / 2 = 0.5, and 0.9 is
    // round(1.8) = 2, stored as 1. A raw value stays a plain number, so 300 is cut to 255 and not
    // to 1.
    const struct {
        const char* what;
        ParameterSpec spec;
        float set;
        float normalised;
        const char* text;
    } cases[] = {
        {"a range's value", Range("Gain", -60, 6, 0, "dB"), 0.5f, 0.5f, "-27.00 dB"},
        {"below the range", Range("Gain", -60, 6, 0, "dB"), -1.0f, 0.0f, "-60.00 dB"},
        {"above the range", Range("Gain", -60, 6, 0, "dB"), 3.0f, 1.0f, "6.00 dB"},
        {"no unit", Range("Amount", 0, 1, 0), 0.25f, 0.25f, "0.25"},
        {"an item between two", Items("Mode", {"Low", "Mid", "High"}), 0.3f, 0.5f, "Mid"},
        {"the last item", Items("Mode", {"Low", "Mid", "High"}), 0.9f, 1.0f, "High"},
        {"a single item", Items("Only", {"One"}), 0.7f, 0.0f, "One"},
        {"a raw value", Raw("Bits", 0, 255, 5), 7.0f, 7.0f, "7.00"},
        {"above a raw range", Raw("Bits", 0, 255, 5), 300.0f, 255.0f, "255.00"},
    };
    for (const auto& c : cases) {
        // A new host for each row, as names such as Gain recur and a second one would be refused.
        ParameterHost host;
        const std::uint32_t id = host.Add(c.spec);
        host.SetNormalised(id, c.set);
        EXPECT_FLOAT_EQ(host.GetNormalised(id), c.normalised) << c.what;
        EXPECT_EQ(host.GetValueText(id), c.text) << c.what;
    }
}

TEST(ParameterHost, AParameterStartsAtItsDefault)
{
    ParameterHost host;
    const std::uint32_t gain = host.Add(Range("Gain", -60, 6, 0, "dB"));
    const std::uint32_t mode = host.Add(Items("Mode", {"Low", "Mid", "High"}, 2));
    // Zero lies at 60 / 66 of the range, which a float holds only nearly, so the way back is
    // compared with a tolerance.
    EXPECT_NEAR(host.GetPlain(gain), 0.0, 1e-4);
    EXPECT_EQ(host.GetValueText(mode), "High");
    EXPECT_EQ(host.FindId("Mode"), mode);
    EXPECT_EQ(host.FindId("Other"), std::nullopt);
}

TEST(ParameterHost, DeclarationsThatCannotHoldAValueAreRefused)
{
    const struct {
        const char* what;
        ParameterSpec spec;
    } cases[] = {
        {"no name", Range("", 0, 1, 0)},
        {"an empty range", Range("Flat", 1, 1, 1)},
        {"a reversed range", Range("Back", 1, 0, 0)},
        {"a name given twice", Range("Gain", 0, 1, 0)},
    };
    for (const auto& c : cases) {
        ParameterHost host;
        // This parameter makes the last row a duplicate, and the count of 1 below shows that a
        // refused spec left nothing behind.
        host.Add(Range("Gain", 0, 1, 0));
        EXPECT_THROW(host.Add(c.spec), std::invalid_argument) << c.what;
        EXPECT_EQ(host.GetSpecs().size(), 1u) << c.what;
    }
    ParameterHost host;
    // With nothing added, even the first id is unknown.
    EXPECT_THROW(host.GetNormalised(1), std::out_of_range);
}

TEST(ParameterHost, EveryListenerButTheSkippedOneHearsOfAChange)
{
    ParameterHost host;
    const std::uint32_t id = host.Add(Range("Gain", 0, 1, 0));
    std::vector<std::string> heard;
    const int first = host.AddListener([&](std::uint32_t) { heard.push_back("first"); });
    host.AddListener([&](std::uint32_t) { heard.push_back("second"); });

    host.SetNormalised(id, 0.5f, first);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    heard.clear();
    // No listener is skipped here, so the silence comes from the unchanged value alone.
    host.SetNormalised(id, 0.5f);
    EXPECT_TRUE(heard.empty()) << "the same value again";
    host.RemoveListener(first);
    host.SetNormalised(id, 0.75f);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST(ParameterHost, ADataParameterHoldsItsFloatsAsBytes)
{
    ParameterHost host;
    const std::uint32_t id = host.Add(Floats("Region", {0.25f, 0.5f}));
    EXPECT_EQ(host.GetData(id).size(), 2 * sizeof(float));
    EXPECT_EQ(host.GetValueText(id), "0.25, 0.50");
    int heard = 0;
    host.AddListener([&](std::uint32_t) { ++heard; });
    const float moved[] = {0.5f, 0.75f};
    host.SetData(id, moved, sizeof moved);
    host.SetData(id, moved, sizeof moved);
    EXPECT_EQ(host.GetValueText(id), "0.50, 0.75");
    EXPECT_EQ(heard, 1) << "the same bytes again tell no one";
}

// A writer of the bytes GetData gives (a curve drawn in place) hands them back: a change for every
// listener but the writer's.
TEST(ParameterHost, ItsOwnBytesWrittenInPlaceAndHandedBackTellTheOtherListeners)
{
    ParameterHost host;
    const std::uint32_t id = host.Add(Floats("Curve", {0.25f, 0.5f}));
    std::vector<std::string> heard;
    const int writer = host.AddListener([&](std::uint32_t) { heard.push_back("writer"); });
    host.AddListener([&](std::uint32_t) { heard.push_back("readout"); });
    // Taken after the last Add, since adding a parameter may reallocate the list of buffers and
    // leave this reference dangling.
    std::vector<std::uint8_t>& bytes = host.GetData(id);
    const float drawn = 0.75f;
    std::memcpy(bytes.data(), &drawn, sizeof drawn);
    // The same pointer and size mark an edit in place. Compared by content, the buffer would equal
    // itself and the readout would hear nothing.
    host.SetData(id, bytes.data(), bytes.size(), writer);
    EXPECT_EQ(host.GetValueText(id), "0.75, 0.50");
    EXPECT_EQ(heard, std::vector<std::string>{"readout"});
}

TEST(ParameterHost, ABytesParameterHoldsItsBytesAndShowsThemInHexadecimal)
{
    ParameterHost host;
    ParameterSpec order;
    order.name = "Order";
    order.bytes = {2, 0, 255};
    const std::uint32_t id = host.Add(order);
    EXPECT_EQ(host.GetData(id), order.bytes);
    EXPECT_EQ(host.GetValueText(id), "02 00 ff");
}

TEST(ParameterHost, APathParameterHoldsItsTextAsBytesEvenWhenEmpty)
{
    ParameterHost host;
    ParameterSpec sample;
    sample.name = "Sample";
    // Assigning an empty text still makes the optional present, which marks a path parameter; left
    // unset, the spec would count as a number and show 0.00.
    sample.path = "";
    const std::uint32_t id = host.Add(sample);
    EXPECT_TRUE(host.GetData(id).empty());
    EXPECT_EQ(host.GetValueText(id), "");
    const std::string path = "/sounds/Tone.wav";
    host.SetData(id, path.data(), path.size());
    EXPECT_EQ(host.GetValueText(id), path);
}

TEST(ParameterHost, AListenerRemovedDuringAChangeIsNotCalledAfterwards)
{
    ParameterHost host;
    const std::uint32_t id = host.Add(Range("Gain", 0, 1, 0));
    int secondCalls = 0;
    int second = 0;
    // The token is captured by reference because the second listener is added only on the next
    // line. This one has the lower token and runs first, so the removal falls between the copying
    // of the tokens and the second call.
    host.AddListener([&](std::uint32_t) { host.RemoveListener(second); });
    second = host.AddListener([&](std::uint32_t) { ++secondCalls; });
    host.SetNormalised(id, 1.0f);
    EXPECT_EQ(secondCalls, 0);
}

}  // namespace
}  // namespace Velmara::Gallery
