/*
 * Drives the pattern editor through a model with a data and a discrete parameter, and checks what
 * reaches the buttons, the stored pattern and the parameters. Model changes stand for stored or
 * automated values, while Click imitates a user. Between them the cases cover both directions of
 * the link between block and length, and the situations in which nothing may be written. Build
 * failures are checked by their message text.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/RhythmicPatternEditor.h"
#include "jucevelmaralib/src/widgets/SmallEditors/testing/SmallEditorsTest.h"

#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

// Builds a block as the model stores it: byte 0 is the length and step n sits in byte n + 1. A
// different size makes a malformed block, but it must still have room for the highest step.
std::string Block(std::uint8_t length, std::initializer_list<int> on, std::size_t size = 17)
{
    std::string block(size, '\0');
    block[0] = static_cast<char>(length);
    for (const int step : on)
        block[static_cast<std::size_t>(step) + 1] = 1;
    return block;
}

// Parameter 1 the pattern block, 2 the length (4, 8 or 16); twenty buttons in a row.
class RhythmicPatternEditorTest : public Testing::SmallEditorsTest {
protected:
    // The element contains button children, so their factory has to be registered before a build.
    RhythmicPatternEditorTest() { registerMore = RegisterButtonsComponents; }
    std::string Element(const std::vector<std::string>& lengths = {"4", "8", "16"})
    {
        // Has a side effect on the model: each call defines both parameters again, which the
        // failure cases below make use of.
        model.AddData(1);
        model.AddTexts(2, lengths, 1.0f);
        std::string buttons;
        for (int i = 0; i < 20; ++i)
            buttons += R"(<button title="B)" + std::to_string(i) + R"(" x=")" + std::to_string(10 * i) +
                       R"(" y="0" w="10" h="10"/>)";
        return R"(<rhythmic-pattern-editor title="P" x="0" y="0" w="200" h="10">)"
               R"(<multiple_params title="pattern" param="1"/><multiple_params title="length" param="2"/>)" +
               buttons + "</rhythmic-pattern-editor>";
    }
    RhythmicPatternEditor& BuildEditor() { return BuildOne<RhythmicPatternEditor>(Element(), "P"); }
    void Click(RhythmicPatternEditor& editor, int step, bool on)
    {
        Button& button = *editor.GetButtons()[static_cast<std::size_t>(step)];
        // ComponentClicked reads the toggle state instead of changing it, so the state is set
        // first, as a real click would have done.
        button.SetToggleState(on);
        editor.ComponentClicked(&button, MouseAt(button, 1.0f, 1.0f));
    }
};

TEST_F(RhythmicPatternEditorTest, AStoredLengthThatIsNotAllowedSelectsTheLastLength)
{
    RhythmicPatternEditor& editor = BuildEditor();
    // Moves the length to the first item, so the 1.0 expected below must come from the editor.
    model.Set(2, 0.0f);
    model.SetText(1, Block(12, {0, 3}));
    EXPECT_FLOAT_EQ(model.parameters[2].value, 1.0f);
    EXPECT_TRUE(editor.GetButtons()[0]->GetToggleState());
    EXPECT_TRUE(editor.GetButtons()[3]->GetToggleState());
    EXPECT_FALSE(editor.GetButtons()[1]->GetToggleState());
    // Index 1 of three items is 1 / 2 = 0.5 as a normalised value.
    model.SetText(1, Block(8, {}));
    EXPECT_FLOAT_EQ(model.parameters[2].value, 0.5f) << "8 is the second of three";
}

TEST_F(RhythmicPatternEditorTest, ALengthOfEightDisablesTheButtonsFromEightAndWritesTheBlock)
{
    RhythmicPatternEditor& editor = BuildEditor();
    model.Set(2, 0.5f);
    // Stops here if no block was written, since the next line reads its first byte.
    ASSERT_EQ(model.parameters[1].text.size(), 17u);
    EXPECT_EQ(model.parameters[1].text[0], 8);
    EXPECT_TRUE(editor.GetButtons()[7]->isEnabled());
    EXPECT_FALSE(editor.GetButtons()[8]->isEnabled());
    EXPECT_FALSE(editor.GetButtons()[19]->isEnabled());
}

TEST_F(RhythmicPatternEditorTest, AClickPastTheLengthKeepsTheStepWithoutWriting)
{
    RhythmicPatternEditor& editor = BuildEditor();
    model.Set(2, 0.5f);
    const std::string written = model.parameters[1].text;
    // Step 10 lies past the length of 8: the pattern remembers it, the parameter does not change.
    Click(editor, 10, true);
    EXPECT_EQ(editor.GetPattern().steps[10], 1);
    EXPECT_EQ(model.parameters[1].text, written);
    Click(editor, 2, true);
    // The write for step 2 carries the remembered step 10 along.
    EXPECT_EQ(model.parameters[1].text, Block(8, {2, 10}));
}

TEST_F(RhythmicPatternEditorTest, ABlockOfTheWrongSizeClearsThePatternWithoutRewritingIt)
{
    RhythmicPatternEditor& editor = BuildEditor();
    model.SetText(1, Block(4, {1}));
    // Shows the button was on, so that finding it off later proves the clearing.
    ASSERT_TRUE(editor.GetButtons()[1]->GetToggleState());
    const float length = model.parameters[2].value;
    // Nine bytes still include the byte of step 1, yet the block is refused as a whole and not
    // read in part.
    model.SetText(1, Block(4, {1}, 9));
    EXPECT_FALSE(editor.GetButtons()[1]->GetToggleState());
    EXPECT_EQ(editor.GetPattern().length, 0);
    EXPECT_EQ(model.parameters[1].text.size(), 9u) << "not rewritten";
    EXPECT_EQ(model.parameters[2].value, length);
    EXPECT_THAT(Lines("a pattern block of 9 bytes"), testing::SizeIs(1));
}

TEST_F(RhythmicPatternEditorTest, WrongParametersFailTheBuild)
{
    // "eight" has no leading digits, so its conversion throws and the editor reports it with its
    // own prefix and name.
    EXPECT_THAT(BuildError(Element({"4", "eight"})),
                testing::HasSubstr(
                    "[RhythmicPatternEditor] P: the length parameter must have integer discrete values"));
    std::string element = Element();
    // Has to come after Element(), which would make parameter 1 a data parameter again.
    model.Add(1);  // no longer a data parameter
    EXPECT_THAT(BuildError(element),
                testing::HasSubstr("[RhythmicPatternEditor] P: needs to have a data parameter"));
    // Restores parameter 1, so the first check passes and the one for the length is reached.
    element = Element();
    model.Add(2);
    EXPECT_THAT(BuildError(element),
                testing::HasSubstr(
                    "[RhythmicPatternEditor] P: needs to have a discrete parameter for the pattern length"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
