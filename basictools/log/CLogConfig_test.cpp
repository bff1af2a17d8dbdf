/*
 * Checks the path from configuration text to settings by writing small files into temporary
 * folders and reading them through the public functions. Parameterised suites hold one row per
 * input, covering the line form, path variables, a full file in both forms and the choice of
 * reader. Single tests cover printed messages, broken or absent files, the lookup of the user file
 * and the merge. Expected paths are built from the temporary folders, so the results don't depend
 * on the real home folder.
 */
#include "basictools/log/CLogConfig.h"

#include "basictools/testing/LogTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::CLogConfig {
namespace {

using ::testing::HasSubstr;
using ::testing::Pair;
using Testing::TempFolder;
using ::testing::UnorderedElementsAre;

using Categories = std::map<std::string, ELogLevel, std::less<>>;

// HOME points at a temporary folder that holds a Desktop folder.
class LineFormConfig : public Testing::LogFixture {
protected:
    // Only a Desktop folder is added to the home folder. The DownloadsFallsBackToHome case expects
    // the home folder itself for downloads, so adding a Downloads folder here could change its
    // result.
    void SetUp() override
    {
        LogFixture::SetUp();
        std::filesystem::create_directory(mHome.Path() / "Desktop");
    }

    std::string Desktop() const { return mHome / "Desktop"; }

    // Goes through ReadConfig, so the extension in the name decides which reader parses the
    // content. The default name selects the line form.
    Settings Read(const std::string& content, const std::string& name = "log.conf")
    {
        return ReadConfig(mFolder.WriteFile(name, content));
    }
};

// "log.txt" has no folder part, which is what sends it to the Desktop. No LogRotate line is
// present, so the extended file name keeps its default of true.
TEST_F(LineFormConfig, BareOutputFileGoesToTheDesktop)
{
    const Settings settings = Read("OutputFile log.txt\nusb debug\ngui warning\n");
    EXPECT_EQ(settings.outputFile, Desktop() + "/log.txt");
    EXPECT_TRUE(settings.extendedFileName);
    EXPECT_THAT(settings.categories,
                UnorderedElementsAre(Pair("usb", ELogLevel::debug), Pair("gui", ELogLevel::warning)));
}

// One line-form text and the values expected from it. Settings without a field here, such as the
// output file, are not compared by this suite.
struct LineCase {
    // Used as the suffix of the generated test name, so it must be unique within the suite and
    // made of letters and digits.
    const char* name;
    const char* content;
    int rotateCount;
    bool extendedFileName;
    int hour;
    int minute;
    Categories categories;
};

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class LineFormCases : public LineFormConfig, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineFormCases, ReadAsExpected)
{
    const LineCase& c = GetParam();
    const Settings settings = Read(c.content);
    EXPECT_EQ(settings.rotateCount, c.rotateCount);
    EXPECT_EQ(settings.extendedFileName, c.extendedFileName);
    EXPECT_EQ(settings.dailyRotationHour, c.hour);
    EXPECT_EQ(settings.dailyRotationMinute, c.minute);
    EXPECT_EQ(settings.categories, c.categories);
}

// A LogRotate above zero turns the extended file name off whichever line comes first, so both
// orders expect 3 and false. Numbers are read up to the first character that doesn't fit: "+2abc"
// gives 2 and "7.9" gives 7. Text without a number, 99999999999, hour 24 and minute -1 all give 0.
// Category names keep their case, so usb and USB are two entries. DebugAllFlag works from its own
// line onwards: gui, read before it, stays at error, while usb and except become debug.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineFormCases,
    ::testing::Values(
        LineCase{"RotateAfterExtended", "ExtendedFilename 1\nLogRotate 3\n", 3, false, 0, 0, {}},
        LineCase{"ExtendedAfterRotateIgnored", "LogRotate 3\nExtendedFilename 1\n", 3, false, 0, 0, {}},
        LineCase{"ExtendedOff", "ExtendedFilename 0\n", 0, false, 0, 0, {}},
        LineCase{"NumbersLikeStoi", "LogRotate  +2abc\nDailyRotationHour 7.9\n", 2, false, 7, 0, {}},
        LineCase{
            "BadNumbers", "LogRotate abc\nDailyRotationHour 24\nDailyRotationMinute -1\n", 0, true, 0, 0, {}},
        LineCase{"NumberOutOfRange", "LogRotate 99999999999\n", 0, true, 0, 0, {}},
        LineCase{
            "ThreeTokensIgnored", "OutputFile /a b.log\n  # usb debug\nusb debug extra\n", 0, true, 0, 0, {}},
        LineCase{"LevelNamesIgnoreCase",
                 "usb DEBUG\nUSB debug\n",
                 0,
                 true,
                 0,
                 0,
                 {{"usb", ELogLevel::debug}, {"USB", ELogLevel::debug}}},
        LineCase{"UnknownLevelIsError", "usb verbose\n", 0, true, 0, 0, {{"usb", ELogLevel::error}}},
        LineCase{"DebugAllAppliesToLaterCategories",
                 "gui error\nDebugAllFlag 1\nusb error\nexcept assert\n",
                 0,
                 true,
                 0,
                 0,
                 {{"gui", ELogLevel::error}, {"usb", ELogLevel::debug}, {"except", ELogLevel::debug}}},
        LineCase{"AllLevelNames",
                 "a debug\nb info\nc notice\nd warning\ne error\nf except\ng assert\n",
                 0,
                 true,
                 0,
                 0,
                 {{"a", ELogLevel::debug},
                  {"b", ELogLevel::info},
                  {"c", ELogLevel::notice},
                  {"d", ELogLevel::warning},
                  {"e", ELogLevel::error},
                  {"f", ELogLevel::except},
                  {"g", ELogLevel::assertion}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineFormConfig, UnknownLevelIsReported)
{
    ::testing::internal::CaptureStdout();
    // Capturing has to start before this call, because the message goes to standard output while
    // the name is being parsed.
    EXPECT_EQ(ParseLevel("verbose"), ELogLevel::error);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Log level verbose not existing.\n");
}

// A missing file must not throw. The check of outputColors, whose default is true, tells real
// defaults from a record that was merely zeroed.
TEST_F(LineFormConfig, MissingFileGivesDefaults)
{
    const Settings settings = ReadConfig(mFolder / "absent.conf");
    EXPECT_TRUE(settings.categories.empty());
    EXPECT_TRUE(settings.outputFile.empty());
    EXPECT_TRUE(settings.outputColors);
}

// Calls the reader directly because ReadConfig passes false for verbose. The whole output is
// compared, so the order of the lines and the padding after the category name matter too. The last
// line has three tokens, which makes it a reported line and not a category.
TEST_F(LineFormConfig, VerboseReadPrintsTheRecognisedSettings)
{
    const std::string path = mFolder.WriteFile("v.conf", "LogRotate 2\nusb debug\nbad line here\n");
    ::testing::internal::CaptureStdout();
    (void)CreateReader(path)->Read(path, true);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "## LogRotate : 2\n"
              "## Category : usb          level : debug\n"
              "## WARNING : this line is ignored as not well-formed bad line here\n");
}

// An output file value and the path it should become. An empty homeRelative means the home folder
// itself, which differs from nullptr.
struct VariableCase {
    const char* name;
    const char* outputFile;
    const char* homeRelative;  // expected, below the home folder; nullptr: left unchanged
};

class PathVariables : public LineFormConfig, public ::testing::WithParamInterface<VariableCase> {};

// The configuration is written below the home folder, so ${CONF_DIR} can also be given relative to
// it: "/conf/logs/app.log" stands for the file's own folder plus "/logs/app.log".
TEST_P(PathVariables, AreExpandedInTheOutputFile)
{
    const VariableCase& c = GetParam();
    const std::string config =
        mHome.WriteFile("conf/log.conf", std::string("OutputFile ") + c.outputFile + "\n");
    // For nullptr the raw text is expected back, with the variable still in it.
    const std::string expected = c.homeRelative ? mHome.Path().string() + c.homeRelative : c.outputFile;
    EXPECT_EQ(ReadConfig(config).outputFile, expected);
}

// OnlyTheFirst shows that expansion is not repeated: the second ${USER_DIR} stays in the file
// name. VariableAlone expects the bare home path, without a trailing slash. An unknown name and a
// missing closing brace both leave the value as written.
INSTANTIATE_TEST_SUITE_P(
    Variables, PathVariables,
    ::testing::Values(VariableCase{"Conf", "${CONF_DIR}/logs/app.log", "/conf/logs/app.log"},
                      VariableCase{"Desktop", "${DESKTOP_DIR}/a.log", "/Desktop/a.log"},
                      VariableCase{"DownloadsFallsBackToHome", "${DOWNLOADS_DIR}/a.log", "/a.log"},
                      VariableCase{"User", "${USER_DIR}/x/a.log", "/x/a.log"},
                      VariableCase{"OnlyTheFirst", "${USER_DIR}/${USER_DIR}.log", "/${USER_DIR}.log"},
                      VariableCase{"VariableAlone", "${USER_DIR}", ""},
                      VariableCase{"UserData", "${USER_DATA_DIR}/logs/a.log",
                                   "/.local/share/Velmara/TessaroCenter/logs/a.log"},
                      VariableCase{"Unknown", "${NOPE}/a.log", nullptr},
                      VariableCase{"Unclosed", "${CONF_DIR/a.log", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// With XDG_DATA_HOME set, the user data folder lies below that folder, whereas the UserData case
// above expects it below .local/share in the home folder.
TEST_F(LineFormConfig, ShippedConfigurationLogsInTheUserDataFolder)
{
    Testing::ScopedEnvironment environment;
    // Has to be set before ReadConfig, which resolves the output path while reading.
    environment.Set("XDG_DATA_HOME", mHome / "data");
    EXPECT_EQ(ReadConfig(std::string(TESSARO_TEST_RESOURCES_DIR) + "/log.conf").outputFile,
              mHome / "data/Velmara/TessaroCenter/logs/TessaroCenter.log");
}

// Calls the function itself because its result is not visible through ReadConfig, where an unknown
// variable shows only as unchanged text. Only the placeholder is replaced: "/etc" plus the
// remaining "/a.log" gives "/etc/a.log".
TEST(ExpandPathVariables, ReportsUnknownVariables)
{
    std::string text = "${NOPE}/a.log";
    EXPECT_FALSE(ExpandPathVariables(text, "/etc"));
    EXPECT_EQ(text, "${NOPE}/a.log");
    text = "${CONF_DIR}/a.log";
    EXPECT_TRUE(ExpandPathVariables(text, "/etc"));
    EXPECT_EQ(text, "/etc/a.log");
}

// Adds nothing to the fixture; it gives the TOML tests a suite name of their own.
class TomlConfig : public LineFormConfig {};

// Every option and category of a file in one form, as read.
struct FormCase {
    const char* name;
    // Its extension selects the reader, so it must fit the form of the content.
    const char* fileName;
    const char* content;
    const char* outputBelowFolder;  // the output file, below the configuration's folder
    std::int32_t rotateCount;
    bool extendedFileName;
    bool logInRelease;
    bool outputColors;
    bool csvFormat;
    bool debugAll;
    bool asyncLogging;
    bool dailyFile;
    std::int32_t hour;
    std::int32_t minute;
    Categories categories;
};

class ConfigForms : public LineFormConfig, public ::testing::WithParamInterface<FormCase> {};

// Compares every field of the settings, so an option that is read into the wrong field shows up
// here. A new setting needs a field in FormCase and a check in this body.
TEST_P(ConfigForms, ReadOptionsAndCategories)
{
    const FormCase& c = GetParam();
    const Settings settings = Read(c.content, c.fileName);
    // Read writes the file into mFolder, so that is the folder ${CONF_DIR} stands for in both
    // rows.
    EXPECT_EQ(settings.outputFile, mFolder / c.outputBelowFolder);
    EXPECT_EQ(settings.rotateCount, c.rotateCount);
    EXPECT_EQ(settings.extendedFileName, c.extendedFileName);
    EXPECT_EQ(settings.logInRelease, c.logInRelease);
    EXPECT_EQ(settings.outputColors, c.outputColors);
    EXPECT_EQ(settings.csvFormat, c.csvFormat);
    EXPECT_EQ(settings.debugAll, c.debugAll);
    EXPECT_EQ(settings.asyncLogging, c.asyncLogging);
    EXPECT_EQ(settings.dailyFile, c.dailyFile);
    EXPECT_EQ(settings.dailyRotationHour, c.hour);
    EXPECT_EQ(settings.dailyRotationMinute, c.minute);
    EXPECT_EQ(settings.categories, c.categories);
}

// In the line form, blank lines and comments are skipped, a carriage return doesn't end up in the
// path, a tab separates tokens and "PERF_Anything 1" creates no category. The first entry for a
// category wins, so usb stays at debug despite the later error. In the TOML form, 2.0 counts as 2
// and the integers 1 and 0 work as booleans. The output path may contain a space. Rotation again
// overrides extended_filename = true, and minute 60 is past the limit and becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, ConfigForms,
    ::testing::Values(FormCase{.name = "Lines",
                               .fileName = "log.conf",
                               .content = "# comment\n"
                                          "// another comment\n"
                                          "\t  \r\n"
                                          "OutputFile ${CONF_DIR}/logs/app.log\r\n"
                                          "LogInRelease 1\n"
                                          "LogOutputColors 0\n"
                                          "CsvFormat 1\n"
                                          "AsyncLogging 1\n"
                                          "DailyFileSink 1\n"
                                          "DailyRotationHour 5\n"
                                          "DailyRotationMinute 30\n"
                                          "PERF_Anything 1\n"
                                          "usb debug\n"
                                          "gui\twarning\n"
                                          "usb error\n",
                               .outputBelowFolder = "logs/app.log",
                               .rotateCount = 0,
                               .extendedFileName = true,
                               .logInRelease = true,
                               .outputColors = false,
                               .csvFormat = true,
                               .debugAll = false,
                               .asyncLogging = true,
                               .dailyFile = true,
                               .hour = 5,
                               .minute = 30,
                               .categories = {{"usb", ELogLevel::debug}, {"gui", ELogLevel::warning}}},
                      FormCase{.name = "Toml",
                               .fileName = "log.toml",
                               .content = "[logging]\n"
                                          "output_file = \"${CONF_DIR}/my logs/app.log\"\n"
                                          "log_rotate = 2.0\n"
                                          "extended_filename = true\n"
                                          "log_in_release = 1\n"
                                          "log_output_colors = \"yes\"\n"
                                          "csv_format = true\n"
                                          "debug_all_flag = false\n"
                                          "async_logging = 0\n"
                                          "daily_file_sink = true\n"
                                          "daily_rotation_hour = 23\n"
                                          "daily_rotation_minute = 60\n"
                                          "[categories]\n"
                                          "usb = \"DEBUG\"\n"
                                          "gui = \"error\"\n",
                               .outputBelowFolder = "my logs/app.log",
                               .rotateCount = 2,
                               .extendedFileName = false,
                               .logInRelease = true,
                               .outputColors = true,
                               .csvFormat = true,
                               .debugAll = false,
                               .asyncLogging = false,
                               .dailyFile = true,
                               .hour = 23,
                               .minute = 0,
                               .categories = {{"usb", ELogLevel::debug}, {"gui", ELogLevel::error}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The upper-case extension must still select the TOML reader. A fraction such as 2.5 is no valid
// count and gives 0, whereas 2.0 is accepted in the table above.
TEST_F(TomlConfig, OddValueTypes)
{
    const Settings settings = Read("[logging]\n"
                                   "output_file = \"app.log\"\n"
                                   "log_rotate = 2.5\n"
                                   "extended_filename = \"no\"\n"
                                   "log_output_colors = 0\n"
                                   "debug_all_flag = 1\n"
                                   "[categories]\n"
                                   "usb = \"error\"\n",
                                   "log.TOML");
    EXPECT_EQ(settings.outputFile, Desktop() + "/app.log");
    EXPECT_EQ(settings.rotateCount, 0);
    // The rotation count is 0 here, so this false comes from the text "no" and not from rotation.
    EXPECT_FALSE(settings.extendedFileName);
    EXPECT_FALSE(settings.outputColors);
    EXPECT_TRUE(settings.debugAll);
    // The file asks for error, but debug_all_flag raises the category to debug. The extra
    // parentheses keep the macro from splitting the braces at a comma.
    EXPECT_EQ(settings.categories, (Categories{{"usb", ELogLevel::debug}}));
}

// The section header lacks its closing bracket. The valid csv_format line after it must not be
// applied either, since a file that fails to parse leaves all settings at their defaults.
TEST_F(TomlConfig, SyntaxErrorGivesDefaults)
{
    const std::string path = mFolder.WriteFile("broken.toml", "[logging\ncsv_format = true\n");
    ::testing::internal::CaptureStderr();
    const Settings settings = ReadConfig(path);
    // Only the start of the message and the path are fixed; the parser's own description follows
    // the colon and is not compared.
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                HasSubstr("Error parsing TOML file '" + path + "': "));
    EXPECT_FALSE(settings.csvFormat);
    EXPECT_TRUE(settings.categories.empty());
}

struct ReaderCase {
    const char* path;
    const char* reader;
};

// Needs no temporary folder, because CreateReader looks only at the text of the path and never
// opens the file.
class ReaderSelection : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderSelection, FollowsTheExtension)
{
    EXPECT_EQ(CreateReader(GetParam().path)->GetName(), GetParam().reader);
}

// Only an extension of the last path component counts, in either case. "/etc/.toml" is a hidden
// name without an extension, and the dots in "/etc.toml/log" and "C:\a.toml\log" belong to
// folders. The last of these also shows that a backslash separates folders on every platform.
INSTANTIATE_TEST_SUITE_P(
    Paths, ReaderSelection,
    ::testing::Values(ReaderCase{"/etc/log.conf", "Custom"}, ReaderCase{"/etc/log.CONF", "Custom"},
                      ReaderCase{"/etc/log.TOML", "TOML"}, ReaderCase{"log.toml", "TOML"},
                      ReaderCase{"/etc/.toml", "Custom"}, ReaderCase{"/etc.toml/log", "Custom"},
                      ReaderCase{"C:\\a.toml\\log", "Custom"}, ReaderCase{"/etc/log", "Custom"}));

// The user files are added from lowest to highest priority, so each new one has to take over from
// the one before. The main file is never created, since only its folder and extension are used.
TEST(UserConfig, IsFoundBesideTheMainFile)
{
    TempFolder folder;
    const std::string main = folder / "log.conf";
    EXPECT_EQ(FindUserConfig(""), "");
    EXPECT_EQ(FindUserConfig(main), "");
    const std::string toml = folder.WriteFile("loguser.toml", "");
    EXPECT_EQ(FindUserConfig(main), toml);
    const std::string conf = folder.WriteFile("loguser.conf", "");
    EXPECT_EQ(FindUserConfig(main), conf);
    const std::string cfg = folder.WriteFile("loguser.cfg", "");
    // The main file's own extension comes first, so loguser.cfg wins although the .conf and .toml
    // files exist as well.
    EXPECT_EQ(FindUserConfig(folder / "log.cfg"), cfg);
    // Without an extension there is no candidate of its own, so the search starts at .conf and
    // passes over loguser.cfg.
    EXPECT_EQ(FindUserConfig(folder / "log"), conf);
}

TEST(MergeSettings, UserMovesSettingsAwayFromDefaultsOnly)
{
    // The base leaves several defaults, so the test can tell whether a default in the user record
    // overwrites them.
    Settings base;
    base.categories = {{"usb", ELogLevel::debug}, {"gui", ELogLevel::error}};
    base.outputFile = "/base.log";
    base.rotateCount = 3;
    base.outputColors = false;
    base.dailyRotationMinute = 10;

    Settings user;
    user.categories = {{"gui", ELogLevel::info}, {"state", ELogLevel::notice}};
    // True is the default, so this must not switch the base's false back on.
    user.outputColors = true;
    user.extendedFileName = false;
    user.csvFormat = true;
    user.dailyRotationHour = 4;

    const Settings merged = MergeSettings(base, user);
    // gui is in both records and takes the user's level, while usb and state each come from one
    // side.
    EXPECT_EQ(
        merged.categories,
        (Categories{{"usb", ELogLevel::debug}, {"gui", ELogLevel::info}, {"state", ELogLevel::notice}}));
    EXPECT_EQ(merged.outputFile, "/base.log");
    EXPECT_EQ(merged.rotateCount, 3);
    EXPECT_FALSE(merged.outputColors);
    EXPECT_FALSE(merged.extendedFileName);
    EXPECT_TRUE(merged.csvFormat);
    EXPECT_FALSE(merged.logInRelease);
    // Hour and minute merge separately: 4 comes from the user and 10 from the base, giving 04:10.
    EXPECT_EQ(merged.dailyRotationHour, 4);
    EXPECT_EQ(merged.dailyRotationMinute, 10);

    // Covers the opposite direction, where the base holds defaults and the user's output file and
    // disabled colours must get through.
    Settings userFile;
    userFile.outputFile = "/user.log";
    userFile.outputColors = false;
    EXPECT_EQ(MergeSettings(Settings{}, userFile).outputFile, "/user.log");
    EXPECT_FALSE(MergeSettings(Settings{}, userFile).outputColors);
}

}  // namespace
}  // namespace Velmara::CLogConfig
