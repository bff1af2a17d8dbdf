#include "tscc/src/Controller/core/testing/SimulatedControllerTest.h"
#include "tscc/src/Controller/preferences/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::Tessaro {
namespace {

using Testing::SimulatedControllerTest;

class ControllerPreferencesTest : public SimulatedControllerTest {};

TEST_F(ControllerPreferencesTest, NonAsciiValuesAndDeviceNamesAreWrittenAndReadBack)
{
    const std::string serial = "S\xC3\xA9rie-1";
    const std::string skin = "Cr\xC3\xA8me";
    const std::string layout = "gr\xC3\xB6\xC3\x9F"
                               "er";
    AddUnit("TS2", serial);
    Start();
    ASSERT_EQ(mController->GetCurrentIdentifier().serial, serial);

    mController->SetPreference("Skin", skin, false);
    mController->SetPreference("Layout", layout, true);

    EXPECT_TRUE(mLog.LinesWith("Cannot write preference").empty());
    EXPECT_EQ(mController->GetPreference("Skin", false), skin);
    EXPECT_EQ(mController->GetPreference("Layout", true), layout);
    Preferences stored("tmp/ts.pref.xml");
    ASSERT_TRUE(stored.Load());
    const auto& entries = stored.GetEntries();
    const auto has = [&](const std::string& name, const std::string& value,
                         const std::optional<std::string>& device) {
        return std::any_of(entries.begin(), entries.end(), [&](const PreferenceEntry& entry) {
            return entry.name == name && entry.value == value && entry.device == device;
        });
    };
    EXPECT_TRUE(has("Skin", skin, std::nullopt));
    EXPECT_TRUE(has("Layout", layout, serial));
}

}  // namespace
}  // namespace Velmara::Tessaro
