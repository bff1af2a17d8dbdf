// The program's shipped log configuration lets the preferences store's lines through: an entry
// of the old format converted as the start loads the file, and the saving of the file, are written
// into the log file. The start reads the file once.

#include "basictools/testing/TestEnvironment.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace Velmara::Tessaro {
namespace {

std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class PreferencesLog : public ::testing::Test {
protected:
    // The log file of a start and stop over a preferences file holding an entry of the old format.
    std::string LogOfAStart()
    {
        // The device inside the name, as files of the old format kept it.
        Testing::ApplicationHarness::StorePreference("__SERIAL1__Skin", "Dark");
        EXPECT_TRUE(harness.Start()) << harness.LogText();
        harness.Stop();
        return Velmara::Testing::ReadFile(harness.Temp().Path() /
                                          "data/Velmara/TessaroCenter/logs/TessaroCenter_0.log");
    }

    Testing::ApplicationHarness harness{"TS2", "TS2SIM0001"};
};

TEST_F(PreferencesLog, AnOldEntryConvertedAtTheStartAndTheSavingAreInTheLogFile)
{
    const std::string log = LogOfAStart();
    EXPECT_NE(log.find("Convert pref Skin to new format with device SERIAL1\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Saving Preferences\n"), std::string::npos) << log;
}

TEST_F(PreferencesLog, TheStartReadsTheFileOnce)
{
    const std::string log = LogOfAStart();
    EXPECT_EQ(CountOf(log, "Loading Preferences\n"), 1u) << log;
    EXPECT_EQ(CountOf(log, "Convert pref Skin to new format with device SERIAL1\n"), 1u) << log;
}

}  // namespace
}  // namespace Velmara::Tessaro
