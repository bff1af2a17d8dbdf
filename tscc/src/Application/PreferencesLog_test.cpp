// The program's shipped log configuration lets the preferences store's lines through: an entry
// of the old format converted as the start loads the file, and the saving of the file, are written
// into the log file.

#include "basictools/testing/TestEnvironment.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::Tessaro {
namespace {

TEST(PreferencesLog, AnOldEntryConvertedAtTheStartAndTheSavingAreInTheLogFile)
{
    Testing::ApplicationHarness harness("TS2", "TS2SIM0001");
    // The device inside the name, as files of the old format kept it.
    Testing::ApplicationHarness::StorePreference("__SERIAL1__Skin", "Dark");
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    harness.Stop();

    const std::string log = Velmara::Testing::ReadFile(harness.Temp().Path() /
                                                       "data/Velmara/TessaroCenter/logs/TessaroCenter_0.log");
    EXPECT_NE(log.find("Convert pref Skin to new format with device SERIAL1\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Saving Preferences\n"), std::string::npos) << log;
}

}  // namespace
}  // namespace Velmara::Tessaro
