// The program started on a damaged preferences file: the file's bytes are kept in a copy beside
// it, the window tells the user once where the copy is, and the program goes on from defaults.

#include "basictools/testing/TestEnvironment.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Controller/preferences/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

struct DamagedFile {
    const char* name;
    std::string bytes;
};

void PrintTo(const DamagedFile& file, std::ostream* out)
{
    *out << file.name;
}

// Built by doubling: every test process of the program builds the table at its start.
std::string Nested(std::size_t depth)
{
    std::string opened = "<a>";
    while (opened.size() < 3 * depth)
        opened += opened;
    opened.resize(3 * depth);
    return "<rootnode>" + opened;
}

const std::string kWhole = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rootnode><param name=\"Skin\" "
                           "value=\"Dark\"/><param name=\"Layout\" value=\"wide\"/></rootnode>\n";

const DamagedFile kDamagedFiles[] = {
    {"Truncated", kWhole.substr(0, kWhole.size() - 40)},
    {"Empty", ""},
    {"Binary", std::string("\x00\xFF\x89PNG\r\n\x1A\n\x00\x01<rootnode", 21)},
    {"AMillionLevelsDeep", Nested(1'000'000)},
};

class DamagedPreferences : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedPreferences, AreKeptAsideTheUserIsToldOnceAndTheProgramStartsFromDefaults)
{
    Testing::ApplicationHarness harness("TS2", "TS2SIM0001");
    const std::filesystem::path folder = harness.Temp().Path() / "config/Velmara/TessaroCenter/tmp";
    std::filesystem::create_directories(folder);
    harness.Temp().WriteFile("config/Velmara/TessaroCenter/tmp/ts.pref.xml", GetParam().bytes);

    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    harness.Stop();

    std::vector<std::string> told;
    for (std::size_t n = 0; n < harness.Prompts().messages.size(); ++n)
        if (harness.Prompts().messages[n] == "Preferences reset")
            told.push_back(harness.Prompts().texts[n]);
    ASSERT_EQ(told.size(), 1u);
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("ts.pref.xml.corrupt-"))
            copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(told[0].find(copies[0].string()), std::string::npos) << told[0];
    EXPECT_EQ(Velmara::Testing::ReadFile(copies[0]), GetParam().bytes);

    Preferences stored("tmp/ts.pref.xml", folder.parent_path().string());
    ASSERT_TRUE(stored.Load());
    // Only what the program writes by itself: the unit and the tutorial runner's flags of the
    // welcome it offered on this start from defaults.
    for (const PreferenceEntry& entry : stored.GetEntries())
        EXPECT_TRUE(entry.name == "LastConnectedDevice" || entry.name == "StartTutoOnLaunch" ||
                    entry.name == "StartNewsTuto")
            << entry.name;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPreferences, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmara::Tessaro
