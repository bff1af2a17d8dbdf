/*
 * Checks the rich text at three levels: the whitespace rule alone, the runs and layout that come
 * from built XML, and the messages for refused content. The fixture builds a widget titled "T"
 * from a content snippet; tests then look at GetRuns for styles and parameter indices, and at
 * GetLayout for lines and fonts. Parameter texts come from the inherited model, so a test can
 * change a value and read the run again.
 */
#include "jucevelmaralib/src/widgets/TextLayout/TextLayout.h"

#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::HasSubstr;

struct NormaliseCase {
    const char* what;
    const char* text;
    const char* expected;
};

class NormaliseLayoutTextTest : public testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseLayoutTextTest, KeepsWhatTheAuthorMeant)
{
    EXPECT_EQ(NormaliseLayoutText(GetParam().text), GetParam().expected) << GetParam().what;
}

// In "tabs and returns" the "\r" ends its line and so is not leading whitespace: it stays, while
// the two tabs go. "words joined" shows that a newline leaves no space behind.
INSTANTIATE_TEST_SUITE_P(Texts, NormaliseLayoutTextTest,
                         testing::Values(NormaliseCase{"without newline", "  two words  ", "  two words  "},
                                         NormaliseCase{"indented lines", "\n    Hello \n    world\n",
                                                       "Hello world"},
                                         NormaliseCase{"opening space", " two words\n", " two words"},
                                         NormaliseCase{"words joined", "one\ntwo", "onetwo"},
                                         NormaliseCase{"tabs and returns", "a\r\n\t\tb", "a\rb"}));

class TextLayoutTest : public Testing::SmallWidgetsTest {
protected:
    // Called here, in the derived destructor, while inherited fixture members such as the model
    // still exist.
    ~TextLayoutTest() override { DestroyComponents(); }
    // The attributes go into the opening tag after the fixed ones. At a width of 400 the short
    // texts used here need no wrapping.
    TextLayout& BuildLayout(const std::string& content, const std::string& attributes = "")
    {
        return BuildOne<TextLayout>(R"(<text-layout title="T" x="0" y="0" w="400" h="200" )" + attributes +
                                        ">" + content + "</text-layout>",
                                    "T");
    }
    // Throws std::bad_variant_access for a parameter run, which fails the test.
    static std::string Text(const TextLayout::TextRun& run) { return std::get<std::string>(run.content); }
};

// Text "c" follows the inner "font" and has the green of the outer one again; "d" stands outside
// both and sets nothing.
TEST_F(TextLayoutTest, NestedFontsStyleOnlyWhatTheyEnclose)
{
    TextLayout& layout = BuildLayout(R"(<content><font text-color="0xff00ff00" fontsize="10">a)"
                                     R"(<font text-color="0xffff0000">b</font>c</font>d</content>)");
    const auto& runs = layout.GetRuns();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(Text(runs[0]) + Text(runs[1]) + Text(runs[2]) + Text(runs[3]), "abcd");
    EXPECT_EQ(runs[0].colour, juce::Colour(0xff00ff00));
    EXPECT_EQ(runs[1].colour, juce::Colour(0xffff0000));
    EXPECT_EQ(runs[1].fontSize, 10.0f) << "the inner font keeps the outer size";
    EXPECT_EQ(runs[2].colour, juce::Colour(0xff00ff00));
    EXPECT_FALSE(runs[3].colour.has_value());
    EXPECT_FALSE(runs[3].fontSize.has_value());
}

TEST_F(TextLayoutTest, AFontTakesItsStyleAndItsOwnAttributesWin)
{
    // Predefined styles stand outside the components, so this test builds a whole GUI file instead
    // of using BuildLayout.
    Reset();
    ASSERT_TRUE(Build(DeclarativeUI::Testing::GuiFile(
        R"(<predefined-styles><predefined-style title="Warm" text-color="0xffff0000" fontsize="20"/></predefined-styles>)"
        R"(<components><text-layout title="T" x="0" y="0" w="400" h="200"><content>)"
        R"(<font style="Warm" text-color="0xff00ff00">a</font></content></text-layout></components>)")))
        << builder->GetLastError();
    const auto& runs = dynamic_cast<TextLayout&>(Component("T")).GetRuns();
    ASSERT_EQ(runs.size(), 1u);
    // The element's own green wins over the red of "Warm", while the size, which the element
    // leaves out, comes from the style.
    EXPECT_EQ(runs[0].colour, juce::Colour(0xff00ff00));
    EXPECT_EQ(runs[0].fontSize, 20.0f);
}

TEST_F(TextLayoutTest, ControlElementsInTheContentAreExpanded)
{
    model.Add(1);
    model.Add(2);
    // The loop gives parameters 1 and 2, and "else" shows 1 again under a new entry: the ids are
    // 1, 2, 1 and the indices 0, 1, 2. The false "if" adds no line break, and the blanks between
    // the control elements make no runs.
    TextLayout& layout = BuildLayout(R"(<content>a <for src="i" from="1" to="2"><param param="${i}"/></for>)"
                                     R"(<if constant="0"><br/></if> <else><font text-color="0xff00ff00">)"
                                     R"(<param param="1"/></font></else>b</content>)");
    const auto& runs = layout.GetRuns();
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(Text(runs[0]), "a ");
    EXPECT_EQ(std::get<int>(runs[1].content), 0);
    EXPECT_EQ(std::get<int>(runs[2].content), 1);
    EXPECT_EQ(std::get<int>(runs[3].content), 2);
    EXPECT_EQ(runs[3].colour, juce::Colour(0xff00ff00));
    EXPECT_EQ(Text(runs[4]), "b");
    EXPECT_EQ(layout.GetParamIdFromIdx(1), 2);
}

TEST_F(TextLayoutTest, EachContentStartsFromTheEmptyStyle)
{
    TextLayout& layout =
        BuildLayout(R"(<content><font text-color="0xff00ff00">a</font></content><content>b</content>)");
    ASSERT_EQ(layout.GetRuns().size(), 2u);
    EXPECT_EQ(Text(layout.GetRuns()[1]), "b");
    EXPECT_FALSE(layout.GetRuns()[1].colour.has_value());
}

TEST_F(TextLayoutTest, ALineBreakMakesTwoLines)
{
    TextLayout& layout = BuildLayout("<content>first<br/>second</content>");
    EXPECT_EQ(layout.GetLayout().getNumLines(), 2);
    // The newline is dropped and the text becomes "firstsecond", so one line is left.
    EXPECT_EQ(BuildLayout("<content>first\nsecond</content>").GetLayout().getNumLines(), 1);
}

TEST_F(TextLayoutTest, AParameterRunShowsTheCurrentValueText)
{
    model.Add(5, 0, 0.5f);
    TextLayout& layout = BuildLayout(R"(<content>Gain: <param param="5"/> and <param param="5"/></content>)");
    const auto& runs = layout.GetRuns();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(std::get<int>(runs[1].content), 0);
    EXPECT_EQ(std::get<int>(runs[3].content), 1);
    EXPECT_EQ(layout.GetRunText(runs[1]), "0.50 dB");
    // The run holds just an index, so its text follows the model without building the widget
    // again.
    model.Set(5, 0.25f);
    EXPECT_EQ(layout.GetRunText(runs[3]), "0.25 dB");
    EXPECT_EQ(layout.GetLayout().getNumLines(), 1);
}

TEST_F(TextLayoutTest, ASizedRunIsScaledAndTheOthersUseTheDrawableFont)
{
    TextLayout& layout =
        BuildLayout(R"(<content><font fontsize="30">big</font>small</content>)", R"(text-size="12")");
    const juce::TextLayout::Line& line = layout.GetLayout().getLine(0);
    ASSERT_EQ(line.runs.size(), 2);
    // The size of 30 comes out unchanged, so the scale factor is 1 in this fixture.
    EXPECT_NEAR(line.runs[0]->font.getHeightInPoints(), 30.0f, 0.01f);
    EXPECT_NEAR(line.runs[1]->font.getHeightInPoints(), layout.Text().GetFont().getHeightInPoints(), 0.01f);
}

struct ErrorCase {
    const char* content;
    const char* error;
};

// WithParamInterface adds the parameter alone, since the fixture already derives from
// testing::Test and TestWithParam would bring in a second one.
class TextLayoutErrorTest : public TextLayoutTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(TextLayoutErrorTest, RefusesTheContent)
{
    EXPECT_THAT(BuildError(R"(<text-layout title="T" x="0" y="0" w="40" h="20">)" +
                           std::string(GetParam().content) + "</text-layout>"),
                HasSubstr(GetParam().error));
}

// A child that is not allowed is named by its text ("x") or, for an element, by its name ("br").
INSTANTIATE_TEST_SUITE_P(
    Content, TextLayoutErrorTest,
    testing::Values(ErrorCase{"<content><b>bold</b></content>", "[TextLayout] found unknown node <b> !"},
                    ErrorCase{"<content><br>x</br></content>",
                              "[TextLayout] node <br> can't have child nodes ! (Found x)"},
                    ErrorCase{R"(<content><param param="5"><br/></param></content>)",
                              "[TextLayout] node <param> can't have child nodes ! (Found br)"},
                    ErrorCase{"<content><param/></content>", "Attribute (param) required not defined"},
                    ErrorCase{R"(<content><font style="Missing">a</font></content>)", "Missing"}));

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
