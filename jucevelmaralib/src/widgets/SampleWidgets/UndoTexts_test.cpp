/*
 * Checks tooltip shortening, undo and redo wording, and gradient brightness with tables of cases.
 * Each loop attaches the case's description to its expectation, so a failure names the row that
 * broke. A fake history supplies step names and the current index.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/UndoTexts.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

struct TooltipFitCase {
    const char* what;
    int maximum;
    std::string text;
    std::string fitted;
};

TEST(TooltipLimit, ATextAtTheMaximumOrLongerIsCutWithAnEllipsis)
{
    // Exactly as long as the default maximum, the shortest length that is cut; the 149-character
    // case sits just below it.
    const std::string long150(150, 'x');
    const TooltipFitCase cases[] = {
        {"10 keeps 7 characters", 10, "Undo \"abcdefghijklmn\"", "Undo \"a..."},
        {"below the maximum stays whole", 10, "Undo \"ab\"", "Undo \"ab\""},
        {"the default cuts 150 characters to 147", 150, long150, std::string(147, 'x') + "..."},
        {"the default keeps 149 characters", 150, std::string(149, 'x'), std::string(149, 'x')},
        {"0 keeps the whole text", 0, "Undo", "Undo..."},
        {"a negative maximum counts as 0", -5, "Undo", "Undo..."},
        {"the cut is at least 3", 4, "Redo \"x\"", "Red..."},
        {"a cut never splits a character", 5, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         "\xc3\xa9\xc3\xa9\xc3\xa9..."},
    };
    // Going through FromMaximum tests the derived cut together with Fit. In the accented case, six
    // two-byte characters meet a maximum of 5: the cut is 2 raised to 3, so 6 bytes remain before
    // the ellipsis.
    for (const TooltipFitCase& c : cases)
        EXPECT_EQ(TooltipLimit::FromMaximum(c.maximum).Fit(c.text), c.fitted) << c.what;
}

TEST(TooltipLimit, BelowThreeTheCutWrapsToTheWholeText)
{
    EXPECT_EQ(TooltipLimit::FromMaximum(150).cut, 147u);
    // 2 - 3 in 32-bit unsigned arithmetic is 2^32 - 1.
    EXPECT_EQ(TooltipLimit::FromMaximum(2).cut, 4294967295u);
}

struct UndoTextCase {
    const char* what;
    int current;
    bool redo;
    bool nameOnly;
    std::string text;
};

TEST(UndoTooltipText, NamesTheStepThatWouldMoveInQuotes)
{
    Testing::FakeUndoHistory history;
    // Index 0 is the state before any step that can be undone, so current = 0 must give the plain
    // word. With current = 1, redo names index 2, "Resonance".
    history.names = {"Open", "Cutoff", "Resonance", "Drive"};
    const UndoTextCase cases[] = {
        {"undo names the current step", 3, false, false, "Undo \"Drive\""},
        {"redo at the last step is plain", 3, true, false, "Redo"},
        {"redo names the next step", 1, true, false, "Redo \"Resonance\""},
        {"undo at the first step is plain", 0, false, false, "Undo"},
        {"the name only is plain", 3, false, true, "Undo"},
    };
    for (const UndoTextCase& c : cases) {
        // The history is shared by all cases, so each one sets its own position before asking for
        // the text.
        history.current = c.current;
        EXPECT_EQ(UndoTooltipText(&history, c.redo, c.nameOnly), c.text) << c.what;
    }
    EXPECT_EQ(UndoTooltipText(nullptr, true, false), "Redo");
}

struct GradientCase {
    const char* what;
    float brightness;
    int row;
    int rowCount;
    float expected;
};

TEST(GradientBrightness, RowsBrightenFromSixtyPercentToFull)
{
    const GradientCase cases[] = {
        {"first of 5", 1.0f, 0, 5, 0.6f},
        {"middle of 5", 1.0f, 2, 5, 0.8f},
        {"last of 5", 1.0f, 4, 5, 1.0f},
        {"half bright first", 0.5f, 0, 5, 0.3f},
        {"a single row is full", 0.2f, 0, 1, 1.0f},
    };
    // The factor for the middle of 5 rows is 0.6 + 0.4 x 2 / 4 = 0.8. Float arithmetic may round
    // these values, hence the tolerant comparison.
    for (const GradientCase& c : cases)
        EXPECT_FLOAT_EQ(GradientBrightness(c.brightness, c.row, c.rowCount), c.expected) << c.what;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
