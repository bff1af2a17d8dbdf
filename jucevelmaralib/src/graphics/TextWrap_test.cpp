/*
 * Checks how WrapTextLines breaks text, with real JUCE font measurements instead of fixed pixel
 * counts. The parameterized test holds for several texts that no character but blanks is lost and
 * that no line is too wide; the other test pins the exact place of one break.
 */
#include "jucevelmaralib/src/graphics/TextWrap.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

struct WrapCase {
    const char* name;
    const char* text;
};

// JUCE's fonts live within JUCE.
class WrapTextLinesFixture : public ::testing::Test {
protected:
    const juce::ScopedJuceInitialiser_GUI juce;
};
class WrapTextLinesTest : public WrapTextLinesFixture, public ::testing::WithParamInterface<WrapCase> {};

// A long text (a path wider than the width, a name without any separator) lays out whole, each
// line within the width; a word is broken after a separator when one fits.
TEST_P(WrapTextLinesTest, KeepsTheWholeTextInLinesWithinTheWidth)
{
    const juce::Font font(15.0f);
    const float width = 200.0f;
    const juce::String text = GetParam().text;

    const std::vector<juce::String> lines = WrapTextLines(text, font, width);
    // More than one line, so that the text really had to be broken.
    ASSERT_GT(lines.size(), 1u);
    juce::String joined;
    for (const juce::String& line : lines) {
        EXPECT_LE(font.getStringWidthFloat(line), width) << line;
        joined += line;
    }
    // Blanks go from both sides, as a break at a blank drops it.
    EXPECT_EQ(joined.removeCharacters(" "), text.removeCharacters(" ")) << "every character but blanks";
}

// The last text has "::" near its start; the rest of it has no separator and must be cut between
// characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrapTextLinesTest,
    ::testing::Values(
        WrapCase{"Words", "the simulated units' bus is full: it holds 62 connections, as many as it takes"},
        WrapCase{"LongPath", "bus on /tmp/velmara-test-Qx7Ab2/runtime/Velmara.TessaroSimBus is full"},
        WrapCase{"NoSeparator", "Velmara::JuceVelmaraLibDeclarativeUISmartComponentGetSmartComponent"}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST_F(WrapTextLinesFixture, BreaksAWordAfterItsLastSeparatorThatFits)
{
    const juce::Font font(15.0f);
    const juce::String path = "/tmp/velmara-test-Qx7Ab2/runtime/Velmara.TessaroSimBus";
    // Ends inside "Velmara", so the break has to go back to the "/" before it.
    const float width = font.getStringWidthFloat("/tmp/velmara-test-Qx7Ab2/runtime/Vel");
    const std::vector<juce::String> lines = WrapTextLines(path, font, width);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "/tmp/velmara-test-Qx7Ab2/runtime/");
    EXPECT_EQ(lines[1], "Velmara.TessaroSimBus");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
