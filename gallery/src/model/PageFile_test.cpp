/*
 * Feeds small XML texts to the page readers and compares the structs or the error messages that
 * come back. One large page covers the attributes a parameter may have and their defaults, a table
 * of broken pages covers the messages word for word, and a last test covers the page list. The
 * messages matter as much as the values, since they are what tells a page's author which element
 * to correct.
 */
#include "gallery/src/model/PageFile.h"

#include "declarativecore/ParsedXmlFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::DeclarativeUI::ParsedXmlFile;

// The nodes are reached through the returned object, so the tests keep it in a variable while they
// read them.
std::unique_ptr<ParsedXmlFile> Parse(const std::string& text)
{
    return std::make_unique<ParsedXmlFile>(ParsedXmlFile::kDefaultNodes, "<test>", text);
}

// The message of the std::invalid_argument the description throws; empty when it reads.
std::string ErrorOf(const std::string& text)
{
    const auto file = Parse(text);
    try {
        // Only the exception is of interest, so the description is dropped. An exception of
        // another type isn't caught here and fails the test that called.
        ReadPageDescription(*file->GetRoot());
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return {};
}

TEST(PageFile, ThePageSaysWhatItShowsAndWhatItIsBoundTo)
{
    // Each param shows one form of parameter, and the checks below address them by position, so a
    // new one belongs at the end. "Switch" has a min but no default, to show that the min isn't
    // taken as an item index, and "Region" mixes a comma and spaces between its numbers.
    const auto file = Parse(R"(<rootnode syntax_version="2">
      <gallery-page title="Sliders" description="Every type.">
        <param name="Gain" min="-60" max="6" default="-6" unit="dB"/>
        <param name="Amount"/>
        <param name="Mode" default="2"><item text="A"/><item text="B"/><item text="C"/></param>
        <param name="Switch" min="5"><item text="Off"/><item text="On"/></param>
        <param name="Region" floats="0.25, -1 0.5"/>
        <param name="Sample" path="${FILES}/Tone.wav"/>
        <param name="No sample" path=""/>
        <param name="Order" bytes="2, 0 1"/>
        <param name="Notes" block="5"/>
        <param name="Mask" values="4" default="3"/>
      </gallery-page><components/></rootnode>)");
    const PageDescription page = ReadPageDescription(*file->GetRoot());
    EXPECT_EQ(page.title, "Sliders");
    EXPECT_EQ(page.description, "Every type.");
    // This is an ASSERT because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(page.parameters.size(), 10u);
    EXPECT_EQ(page.parameters[0].name, "Gain");
    EXPECT_DOUBLE_EQ(page.parameters[0].min, -60.0);
    EXPECT_DOUBLE_EQ(page.parameters[0].max, 6.0);
    EXPECT_DOUBLE_EQ(page.parameters[0].defaultValue, -6.0);
    EXPECT_EQ(page.parameters[0].unit, "dB");
    EXPECT_DOUBLE_EQ(page.parameters[1].max, 1.0) << "the range defaults to 0..1";
    EXPECT_DOUBLE_EQ(page.parameters[1].defaultValue, 0.0) << "the default defaults to min";
    EXPECT_EQ(page.parameters[2].items, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_DOUBLE_EQ(page.parameters[2].defaultValue, 2.0);
    EXPECT_DOUBLE_EQ(page.parameters[3].defaultValue, 0.0) << "items start at the first without a default";
    EXPECT_EQ(page.parameters[4].floats, (std::vector<float>{0.25f, -1.0f, 0.5f}));
    // A parameter without the attribute has no path at all, unlike "No sample" below, whose path
    // is present but empty.
    EXPECT_FALSE(page.parameters[4].path);
    EXPECT_EQ(page.parameters[5].path, "${FILES}/Tone.wav") << "constants are the page's to resolve";
    EXPECT_EQ(page.parameters[6].path, "") << "an empty path is still a path parameter";
    EXPECT_EQ(page.parameters[7].bytes, (std::vector<std::uint8_t>{2, 0, 1}));
    EXPECT_EQ(page.parameters[8].bytes, std::vector<std::uint8_t>(5, 0)) << "a block of zeros";
    EXPECT_EQ(page.parameters[9].items, (std::vector<std::string>{"0", "1", "2", "3"})) << "values by number";
    // With a default attribute the index is kept as given, here the last of the four values.
    EXPECT_DOUBLE_EQ(page.parameters[9].defaultValue, 3.0);
    EXPECT_FALSE(page.featuredPresets) << "the fixture library's presets by default";
}

TEST(PageFile, AFaultyDescriptionNamesWhatIsWrong)
{
    // Each page breaks one rule and is otherwise complete, so the message can come from that rule
    // alone. Several values sit just past a limit: 256 is one above the largest byte, a count of 1
    // is one below the smallest, and "1.5" is a number but not a whole one. "6dB" and "0.5 x"
    // begin with a readable number, which shows that the rest of the text is checked as well.
    const struct {
        const char* what;
        const char* page;
        const char* error;
    } cases[] = {
        {"no element", "<components/>", "no gallery-page element"},
        {"no title", R"(<gallery-page description="d"/>)", "the gallery-page element has no title"},
        {"no description", R"(<gallery-page title="T"/>)", "page T has no description"},
        {"a nameless parameter", R"(<gallery-page title="T" description="d"><param min="0"/></gallery-page>)",
         "a parameter has no name"},
        {"a number that does not read",
         R"(<gallery-page title="T" description="d"><param name="G" max="6dB"/></gallery-page>)",
         "parameter G: max=\"6dB\" is not a number"},
        {"an item without text",
         R"(<gallery-page title="T" description="d"><param name="M"><item/></param></gallery-page>)",
         "an item of parameter M has no text"},
        {"floats that do not read",
         R"(<gallery-page title="T" description="d"><param name="R" floats="0.5 x"/></gallery-page>)",
         "parameter R: floats=\"0.5 x\" is not a list of numbers"},
        {"a byte out of range",
         R"(<gallery-page title="T" description="d"><param name="O" bytes="1 256"/></gallery-page>)",
         "parameter O: bytes=\"1 256\" is not a list of numbers"},
        {"a block that is no size",
         R"(<gallery-page title="T" description="d"><param name="B" block="1.5"/></gallery-page>)",
         "parameter B: block=\"1.5\" is not a size"},
        {"a count of values beside items",
         R"(<gallery-page title="T" description="d"><param name="V" values="2"><item text="A"/></param></gallery-page>)",
         "parameter V: values=\"2\" is not a count of values in place of items"},
        {"a single value",
         R"(<gallery-page title="T" description="d"><param name="V" values="1"/></gallery-page>)",
         "parameter V: values=\"1\" is not a count of values in place of items"},
        {"a preset library the gallery does not have",
         R"(<gallery-page title="T" description="d" preset-library="big"/>)",
         "page T: no preset library big"},
    };
    // The root element is added here, so the table holds only what differs. The text in what tells
    // which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(std::string("<rootnode>") + c.page + "</rootnode>"), c.error) << c.what;
}

TEST(PageFile, TheListKeepsItsOrderAndRefusesAPageWithoutAFile)
{
    // B comes before A so that a reader that sorted the files would fail.
    const auto list = Parse(R"(<rootnode><page file="B.xml"/><page file="A.xml"/></rootnode>)");
    EXPECT_EQ(ReadPageList(*list->GetRoot()), (std::vector<std::string>{"B.xml", "A.xml"}));
    // The first page is valid, yet the whole list is refused: no partial result is returned.
    const auto faulty = Parse(R"(<rootnode><page file="B.xml"/><page/></rootnode>)");
    EXPECT_THROW(ReadPageList(*faulty->GetRoot()), std::invalid_argument);
}

}  // namespace
}  // namespace Velmara::Gallery
