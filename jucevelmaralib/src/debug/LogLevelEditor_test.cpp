/*
 * Checks how the editor turns its category and level rows into a level in CLog. The fixture's
 * Apply fills both rows, calls ApplyLevel and returns what was printed, while Enabled and the log
 * capture show the effect on logging itself. Tests therefore compare the printed report with the
 * level really in force.
 */
#include "jucevelmaralib/src/debug/LogLevelEditor.h"

#include "jucevelmaralib/src/debug/testing/DebugTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "basictools/log/CLog.h"
#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Debug {
namespace {

class LogLevelEditorTest : public ::testing::Test {
protected:
    // What the button prints for the two rows.
    std::string Apply(const std::string& category, const std::string& level)
    {
        editor.GetCategoryRow().SetEntryText(category);
        editor.GetLevelRow().SetEntryText(level);
        ::testing::internal::CaptureStdout();
        // Only this call runs while stdout is captured, so the returned text is exactly what
        // applying the rows printed.
        editor.ApplyLevel();
        return ::testing::internal::GetCapturedStdout();
    }
    static bool Enabled(ELogLevel level) { return CLog::GetInstance()->IsEnabled("gui", level); }

    // Members are destroyed in reverse order, so JUCE is set up before the editor exists and shut
    // down after it is gone.
    juce::ScopedJuceInitialiser_GUI juce;
    Velmara::Testing::LogCapture log{"gui"};
    LogLevelEditor editor{"Log Level Editor"};
};

TEST_F(LogLevelEditorTest, ALevelNameInAnyCaseSetsTheCategoryAtOnce)
{
    // Starts at error so that the first debug message is dropped; otherwise its absence below
    // would prove nothing.
    Apply("gui", "error");
    LOG_DEBUG("gui", "before the change");
    EXPECT_EQ(Apply("gui", "DEBUG"), "[LOG] Setting category gui to level debug\n");
    LOG_DEBUG("gui", "after the change");
    EXPECT_TRUE(log.LinesWith("before the change").empty());
    EXPECT_EQ(log.LinesWith("after the change").size(), 1u);

    EXPECT_EQ(Apply("gui", "Warning"), "[LOG] Setting category gui to level warning\n");
    EXPECT_FALSE(Enabled(ELogLevel::info));
    EXPECT_TRUE(Enabled(ELogLevel::warning));
}

TEST_F(LogLevelEditorTest, AnUnknownLevelIsReportedAndMeansError)
{
    // Starts at debug, where warning is enabled, so finding it off later shows that the fallback
    // to error was applied.
    Apply("gui", "debug");
    EXPECT_EQ(Apply("gui", "verbose"),
              "Log level verbose not existing.\n[LOG] Setting category gui to level error\n");
    EXPECT_FALSE(Enabled(ELogLevel::warning));
    EXPECT_TRUE(Enabled(ELogLevel::error));
}

TEST_F(LogLevelEditorTest, AnEmptyRowChangesNothing)
{
    Apply("gui", "debug");
    EXPECT_EQ(Apply("", "error"), "");
    EXPECT_EQ(Apply("gui", ""), "");
    // Had either call set "gui" to error, debug would now be off.
    EXPECT_TRUE(Enabled(ELogLevel::debug));
}

TEST_F(LogLevelEditorTest, ThePressOnTheButtonAppliesTheLevel)
{
    editor.GetCategoryRow().SetEntryText("gui");
    editor.GetLevelRow().SetEntryText("notice");
    Button& button = editor.GetUpdateButton();
    ::testing::internal::CaptureStdout();
    button.mouseDown(Testing::MouseEventOn(button, {}));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "[LOG] Setting category gui to level notice\n");
    // One level off and the next one on pin the threshold to notice.
    EXPECT_FALSE(Enabled(ELogLevel::info));
    EXPECT_TRUE(Enabled(ELogLevel::notice));
}

TEST_F(LogLevelEditorTest, ACategoryNotUsedYetTakesItsLevelWhenFirstUsed)
{
    // The level is given before anything is logged under this name, so it has to be kept until the
    // first message.
    Apply("debug-tools-new", "info");
    LOG_INFO("debug-tools-new", "first message");
    EXPECT_EQ(log.LinesWith("first message").size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Debug
