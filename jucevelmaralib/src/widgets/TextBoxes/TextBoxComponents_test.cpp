/*
 * Builds text boxes from markup, through a fixture set up with RegisterTextBoxComponents, and
 * checks the components that come out. A test first describes the parameters it needs with Param,
 * then builds, then fetches each box by its title with Built. Covered are the choice of class,
 * typing limits, the editor's font and indent, error messages and password boxes.
 */
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"

#include "jucevelmaralib/src/UIBuilder/testing/StateBuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/widgets/TextBoxes/CodeBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxControlled.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

using TextBoxComponents = DeclarativeUI::Testing::StateBuilderTest<RegisterTextBoxComponents>;

TEST_F(TextBoxComponents, TextBoxElementsBuildTheBoxOfTheirAttributes)
{
    Param(3).items = 16;
    ASSERT_TRUE(BuildComponents(R"(
        <textbox w="FILL" h="FILL" x="0" y="0" title="Plain" data-type="hex" editable="1" max-length="2 + 1" empty-text="none"/>
        <textbox w="FILL" h="FILL" x="0" y="0" title="Bound" param="3" data-type="dec" discrete-offset="1" editable="true"/>
        <codebox w="FILL" h="FILL" x="0" y="0" title="Code"/>)"))
        << builder->GetLastError();

    // Built<TextBox> accepts a derived box as well, so the cast is what proves that no parameter
    // binding was made.
    auto& plain = Built<TextBox>("Plain");
    EXPECT_EQ(dynamic_cast<TextBoxControlled*>(&plain), nullptr);
    EXPECT_EQ(plain.GetDataType(), TextDataType::Hex);
    EXPECT_TRUE(plain.IsEditable());
    EXPECT_EQ(plain.GetAttributeValue("empty-text").AsString(), "none");
    // The expression "2 + 1" sets a limit of 3, so five valid hex digits are cut to the first
    // three.
    plain.GetEditor().insertTextAtCaret("12345");
    EXPECT_EQ(plain.GetEditor().getText(), "123");

    auto& bound = Built<TextBoxControlled>("Bound");
    // The parameter starts at index 0, and the offset of 1 is added for display.
    EXPECT_EQ(bound.GetCommittedText(), "1");
    EXPECT_EQ(bound.GetAttributeValue("discrete-offset").ToInt(), 1);
    // 20 less the offset is 19, past the last of 16 items; it is clamped to index 15 and written
    // as 15 / 15 = 1.
    bound.SetText("20");
    EXPECT_EQ(Param(3).valuesSet.back().first, 1.0f);

    Built<CodeBox>("Code");
}

TEST_F(TextBoxComponents, ADataMessageTextBoxIsBuiltLikeATextBox)
{
    Param(3).items = 16;
    ASSERT_TRUE(BuildComponents(R"(
        <data_message_textbox w="FILL" h="FILL" x="0" y="0" title="Message" editable="1"/>
        <data_message_textbox w="FILL" h="FILL" x="0" y="0" title="Data" param="3" data-type="dec"/>)"))
        << builder->GetLastError();
    EXPECT_EQ(dynamic_cast<TextBoxControlled*>(&Built<TextBox>("Message")), nullptr);
    EXPECT_TRUE(Built<TextBox>("Message").IsEditable());
    // With no discrete offset, index 0 is shown as it is, unlike the "1" of the bound box in the
    // test above.
    EXPECT_EQ(Built<TextBoxControlled>("Data").GetCommittedText(), "0");
}

// The box is laid out by its geometry before its text looks are read: the editor's font and the
// indent that centres its line come from the font the box draws in, not JUCE's default one.
TEST_F(TextBoxComponents, TheEditorIsPlacedInTheFontOfTheBox)
{
    ASSERT_TRUE(BuildComponents(R"(
        <textbox w="300" h="150" x="0" y="0" title="T" text-font="Inter-Regular.ttf" text-fontsize="100"/>)"))
        << builder->GetLastError();
    TextBox& box = Built<TextBox>("T");
    // The space left over in the box's height of 150, halved and rounded as integers, is the
    // indent that centres one line.
    const auto indentIn = [](const juce::Font& font) {
        return (150 - static_cast<int>(font.getHeight())) / 2;
    };
    const juce::Font inter = AFont::GetInstance()->GetFont("Inter-Regular.ttf").withPointHeight(100.0f);
    // Keeps the test meaningful: if both fonts gave the same indent, the check below would pass
    // even with the editor placed in the wrong one.
    ASSERT_NE(indentIn(inter), indentIn(juce::Font().withPointHeight(100.0f))) << "the default font's indent";
    EXPECT_EQ(box.GetEditor().getTopIndent(), indentIn(inter));
    EXPECT_EQ(box.GetEditor().getFont().getTypefaceName(), "Inter");
    EXPECT_EQ(box.GetEditor().getFont().getHeight(), inter.getHeight());
}

// A bound box takes its parameter's text when made, before its looks are read: the editor gets
// it once its font is placed.
TEST_F(TextBoxComponents, ABoundBoxShowsItsParametersFirstTextInItsOwnFont)
{
    Param(3).items = 16;
    ASSERT_TRUE(BuildComponents(R"(
        <textbox w="300" h="40" x="0" y="0" title="Bound" param="3" data-type="dec" discrete-offset="1"
                 text-font="Inter-Regular.ttf" text-fontsize="20"/>)"))
        << builder->GetLastError();
    TextBox& box = Built<TextBox>("Bound");
    // The constructor set this text before the looks were read, so it had to wait and be handed to
    // the editor later; a lost text would show here as an empty editor.
    EXPECT_EQ(box.GetEditor().getText(), "1");
    EXPECT_EQ(box.GetEditor().getFont().getTypefaceName(), "Inter");
}

TEST_F(TextBoxComponents, BadAttributesFailTheBuildWithTheirMessage)
{
    struct Case {
        const char* element;
        const char* message;
    };
    // Messages are matched as substrings, so a case may give just the telling part. The last
    // element leaves "data-type" at its default, string, which a discrete parameter refuses.
    const Case cases[] = {
        {R"(<textbox w="FILL" h="FILL" x="0" y="0" title="T" data-type="oct"/>)",
         "T: unknown data type 'oct'"},
        {R"(<textbox w="FILL" h="FILL" x="0" y="0" title="T" password-char="ab"/>)",
         "T: password-char: must be only one unicode character."},
        {R"(<textbox w="FILL" h="FILL" x="0" y="0" title="T" focused-border-color="00FFFFFF"/>)",
         "Cannot use transparentwhite colour for attribute focused-border-color on component T as it is the "
         "default "
         "value"},
        {R"(<textbox w="FILL" h="FILL" x="0" y="0" title="T" multiline="yes"/>)", "multiline"},
        {R"(<textbox w="FILL" h="FILL" x="0" y="0" title="T" param="4"/>)",
         "T: TextBox with discrete param must have data-type=\"dec\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Each case starts afresh, so an earlier failure or its message cannot satisfy a later
        // one. The parameter is described again after the reset, and its two items make it
        // discrete for the last case.
        Reset();
        Param(4).items = 2;
        EXPECT_FALSE(BuildComponents(c.element));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

TEST_F(TextBoxComponents, APasswordCharacterHidesTheTyping)
{
    ASSERT_TRUE(BuildComponents(
        R"(<textbox w="FILL" h="FILL" x="0" y="0" title="T" password-char="*" editable="1"/>)"))
        << builder->GetLastError();
    TextBox& box = Built<TextBox>("T");
    EXPECT_EQ(box.GetEditor().getPasswordCharacter(), '*');
    // SetText normally makes the text the tooltip as well. With a password character neither the
    // tooltip nor the editor's title may repeat it, even once an edit has begun.
    box.SetText("secret");
    box.BeginEditing();
    EXPECT_EQ(box.GetTooltip(), "");
    EXPECT_EQ(box.GetEditor().getTitle(), "");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
