/*
 * Checks AColour from four sides: the colour text grammar, plain hex parsing, the registry of
 * named colours and the reading of colours from XML attributes. The grammar tests share a fixture
 * whose context holds two colour constants and one numeric one; table rows are parsed against it
 * and compared as ARGB values or as the text of the thrown error. The registry tests work on a
 * shared instance, so the test that changes a colour destroys that instance before and after.
 */
#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/testing/LogCapture.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;

// GoogleTest builds a new object for each test, so a constant added in one test body, such as
// remix, does not reach the next.
class ColourStringTest : public ::testing::Test {
protected:
    ColourStringTest() : fixture("<test/>")
    {
        // With alpha 0x80, scaling and replacing the alpha give different results: accent/50 is
        // 0x80 * 0.5 = 0x40, while setting the alpha to 50 percent would leave about 0x80.
        fixture.shared.colourConstants["accent"] = 0x80ff8000u;
        fixture.shared.colourConstants["base"] = 0xff102030u;
        fixture.shared.numericConstants.GetDouble("HALF") = 50.0;
    }
    std::uint32_t Parse(const std::string& text)
    {
        return AColour::ParseColourString(fixture.shared, text).getARGB();
    }
    std::string ErrorParsing(const std::string& text)
    {
        return ErrorOf([&] { AColour::ParseColourString(fixture.shared, text); });
    }

    XmlFixture fixture;
};

struct ColourCase {
    const char* text;
    std::uint32_t argb;
};

TEST_F(ColourStringTest, ParsesEveryFormOfTheGrammar)
{
    const juce::Colour halfway = juce::Colour(0xffff0000).interpolatedWith(juce::Colour(0xff0000ff), 0.5f);
    // Numbers beyond the range are clamped: accent/150 keeps alpha 0x80, and a mix amount of 2
    // gives the second colour whole. The alpha may also be a numeric constant, here HALF with 50.
    const ColourCase cases[] = {
        {"ff8000", 0xffff8000u},
        {"#80ff8000", 0x80ff8000u},
        {"0x00000000", 0x00000000u},
        {"0X11223344", 0x11223344u},
        {"white", 0xffffffffu},
        {"red", 0xffff0000u},
        {"{accent}", 0x80ff8000u},
        {"${accent}", 0x80ff8000u},
        {"accent", 0x80ff8000u},
        {"accent/50", 0x40ff8000u},
        {"accent/HALF", 0x40ff8000u},
        {"accent/150", 0x80ff8000u},
        {"base/0", 0x00102030u},
        {"mix(ff0000,0000ff,2)", 0xff0000ffu},
        {"mix(ff0000,0000ff,0)", 0xffff0000u},
        {"mix(ff0000,0000ff,0.5)", halfway.getARGB()},
        {"mix(mix(ff0000,00ff00,0.5),0000ff,0.25)", juce::Colour(0xffff0000)
                                                        .interpolatedWith(juce::Colour(0xff00ff00), 0.5f)
                                                        .interpolatedWith(juce::Colour(0xff0000ff), 0.25f)
                                                        .getARGB()},
    };
    for (const ColourCase& c : cases)
        EXPECT_EQ(Parse(c.text), c.argb) << c.text;
}

TEST_F(ColourStringTest, RefusesMalformedTextsWithTheirMessages)
{
    // Names are case sensitive: white is a colour, White is not. The slash form wants a constant's
    // name before the slash, so hex digits are refused there. A nested mix works as the first
    // argument, as in the test above, but not as the second, and the message then quotes a
    // fragment of the text.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Attribute color empty"},
        {"White", "Attribute color malformed White"},
        {"abc", "Attribute color malformed abc"},
        {"ff0000/50", "ff0000 is not a valid color constant name."},
        {"a/b/c", "Attribute color malformed a/b/c. Expecting color formated as COLOR_NAME/alpha_value."},
        {"mix(ff0000,mix(00ff00,0000ff,0.5),0.5)",
         "Attribute color malformed ff0000,mix(00ff00,0000ff. Expecting color formated as "
         "mix(colorA,colorB,amountOfB)."},
        {"mix(ff0000)", "Attribute color malformed mix(ff0000). Expecting color formated as "
                        "mix(colorA,colorB,amountOfB)."},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ErrorParsing(text), message) << text;
}

TEST_F(ColourStringTest, AConstantNamedWithMixTakesTheMixBranch)
{
    // Defining the constant does not help: the letters mix inside its bare name are enough to have
    // the text read as a mix.
    fixture.shared.colourConstants["remix"] = 0xff00ff00u;
    EXPECT_NE(ErrorParsing("remix"), "");
}

TEST_F(ColourStringTest, InstalledParserFillsTheContextSeam)
{
    AColour::InstallColourParser(fixture.shared);
    EXPECT_EQ(fixture.shared.colourParser(fixture.shared, "accent/50"), 0x40ff8000u);
}

TEST(HexToColour, ReadsTheWholeTextAsArgb)
{
    EXPECT_EQ(AColour::HexToColour("ff102030").getARGB(), 0xff102030u);
    EXPECT_THROW(AColour::HexToColour("zz"), std::invalid_argument);
    EXPECT_EQ(AColour::HexToColourOrTransparent("ff102030").getARGB(), 0xff102030u);
    EXPECT_EQ(AColour::HexToColourOrTransparent("zz").getARGB(), 0x00ffffffu);
}

// stoul is 64 bits wide on this platform: a value above 32 bits must not be cut to its low word.
TEST(HexToColour, RefusesValuesAbove32BitsAsOutOfRange)
{
    // 0x1ff102030 needs 33 bits and its low word is 0xff102030, a valid colour, so a cut value
    // would look right instead of failing. An exception of another type is not caught here and
    // fails the test.
    try {
        AColour::HexToColour("1ff102030");
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "stoul argument out of range");
    }
    EXPECT_EQ(AColour::HexToColourOrTransparent("1ff102030").getARGB(), 0x00ffffffu);
}

TEST(ColourRegistry, HoldsTheThemeDefaultsAndOnlyReplacesKnownNames)
{
    AColour::DestroyInstance();
    AColour& colours = *AColour::GetInstance();
    EXPECT_EQ(colours.GetColour("window-bg").getARGB(), 0xff27272du);
    EXPECT_EQ(colours.GetColour("scrollbar-bg").getARGB(), 0x00ffffffu);
    EXPECT_EQ(colours.GetColour("sc-hover").getARGB(), 0x00ffffffu);
    colours.SetColour("window-bg", juce::Colour(0xff000001u));
    EXPECT_EQ(colours.GetColour("window-bg").getARGB(), 0xff000001u);
    EXPECT_EQ(ErrorOf([&] { colours.SetColour("no-such-colour", juce::Colour(0xff000000u)); }),
              "Colour no-such-colour not defined.");
    // The reference `colours` dangles from here on, so the instance is fetched again. The new one
    // has its default back, and the changed window-bg does not leak into later tests.
    AColour::DestroyInstance();
    EXPECT_EQ(AColour::GetInstance()->GetColour("window-bg").getARGB(), 0xff27272du);
}

TEST(ColourRegistry, AnUnknownNameLogsAndGivesRed)
{
    // The capture has to exist before the lookup that logs.
    Testing::LogCapture log({"gui"});
    EXPECT_EQ(AColour::GetInstance()->GetColour("no-such-colour").getARGB(), 0xffff0000u);
    EXPECT_EQ(log.LinesWith("Colour no-such-colour not found.").size(), 1u);
}

TEST(ColourAttributes, ReadFromTheNodeThenItsStyle)
{
    XmlFixture fixture(
        R"(<test><item text-color="ff0000"/><style hover-text-color="00ff00" bg="accent"/></test>)");
    fixture.shared.colourConstants["accent"] = 0xff0000ffu;
    const XmlNode* item = fixture.Root().first_node("item");
    const XmlNode* style = fixture.Root().first_node("style");
    BasicShared& shared = fixture.shared;
    EXPECT_EQ(AColour::ReadColourAttribute(item, "text-color", style, {}, shared).getARGB(), 0xffff0000u);
    // hover-text-color is missing on the item and found in the style; the item's plain text-color
    // does not take its place.
    EXPECT_EQ(AColour::ReadPrefixedColourAttribute(item, "text-color", "hover-", style, {}, shared).getARGB(),
              0xff00ff00u);
    EXPECT_EQ(AColour::ReadColourAttribute(item, "bg", style, {}, shared).getARGB(), 0xff0000ffu);
    // For a name found in neither place the readers differ: the given default, an empty optional,
    // or an error naming the attribute.
    EXPECT_EQ(AColour::ReadColourAttribute(item, "none", style, juce::Colour(0x12345678u), shared).getARGB(),
              0x12345678u);
    EXPECT_FALSE(AColour::ReadOptionalColourAttribute(item, "none", style, shared));
    EXPECT_EQ(ErrorOf([&] { AColour::ReadRequiredColourAttribute(item, "none", style, shared); }),
              "Attribute (none) required not defined");
    EXPECT_EQ(ErrorOf([&] { AColour::ColourFromXmlAttribute(nullptr, shared); }),
              "Attribute color empty - should be tested before calling function");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
