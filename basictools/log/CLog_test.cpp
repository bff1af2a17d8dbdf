/*
 * Exercises the logging facade from configuration text to finished lines: which levels pass, how
 * files are named, what failed conditions do and how outputs are exchanged. Most tests call
 * InitWith, which writes a configuration, runs InitLog with standard output captured and keeps the
 * captured text for checking. They then log through the macros or the facade and read back a
 * recording output or the log file. The facade holds a plain pointer to a custom output living on
 * a test's stack, so that output has to be removed before it goes out of scope.
 */
#include "basictools/log/CLog.h"

#include "basictools/log/SpdlogWrapper.h"
#include "basictools/testing/LogTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <stdexcept>
#include <thread>

namespace Velmara {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Testing::LogFixture;
using Testing::ReadFile;
using Testing::RecordingOutput;

// The order matters: FilterCases collects the passing levels in this order and compares them with
// lists written in the same order.
constexpr ELogLevel kAllLevels[] = {ELogLevel::debug,    ELogLevel::info,  ELogLevel::notice,
                                    ELogLevel::warning,  ELogLevel::error, ELogLevel::except,
                                    ELogLevel::assertion};

class CLogTest : public LogFixture {
protected:
    // Initialises the facade from a line-form configuration written into the test's folder.
    CLog& InitWith(const std::string& content)
    {
        CLog& log = *CLog::GetInstance();
        ::testing::internal::CaptureStdout();
        // The empty second argument leaves the output file to the configuration. Capturing keeps
        // the "####" lines off the terminal and makes them available to the test.
        log.InitLog(mFolder.WriteFile("log.conf", content), "");
        mInitOutput = ::testing::internal::GetCapturedStdout();
        return log;
    }

    std::string mInitOutput;
};

// Without a configuration the filter is the closed one, so even an assertion is held back.
TEST_F(CLogTest, NothingPassesBeforeInitLog)
{
    CLog& log = *CLog::GetInstance();
    for (const ELogLevel level : kAllLevels)
        EXPECT_FALSE(log.IsEnabled("usb", level));
}

// One configuration text, the category asked about, and the exact levels expected to pass, in the
// order of kAllLevels.
struct FilterCase {
    const char* name;
    const char* config;
    const char* category;
    std::vector<ELogLevel> passing;
};

class FilterCases : public CLogTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterCases, LetThroughExactlyTheExpectedLevels)
{
    const FilterCase& c = GetParam();
    CLog& log = InitWith(c.config);
    // Comparing the whole list catches a level that passes wrongly as well as one that is missing.
    std::vector<ELogLevel> passing;
    for (const ELogLevel level : kAllLevels) {
        if (log.IsEnabled(c.category, level))
            passing.push_back(level);
    }
    EXPECT_EQ(passing, c.passing);
}

const std::vector<ELogLevel> kFromWarning = {ELogLevel::warning, ELogLevel::error, ELogLevel::except,
                                             ELogLevel::assertion};
const std::vector<ELogLevel> kFromError = {ELogLevel::error, ELogLevel::except, ELogLevel::assertion};

// Listing a category is not enough to open the filter: "usb debug" alone passes nothing, because
// neither release logging nor a log file is active. A file that fails to open, as under /proc,
// leaves it just as closed. Once it is open, unlisted categories, including "USB" when "usb" is
// listed, start at warning.
INSTANTIATE_TEST_SUITE_P(
    Configurations, FilterCases,
    ::testing::Values(
        FilterCase{"NoOutputNoRelease", "usb debug\n", "usb", {}},
        FilterCase{"FileDefaultThreshold", "OutputFile ${CONF_DIR}/a.log\n", "usb", kFromWarning},
        FilterCase{"FileDebugAll",
                   "OutputFile ${CONF_DIR}/a.log\nDebugAllFlag 1\n",
                   "usb",
                   {std::begin(kAllLevels), std::end(kAllLevels)}},
        FilterCase{"ReleaseListedAtError", "LogInRelease 1\nusb error\n", "usb", kFromError},
        FilterCase{"ReleaseUnlisted", "LogInRelease 1\nusb error\n", "gui", kFromWarning},
        FilterCase{"CategoriesAreCaseSensitive", "LogInRelease 1\nusb debug\n", "USB", kFromWarning},
        FilterCase{"UnwritableFileKeepsFilterClosed",
                   "OutputFile /proc/no/such/folder/a.log\nusb debug\n",
                   "usb",
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The user file sits beside the main one, here "loguser.conf" next to "log.conf". Its "usb debug"
// wins over "usb error", its LogInRelease opens the filter, and "gui info", which it does not
// mention, is kept from the main file.
TEST_F(CLogTest, UserFileIsMergedOverTheMainFile)
{
    mFolder.WriteFile("loguser.conf", "LogInRelease 1\nusb debug\n");
    CLog& log = InitWith("usb error\ngui info\n");
    EXPECT_TRUE(log.IsEnabled("usb", ELogLevel::debug));
    EXPECT_FALSE(log.IsEnabled("gui", ELogLevel::debug));
    EXPECT_TRUE(log.IsEnabled("gui", ELogLevel::info));
}

TEST_F(CLogTest, MissingConfigurationIsReportedAndOutputsAreStillSetUp)
{
    CLog& log = *CLog::GetInstance();
    const std::string missing = mFolder / "missing.conf";
    ::testing::internal::CaptureStdout();
    // Neither call yields an output file, so the filter stays closed, which the assertion level
    // shows below.
    log.InitLog(missing, "");
    log.InitLog("", "");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Conf file " + missing + " not found.\n#### Log conf file empty.\n");
    EXPECT_FALSE(log.IsEnabled("usb", ELogLevel::assertion));

    // The output file argument alone opens the log file, named with the start time.
    const std::string file = mFolder / "direct.log";
    ::testing::internal::CaptureStdout();
    log.InitLog(missing, file);
    const std::string output = ::testing::internal::GetCapturedStdout();
    const std::string prefix = "#### Logging to file " + file + "_";
    ASSERT_THAT(output, HasSubstr(prefix));
    // The prefix ends with the file name and an underscore. Going back by the name's length plus
    // one from the end of the prefix lands on the first character of the name, and the line break
    // marks its end.
    const std::size_t nameStart = output.find(prefix) + prefix.size() - file.size() - 1;
    const std::string logFile = output.substr(nameStart, output.find('\n', nameStart) - nameStart);
    EXPECT_TRUE(log.IsEnabled("direct", ELogLevel::warning));
    log.Log(ELogLevel::error, "direct", "into the file");
    log.Flush();
    EXPECT_THAT(ReadFile(logFile), HasSubstr("\u2502 into the file\n"));
}

// SIGKILL gives a process no chance to flush or run destructors, so the text can only be in the
// file if the warning was written out while it was being logged.
TEST_F(CLogTest, WarningIsInTheFileWhenTheProgramIsKilled)
{
    // LogRotate -1 keeps the plain name, so the parent knows which file to read.
    const std::string config =
        mFolder.WriteFile("log.conf", "OutputFile ${CONF_DIR}/killed.log\nLogRotate -1\n");
    // The child sends one byte through this pipe once its warning has been logged, so the parent
    // does not kill it too early.
    int logged[2];
    ASSERT_EQ(pipe(logged), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(logged[0]);
        CLog& log = *CLog::GetInstance();
        log.InitLog(config, "");
        log.Log(ELogLevel::warning, "crash", "written before the kill");
        const char done = '1';
        (void)!write(logged[1], &done, 1);
        // The child must not return into the test runner, so it waits here for the kill.
        for (;;)
            pause();
    }
    // With the parent's own write end closed, the read below ends with 0 if the child dies early
    // instead of blocking for good.
    close(logged[1]);
    char done = 0;
    EXPECT_EQ(read(logged[0], &done, 1), 1);
    close(logged[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Reaps the child, so the file is read only after the process is gone, and gives the status
    // that proves it died from a signal.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_THAT(ReadFile(mFolder / "killed.log"), HasSubstr("written before the kill"));
}

// Each pass stands for a new program run. With a count of 3 the fourth run returns to "app_0.log",
// and its file must hold "run 3" but no longer "run 0".
TEST_F(CLogTest, RotationCyclesOverRunsAndTruncates)
{
    const std::string config = "OutputFile ${CONF_DIR}/logs/app.log\nLogRotate 3\n"
                               "LogOutputColors 0\nrotation info\n";
    const std::vector<std::string> expected = {"app_0.log", "app_1.log", "app_2.log", "app_0.log"};
    for (std::size_t run = 0; run < expected.size(); ++run) {
        // A new instance makes the index come from the counter file on disk and not from anything
        // kept in memory.
        CLog::DestroyInstance();
        CLog& log = InitWith(config);
        EXPECT_EQ(mInitOutput, "#### Logging to file " + (mFolder / "logs/") + expected[run] + "\n");
        log.Log(ELogLevel::info, "rotation", "run ", run);
        log.Flush();
        // For the first three runs the unsigned subtraction wraps to a huge number that is in no
        // file, so the second condition only bites at run 3, where it looks for "run 0".
        EXPECT_THAT(ReadFile(mFolder / ("logs/" + expected[run])),
                    AllOf(HasSubstr("run " + std::to_string(run) + "\n"),
                          Not(HasSubstr("run " + std::to_string(run - 3) + "\n"))));
        // Character 4 of "app_1.log" is the index digit, which the counter file must hold with
        // nothing after it.
        EXPECT_EQ(ReadFile(mFolder / "logs/app_N.log"), expected[run].substr(4, 1));
    }
}

// The expected file name is relative to the test's folder; the expected counter is the full
// content of the counter file after the call.
struct RotationNameCase {
    const char* outputFile;
    int rotateCount;
    const char* counterContent;  // nullptr: no counter file yet
    const char* expectedFile;
    const char* expectedCounter;
};

class RotationNames : public CLogTest, public ::testing::WithParamInterface<RotationNameCase> {};

TEST_P(RotationNames, FollowTheCounterFile)
{
    const RotationNameCase& c = GetParam();
    const std::string base = mFolder.Path().string() + "/";
    const std::string output = base + c.outputFile;
    // Works out the counter's name apart from the code under test: "_N" goes before the extension,
    // or at the end if the last dot belongs to a folder, as in "logs.d/app".
    const std::size_t dot = output.rfind('.');
    const bool hasExtension = dot != std::string::npos && output.find('/', dot) == std::string::npos;
    const std::string counterFile = hasExtension ? output.substr(0, dot) + "_N" + output.substr(dot)
                                                 : output + "_N";
    // WriteFile takes a path relative to the test's folder, hence the cut prefix. Removing the
    // file otherwise ensures that the case really starts without a counter.
    if (c.counterContent != nullptr)
        mFolder.WriteFile(counterFile.substr(base.size()), c.counterContent);
    else
        std::filesystem::remove(counterFile);
    EXPECT_EQ(CLog::RotatingFileName(output, c.rotateCount), base + c.expectedFile);
    EXPECT_EQ(ReadFile(counterFile), c.expectedCounter);
}

// With a count of 2, a counter of 1 wraps to (1 + 1) % 2 = 0. A trailing line break is accepted,
// so "1\n" with 3 gives 2, while "garbage" and "-7" start again at 0. The first "logs.d/app" case
// has no counter, so the call also has to create the folder.
INSTANTIATE_TEST_SUITE_P(Counters, RotationNames,
                         ::testing::Values(RotationNameCase{"app.log", 2, nullptr, "app_0.log", "0"},
                                           RotationNameCase{"app.log", 2, "0", "app_1.log", "1"},
                                           RotationNameCase{"app.log", 2, "1", "app_0.log", "0"},
                                           RotationNameCase{"logs.d/app", 2, nullptr, "logs.d/app_0", "0"},
                                           RotationNameCase{"logs.d/app", 3, "1\n", "logs.d/app_2", "2"},
                                           RotationNameCase{"app.log", 3, "garbage", "app_0.log", "0"},
                                           RotationNameCase{"app.log", 3, "-7", "app_0.log", "0"}));

TEST_F(CLogTest, FileNameVariants)
{
    const std::string extended = mFolder / "ext.log";
    const std::string plain = mFolder / "plain.log";
    const std::string daily = mFolder / "daily.log";

    // With no LogRotate line the start time is appended. It begins with the year, so checking for
    // "_20" avoids depending on the exact time.
    InitWith("OutputFile " + extended + "\n");
    EXPECT_THAT(mInitOutput, HasSubstr("#### Logging to file " + extended + "_20"));

    InitWith("OutputFile " + plain + "\nLogRotate -1\n");
    EXPECT_EQ(mInitOutput, "#### Logging to file " + plain + "\n");

    // Rotation numbering also applies to the daily sink, hence "daily_0.log". The minute is padded
    // to two digits, so 5 prints as "05".
    InitWith("OutputFile " + daily + "\nLogRotate 2\nDailyFileSink 1\nDailyRotationMinute 5\n");
    EXPECT_EQ(mInitOutput,
              "#### Logging to daily rotating file " + (mFolder / "daily_0.log") + " (rotates at 0:05)\n");
}

TEST(StartTimeText, HasTheYearFirstAndNoBlanksOrColons)
{
    {
        // The conversion uses local time, so the zone is fixed to UTC and tzset makes the C
        // library read it. The call after the inner scope makes it read the restored environment
        // again.
        Testing::ScopedEnvironment utc;
        utc.Set("TZ", "UTC");
        ::tzset();
        // 2026-12-16 07:34:16 UTC and 2026-12-06 07:34:16 UTC, in 100-ns ticks.
        EXPECT_EQ(CLog::StartTimeText(17974064560000000), "2026_Dec_16_07-34-16");
        // A one-digit day is padded with a blank, so two underscores stand before the 6.
        EXPECT_EQ(CLog::StartTimeText(17965424560000000), "2026_Dec__6_07-34-16");
    }
    ::tzset();
}

// The result is compared only when no exception is expected.
struct ExceptCase {
    const char* category;
    bool throws;
    bool result;
};

class ExceptLevel : public CLogTest, public ::testing::WithParamInterface<ExceptCase> {};

TEST_P(ExceptLevel, ThrowsOnlyWhenExceptPasses)
{
    const ExceptCase& c = GetParam();
    // The except level passes for thresholds at or below it: "strict", "loose" and, through the
    // warning default, any unlisted category. "quiet" is set above it.
    CLog& log = InitWith("LogInRelease 1\nstrict except\nloose error\nquiet assert\n");
    if (c.throws) {
        try {
            log.HandleExceptLevel(c.category, "x == 1");
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& error) {
            // The exception's text is the condition alone, with no category or location added.
            EXPECT_STREQ(error.what(), "x == 1");
        }
    } else {
        EXPECT_EQ(log.HandleExceptLevel(c.category, "x == 1"), c.result);
    }
}

// "quiet" returns true although its threshold holds the except level back, which sets it apart
// from the closed filter in the next test, where the result is false.
INSTANTIATE_TEST_SUITE_P(Categories, ExceptLevel,
                         ::testing::Values(ExceptCase{"strict", true, false},
                                           ExceptCase{"loose", true, false},
                                           ExceptCase{"unlisted", true, false},
                                           ExceptCase{"quiet", false, true}));

// InitLog is not called here, so the filter lets nothing through; the call must then return false
// without throwing.
TEST_F(CLogTest, ExceptLevelOnAClosedFilterNeitherThrowsNorAsserts)
{
    EXPECT_FALSE(CLog::GetInstance()->HandleExceptLevel("strict", "x == 1"));
}

TEST_F(CLogTest, AssertionLogsThenThrowsWhereConfigured)
{
    CLog& log = InitWith("LogInRelease 1\nassert_strict error\nassert_quiet assert\n");
    RecordingOutput output;
    log.SetCustomOutput(&output);
    // The first failure must be logged before it throws, since its line is checked below. The same
    // failure in "assert_quiet" neither throws nor leaves a line.
    EXPECT_THROW(VELMARA_ASSERT("assert_strict", 1 + 1 == 3, "explained"), std::logic_error);
    EXPECT_NO_THROW(VELMARA_ASSERT("assert_quiet", 1 + 1 == 3));
    // A failed check logs but does not throw, and the assertion after it holds and leaves no
    // trace. Together with the first failure that makes two lines.
    VELMARA_CHECK("assert_strict", 2 < 1);
    VELMARA_ASSERT("assert_strict", 1 + 1 == 2);
    const std::vector<std::string> lines = output.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr("assert_strict"));
    EXPECT_THAT(lines[0], HasSubstr("\u2502 assert fail  => 1 + 1 == 3\nat file : CLog_test.cpp:"));
    EXPECT_THAT(lines[0], EndsWith("\nexplained\n"));
    EXPECT_THAT(lines[1], HasSubstr("\u2502 Condition failed  => 2 < 1\nin file : CLog_test.cpp:"));
    log.SetCustomOutput(nullptr);
}

TEST_F(CLogTest, LocatedMessageStartsWithFileLineAndFunction)
{
    CLog& log = InitWith("LogInRelease 1\nLogOutputColors 0\n");
    RecordingOutput output;
    log.SetCustomOutput(&output);
    // The expected number is that of the very next line, so nothing may be put between this one
    // and the logging macro.
    const int line = __LINE__ + 1;
    LOG_LOCATED(ELogLevel::error, "located", "value ", 42);
    // The category is unlisted and therefore starts at warning, so this message is dropped and one
    // line remains.
    LOG_DEBUG("located", "filtered out");
    log.SetCustomOutput(nullptr);
    ASSERT_EQ(output.Lines().size(), 1u);
    EXPECT_THAT(output.Lines()[0],
                EndsWith("\u2502 CLog_test.cpp:" + std::to_string(line) + " [TestBody] value 42\n"));
}

TEST_F(CLogTest, RemovingAnOutputLeavesOneThatReplacedIt)
{
    CLog& log = InitWith("LogInRelease 1\nLogOutputColors 0\n");
    RecordingOutput first;
    RecordingOutput second;
    log.SetCustomOutput(&first);
    log.SetCustomOutput(&second);
    // The second output has already replaced the first, so removing the first must leave the
    // second in place. An owner that cleans up late cannot take away its successor's output.
    log.RemoveCustomOutput(&first);
    LOG_ERROR("replaced", "still shown");
    log.RemoveCustomOutput(&second);
    LOG_ERROR("replaced", "not shown");
    EXPECT_TRUE(first.Lines().empty());
    ASSERT_EQ(second.Lines().size(), 1u);
    EXPECT_THAT(second.Lines()[0], HasSubstr("still shown"));
}

// The count is the number of characters in the separator set, passed along with the pointer.
struct AfterLastOfCase {
    const char* text;
    const char* separators;
    std::size_t count;
    const char* expected;
};

class AfterLastOfCases : public ::testing::TestWithParam<AfterLastOfCase> {};

TEST_P(AfterLastOfCases, ReturnsTheTail)
{
    const AfterLastOfCase& c = GetParam();
    EXPECT_STREQ(AfterLastOf(c.text, c.separators, c.count), c.expected);
}

// Both separators count, and the last of either kind decides. Text without one comes back whole,
// and text ending in one gives an empty tail, not a null pointer.
INSTANTIATE_TEST_SUITE_P(Texts, AfterLastOfCases,
                         ::testing::Values(AfterLastOfCase{"a/b\\c/d.cpp", "/\\", 2, "d.cpp"},
                                           AfterLastOfCase{"a\\b/c\\d.cpp", "/\\", 2, "d.cpp"},
                                           AfterLastOfCase{"plain", "/\\", 2, "plain"},
                                           AfterLastOfCase{"dir/", "/\\", 2, ""},
                                           AfterLastOfCase{"Ns::Cls::Run", ":", 1, "Run"},
                                           AfterLastOfCase{"a/b", "/\\", 1, "b"}));

TEST_F(CLogTest, CategoryLevelChangesAtRunTime)
{
    CLog& log = InitWith("LogInRelease 1\nruntime error\n");
    RecordingOutput output;
    log.SetCustomOutput(&output);
    // The threshold is still error here, so this message must not be among the two recorded.
    LOG_INFO("runtime", "dropped");
    // The first call changes a listed category and the second adds a new one; both take effect
    // without another InitLog.
    log.SetCategoryLevel("runtime", ELogLevel::info);
    log.SetCategoryLevel("added", ELogLevel::debug);
    EXPECT_TRUE(log.IsEnabled("runtime", ELogLevel::info));
    EXPECT_FALSE(log.IsEnabled("runtime", ELogLevel::debug));
    EXPECT_TRUE(log.IsEnabled("added", ELogLevel::debug));
    LOG_INFO("runtime", "kept");
    LOG_DEBUG("added", "also kept");
    log.SetCustomOutput(nullptr);
    ASSERT_EQ(output.Lines().size(), 2u);
    EXPECT_THAT(output.Lines()[0], EndsWith("kept\n"));
    EXPECT_THAT(output.Lines()[1], EndsWith("also kept\n"));
}

TEST_F(CLogTest, FreeFunctionsLogAtTheirLevels)
{
    CLog& log = InitWith("LogInRelease 1\nCsvFormat 1\nfree debug\n");
    RecordingOutput output;
    log.SetCustomOutput(&output);
    Velmara::LogInfo("free", "i");
    Velmara::LogNotice("free", "n");
    Velmara::LogWarning("free", "w");
    Velmara::LogError("free", "e");
    log.SetCustomOutput(nullptr);
    std::vector<std::string> tails;
    // The text before the category varies from line to line, so each line is cut after ",free,",
    // which is 6 characters long, leaving the level and the quoted message.
    for (const std::string& line : output.Lines())
        tails.push_back(line.substr(line.find(",free,") + 6));
    // A notice is written with the level name "info".
    EXPECT_THAT(tails, ElementsAre("info,\"i\"\n", "info,\"n\"\n", "warning,\"w\"\n", "error,\"e\"\n"));
}

// Follows outputs being installed, replaced and removed while a log file stays open. The file must
// receive the messages whichever custom output is set.
TEST_F(CLogTest, CustomOutputInstallAndRemove)
{
    const std::string file = mFolder / "custom.log";
    CLog& log = InitWith("OutputFile " + file + "\nLogRotate -1\nLogOutputColors 0\n");
    // Uses the category once before any output is installed, so that the next message to it shows
    // whether a logger already in use picks up a new output.
    LOG_WARNING("custom_early", "before any output");
    const auto sinksBefore = SpdlogWrapper::GetBackend().State()->sinks;

    RecordingOutput first;
    RecordingOutput second;
    log.SetCustomOutput(&first);
    LOG_WARNING("custom_early", "to first, from a logger made before");
    LOG_WARNING("custom_new", "to first, from a new logger");
    // Replacing needs no removal first: from here on the first output gets nothing more, and its
    // count stays at two.
    log.SetCustomOutput(&second);
    LOG_WARNING("custom_new", "to second");
    log.SetCustomOutput(nullptr);
    LOG_WARNING("custom_new", "to nobody");
    log.Flush();

    // After the removal the backend must hold the very same sinks as before, with no leftover
    // entry and no reopened file.
    EXPECT_EQ(SpdlogWrapper::GetBackend().State()->sinks, sinksBefore);
    ASSERT_EQ(first.Lines().size(), 2u);
    EXPECT_THAT(first.Lines()[0], EndsWith("\u2502 to first, from a logger made before\n"));
    EXPECT_THAT(first.Lines()[1], EndsWith("\u2502 to first, from a new logger\n"));
    ASSERT_EQ(second.Lines().size(), 1u);
    EXPECT_THAT(second.Lines()[0], EndsWith("\u2502 to second\n"));
    const std::string content = ReadFile(file);
    for (const char* text : {"before any output", "from a logger made before", "to second", "to nobody"})
        EXPECT_THAT(content, HasSubstr(text));
}

// An output that must never be called once its removal has returned.
class GuardedOutput : public CLog::Output {
public:
    void output(const std::string&) override
    {
        // Only notes the late call, because this may run on another thread; the test checks the
        // flag on its own thread at the end.
        if (removed.load())
            calledAfterRemoval.store(true);
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++calls;
        }
        called.notify_all();
    }

    // The two flags are atomic because they are used without the lock. The call count is guarded
    // by the mutex, as the condition variable's wait needs.
    std::atomic<bool> removed{false};
    std::atomic<bool> calledAfterRemoval{false};
    std::mutex mutex;
    std::condition_variable called;
    int calls = 0;
};

// Removes an output while another thread is logging to it without pause. Once SetCustomOutput has
// returned, no call may reach the old output, since its owner is then free to destroy it.
TEST_F(CLogTest, RemovedOutputIsNeverCalledFromOtherThreads)
{
    CLog& log = InitWith("LogInRelease 1\nremoval info\n");
    GuardedOutput output;
    log.SetCustomOutput(&output);
    ::testing::internal::CaptureStdout();  // the console output of the writer
    std::atomic<int> afterRemoval{0};
    std::jthread writer([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            LOG_INFO("removal", "line");
            // Counts only messages logged after the removal was marked, which shows that the
            // writer kept going.
            if (output.removed.load())
                ++afterRemoval;
        }
    });
    {
        std::unique_lock<std::mutex> lock(output.mutex);
        // Waiting for 50 calls ensures that the writer is in full swing when the output is
        // removed.
        output.called.wait(lock, [&] { return output.calls >= 50; });
    }
    log.SetCustomOutput(nullptr);
    // Set only after the removal has returned, so a call that was still running during the removal
    // is not counted as late.
    output.removed.store(true);
    // Gives a late call 200 further messages in which to show itself before the writer is stopped.
    while (afterRemoval.load() < 200)
        std::this_thread::yield();
    writer.request_stop();
    writer.join();
    (void)::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(output.calledAfterRemoval.load());
}

// With AsyncLogging a message is queued and written by a worker thread, so returning from the
// macro does not mean that the output has been called.
TEST_F(CLogTest, AsynchronousLoggingReachesTheOutputsThroughTheWorker)
{
    CLog& log = InitWith("LogInRelease 1\nAsyncLogging 1\nasync_category info\n");
    GuardedOutput output;
    log.SetCustomOutput(&output);
    ::testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i)
        LOG_INFO("async_category", "queued ", i);
    {
        std::unique_lock<std::mutex> lock(output.mutex);
        // Waits until the worker has delivered all three messages, and so blocks until they arrive
        // instead of guessing a delay.
        output.called.wait(lock, [&] { return output.calls == 3; });
    }
    (void)::testing::internal::GetCapturedStdout();
    log.SetCustomOutput(nullptr);
    output.removed.store(true);
    // This message is queued after the removal and must not reach the old output; the flush pushes
    // it on before the flag is checked.
    LOG_INFO("async_category", "after removal");
    log.Flush();
    InitWith("LogInRelease 1\n");  // back to synchronous loggers for the tests that follow
    EXPECT_FALSE(output.calledAfterRemoval.load());
}

}  // namespace
}  // namespace Velmara
