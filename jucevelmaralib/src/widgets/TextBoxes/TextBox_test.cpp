#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/CodeBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxControlled.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/ParameterStateTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ParameterState;
using DeclarativeUI::Test::StateGenerator;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

class TextBoxTest : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    // A maxLength of 0 means no limit, since TextInputRule cuts the text only for a length above
    // 0.
    static TextBoxAttributes Editable(TextDataType type, int maxLength = 0)
    {
        TextBoxAttributes attributes;
        attributes.dataType = type;
        attributes.editable = true;
        attributes.maxLength = maxLength;
        return attributes;
    }

    // What the editor delivers to its listener once the message loop runs.
    static void Type(TextBox& box, const std::string& text)
    {
        // insertTextAtCaret passes the text through the editor's input filter, which setText would
        // not do, so typing and pasting are both covered by this call.
        box.GetEditor().insertTextAtCaret(juce::String::fromUTF8(text.c_str()));
        box.textEditorTextChanged(box.GetEditor());
    }

    Velmara::Testing::LogCapture log{"gui"};
    // Bound boxes get a pointer to this generator. As a fixture member it outlives the boxes,
    // which are locals of the tests.
    StateGenerator parameters;
};

// A number box reads the text and writes the number back in its own form, so "1f" becomes "0x1f"
// and "007" becomes "7". Text without a number commits as empty and logs one line; a number beyond
// 32 bits commits as the largest one, 4294967295 or 0xffffffff, and also logs one line. The
// expected lines quote "zz" and "abc" whole, so the number has to be read before the character
// rule strips them.
TEST_F(TextBoxTest, NumberBoxesCommitTheNumberWrittenAgain)
{
    struct Case {
        TextDataType type;
        const char* typed;
        const char* committed;
        const char* logged;  // a line holding this text, or none when empty
    };
    const Case cases[] = {
        {TextDataType::Hex, "1f", "0x1f", ""},
        {TextDataType::Hex, "0x1G", "0x1", ""},
        {TextDataType::Hex, "zz", "",
         "[FilterInputText] the text entered in textbox is non hexadecimal : zz"},
        {TextDataType::Dec, "abc", "", "[FilterInputText] the text entered in textbox is non decimal : abc"},
        {TextDataType::Dec, "99999999999", "4294967295",
         "the integer entered in textbox is too big : 99999999999."},
        {TextDataType::Hex, "123456789", "0xffffffff",
         "the integer entered in textbox is too big : 123456789."},
        {TextDataType::Dec, "007", "7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The capture collects over the whole test, so only the lines added after this count
        // belong to the current case.
        const std::size_t before = log.Lines().size();
        TextBox box("B", Editable(c.type));
        box.SetText(c.typed);
        EXPECT_EQ(box.GetCommittedText(), c.committed);
        const std::vector<std::string> lines = log.Lines();
        const std::vector<std::string> added(lines.begin() + static_cast<long>(before), lines.end());
        // The message after << is evaluated only when the expectation fails, so front() is not
        // called on an empty vector.
        if (*c.logged == '\0')
            EXPECT_TRUE(added.empty()) << added.front();
        else
            EXPECT_THAT(added, ElementsAre(HasSubstr(c.logged)));
    }
}

// Forbidden characters go first, then the length limit applies to the text already there plus the
// new text. With a limit of 5, "a/b:c" leaves "abc", which leaves room for 2 characters, so "defg"
// adds "de". In a hex box the capital "X" is dropped, because the rule allows only the small one.
TEST_F(TextBoxTest, TypingAndPastingFollowTheDataTypeRules)
{
    struct Case {
        TextDataType type;
        int maxLength;
        std::vector<std::string> typed;
        const char* shown;
    };
    const Case cases[] = {
        {TextDataType::Filename, 5, {"a/b:c"}, "abc"},
        {TextDataType::Filename, 5, {"a/b:c", "defg"}, "abcde"},
        {TextDataType::Filename, 0, {"x\\y*z?\"<>|w"}, "xyzw"},
        {TextDataType::Hex, 0, {"X", "x1f"}, "x1f"},
        {TextDataType::Dec, 0, {"-12a3"}, "123"},
        {TextDataType::LimitedString, 0, {"n/a \xC3\xBC(1)"}, "na (1)"},
        {TextDataType::String, 3, {"abcdef"}, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        TextBoxAttributes attributes = Editable(c.type, c.maxLength);
        // Keeps keystrokes from being committed, so the text compared below is what the input
        // filter let through and nothing else.
        attributes.immediateTextUpdate = false;
        TextBox box("B", attributes);
        for (const std::string& text : c.typed)
            Type(box, text);
        EXPECT_EQ(box.GetEditor().getText().toStdString(), c.shown);
    }
}

// The order of filter and limit shows here: stripping first gives "abcdefgh", cut to "abcde".
// Cutting to 5 first would leave "a/b:c" and then only "abc".
TEST_F(TextBoxTest, TextSetByCodePassesTheTypingRules)
{
    TextBox box("B", Editable(TextDataType::Filename, 5));
    box.SetText("a/b:cdefgh");
    EXPECT_EQ(box.GetCommittedText(), "abcde");
}

// Committing and validating are two steps: with immediate update the typed text is committed at
// once, but the signal waits for Return, which also ends the edit.
TEST_F(TextBoxTest, ImmediateUpdateCommitsEveryKeystrokeAndReturnValidates)
{
    TextBox box("B", Editable(TextDataType::String));
    std::vector<std::string> validated;
    box.SetEditing(true);
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(box.GetSignal(entry, "TextValidatedSuccessfully"));
    // The entry holds the signal as a pointer in a boost::any. The type named here must match
    // exactly, or any_cast throws.
    boost::any_cast<boost::signals2::signal<void(const std::string&)>*>(entry.value)
        ->connect([&validated](const std::string& text) { validated.push_back(text); });
    Type(box, "ab");
    EXPECT_EQ(box.GetCommittedText(), "ab");
    EXPECT_TRUE(validated.empty());
    box.textEditorReturnKeyPressed(box.GetEditor());
    EXPECT_FALSE(box.IsEditing());
    EXPECT_THAT(validated, ElementsAre("ab"));
}

// Nothing is typed, so Return finds an empty editor, and the forced text is committed in place of
// the empty one.
TEST_F(TextBoxTest, ForcedEmptyTextReplacesAnEmptyEntryOnReturn)
{
    TextBoxAttributes attributes = Editable(TextDataType::String);
    attributes.emptyText = "Untitled";
    attributes.forceEmptyText = true;
    TextBox box("B", attributes);
    box.SetEditing(true);
    box.textEditorReturnKeyPressed(box.GetEditor());
    EXPECT_EQ(box.GetCommittedText(), "Untitled");
}

// Return belongs to the text here, so the box must not take it as the end of the edit.
TEST_F(TextBoxTest, ReturnInAMultiLineBoxWhoseReturnStartsALineKeepsEditing)
{
    TextBoxAttributes attributes = Editable(TextDataType::String);
    attributes.multiline = true;
    attributes.returnStartsNewLine = true;
    TextBox box("B", attributes);
    box.SetEditing(true);
    box.textEditorReturnKeyPressed(box.GetEditor());
    EXPECT_TRUE(box.IsEditing());
}

class ControlledBoxTest : public TextBoxTest {
protected:
    // The constructor already reads the parameter, and refuses kinds it cannot show, so a test
    // sets Param's fields before calling this.
    std::unique_ptr<TextBoxControlled> Make(const TextBoxAttributes& attributes, int id = 1)
    {
        return std::make_unique<TextBoxControlled>("Box", attributes, id, &parameters);
    }
    ParameterState& Param(int id = 1) { return parameters.states[id]; }
};

// The parameter's size is fixed: 3 characters in 8 bytes are followed by 5 zeros, and of 11
// characters only the first 8 are stored.
TEST_F(ControlledBoxTest, DataParameterTakesTheTextPaddedToItsSize)
{
    Param().dataSize = 8;
    auto box = Make(Editable(TextDataType::String));
    box->SetText("abc");
    EXPECT_EQ(Param().bytes, (std::vector<std::uint8_t>{'a', 'b', 'c', 0, 0, 0, 0, 0}));
    box->SetText("abcdefghijk");
    EXPECT_EQ(std::string(Param().bytes.begin(), Param().bytes.end()), "abcdefgh");
}

// Both directions use the same byte order. Reading gives 0x1f + 0x01 * 256 = 0x11f; writing
// 0x12345678 puts 0x78 first.
TEST_F(ControlledBoxTest, NumberDataParameterHoldsFourBytesLeastSignificantFirst)
{
    Param().dataSize = 4;
    Param().bytes = {0x1f, 0x01, 0, 0};
    auto box = Make(Editable(TextDataType::Hex));
    EXPECT_EQ(box->GetCommittedText(), "0x11f");
    box->SetText("0x12345678");
    EXPECT_EQ(Param().bytes, (std::vector<std::uint8_t>{0x78, 0x56, 0x34, 0x12}));
}

// With 16 items and an offset of 1 the box shows 1 to 16 for the steps 0 to 15, and the parameter
// holds step / 15. "20" means step 19 and is held at 15, so 1.0; "0" would be step -1 and is held
// at 0; "5" is step 4, so 4/15. The flag is true for the two numbers pulled into range and false
// for the one taken as typed.
TEST_F(ControlledBoxTest, DiscreteParameterTakesTheNumberLessTheOffset)
{
    Param().items = 16;
    TextBoxAttributes attributes = Editable(TextDataType::Dec);
    attributes.discreteOffset = 1;
    auto box = Make(attributes);
    EXPECT_EQ(box->GetCommittedText(), "1");
    box->SetText("20");
    box->SetText("0");
    box->SetText("5");
    EXPECT_THAT(Param().valuesSet,
                ElementsAre(Pair(1.0f, true), Pair(0.0f, true), Pair(4.0f / 15.0f, false)));
    // A number this large is not pulled into range: no value is set and the box keeps its last
    // text, "5".
    box->SetText("1234567890");
    EXPECT_EQ(Param().valuesSet.size(), 3u);
    EXPECT_EQ(box->GetCommittedText(), "5");
    // No edit was ended between the commits, so they share one gesture.
    EXPECT_EQ(Param().gesturesBegun, 1);
}

// The value 1.0 is the last of 16 steps, 15; the offset makes it 16, shown as "0x10".
TEST_F(ControlledBoxTest, ParameterChangesShowAsTextWithTheOffset)
{
    Param().items = 16;
    TextBoxAttributes attributes = Editable(TextDataType::Hex);
    attributes.discreteOffset = 1;
    auto box = Make(attributes);
    Param().value = 1.0f;
    box->UpdateViewFromModel(1);
    EXPECT_EQ(box->GetCommittedText(), "0x10");
}

// Typing has already written "new" to the parameter when Escape comes, so the box must put back
// the parameter's bytes as well as its own text. Both writes fall into one gesture, which the end
// of the edit closes.
TEST_F(ControlledBoxTest, EscapeGivesBackTheTextAndValueTheEditBeganWith)
{
    Param().dataSize = 4;
    Param().bytes = {'o', 'l', 'd', 0};
    auto box = Make(Editable(TextDataType::String));
    box->SetEditing(true);
    Type(*box, "new");
    // The length 4 is given because a string built from the literal alone would end before the
    // zero byte.
    ASSERT_EQ(std::string(Param().bytes.begin(), Param().bytes.end()), std::string("new\0", 4));
    box->textEditorEscapeKeyPressed(box->GetEditor());
    EXPECT_EQ(box->GetCommittedText(), "old");
    EXPECT_EQ(box->GetEditor().getText(), "old");
    EXPECT_EQ(std::string(Param().bytes.begin(), Param().bytes.end()), std::string("old\0", 4));
    EXPECT_FALSE(box->IsEditing());
    EXPECT_EQ(Param().gesturesBegun, 1);
    EXPECT_EQ(Param().gesturesEnded, 1);
}

// A parameter with items is discrete and needs a number box. One with only a value set, neither a
// data size nor items, is refused even in a "dec" box.
TEST_F(ControlledBoxTest, ParameterKindsThatCannotShowAsTextAreRefused)
{
    Param(1).items = 4;
    Param(2).value = 0.5f;
    EXPECT_THAT([&] { Make(Editable(TextDataType::String), 1); },
                ::testing::ThrowsMessage<CException>(HasSubstr(
                    "Box: TextBox with discrete param must have data-type=\"dec\" or data-type=\"hex\".")));
    EXPECT_THAT(
        [&] { Make(Editable(TextDataType::Dec), 2); },
        ::testing::ThrowsMessage<CException>(HasSubstr("Box: TextBox parameter must be data or discrete.")));
}

// A quoted run keeps its quotation marks, and a quote that is never closed runs to the end of the
// text. Neighbouring delimiters stay separate runs although they share a colour, as "/" and ">"
// do.
TEST_F(TextBoxTest, CodeIsSplitIntoColouredRuns)
{
    using Run = CodeBox::Run;
    constexpr juce::uint32 plain = CodeBox::kPlainColour;
    constexpr juce::uint32 quoted = CodeBox::kQuotedColour;
    constexpr juce::uint32 grey = CodeBox::kDelimiterColour;
    CodeBox box("Code", TextBoxAttributes{});
    EXPECT_EQ(box.SplitCode(R"(<a b="c"/>)"),
              (std::vector<Run>{
                  {"<", grey}, {"a b", plain}, {"=", grey}, {R"("c")", quoted}, {"/", grey}, {">", grey}}));
    EXPECT_EQ(box.SplitCode(R"(a "b" c)"),
              (std::vector<Run>{{"a ", plain}, {R"("b")", quoted}, {" c", plain}}));
    EXPECT_EQ(box.SplitCode(R"(x="open)"),
              (std::vector<Run>{{"x", plain}, {"=", grey}, {R"("open)", quoted}}));
    // The runs put together must give back the code unchanged, both in the editor and as the
    // committed text.
    box.SetCode(R"(<a b="c"/>)");
    EXPECT_EQ(box.GetEditor().getText(), R"(<a b="c"/>)");
    EXPECT_EQ(box.GetCommittedText(), R"(<a b="c"/>)");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
