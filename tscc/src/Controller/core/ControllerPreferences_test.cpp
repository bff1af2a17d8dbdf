/*
 * Runs the controller against simulated units and checks which preferences really reach the disk.
 * Each test sets up its unit, and a damaged file if it needs one, before Start(), and then changes
 * preferences through the controller. A separate Preferences object opened on the same path
 * afterwards shows what was stored, independently of what the controller holds in memory.
 */
#include "tscc/src/Controller/core/testing/SimulatedControllerTest.h"
#include "tscc/src/Controller/preferences/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using Testing::SimulatedControllerTest;

class ControllerPreferencesTest : public SimulatedControllerTest {};

TEST_F(ControllerPreferencesTest, NonAsciiValuesAndDeviceNamesAreWrittenAndReadBack)
{
    const std::string serial = "S\xC3\xA9rie-1";
    const std::string skin = "Cr\xC3\xA8me";
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break the "e" would become part of the last escape.
    const std::string layout = "gr\xC3\xB6\xC3\x9F"
                               "er";
    AddUnit("TS2", serial);
    Start();
    ASSERT_EQ(mController->GetCurrentIdentifier().serial, serial);

    // The last argument ties the value to the open unit: with false the entry is stored without a
    // device, with true it carries the unit's serial, as the last two checks show.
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

TEST_F(ControllerPreferencesTest, AnUnreadableFileIsKeptAsideTheUserIsToldOnceAndDefaultsAreSaved)
{
    // Cut off inside an attribute value, so that it cannot be parsed as XML.
    const std::string damaged = "<?xml version=\"1.0\"?>\n<rootnode><param name=\"Skin\" value=\"Da";
    // Serves to find out the path; the damaged file has to be there before Start().
    Preferences location("tmp/ts.pref.xml");
    const std::filesystem::path path = location.GetPreferenceFilePath();
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the bytes are written before
    // the controller starts.
    std::ofstream(path, std::ios::binary) << damaged;
    AddUnit("TS2", "A1");
    Start();
    mController->SetPreference("Layout", "wide", false);  // saves and reloads: no second message
    EXPECT_EQ(mController->GetPreference("Layout", false), "wide");
    mController->RemovePreference("Layout");
    // Destroyed before the disk is examined, so that anything written on the way out is covered by
    // the checks too.
    mController.reset();

    ASSERT_EQ(mPrompts.messages.size(), 1u);
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().starts_with("ts.pref.xml.corrupt-"))
            copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u);
    // The message must name the copy, or the user could not find the old settings.
    EXPECT_NE(mPrompts.texts[0].find(copies[0].string()), std::string::npos) << mPrompts.texts[0];
    std::ifstream copy(copies[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), damaged);

    Preferences stored("tmp/ts.pref.xml");
    ASSERT_TRUE(stored.Load());
    // "Layout" was removed again and the "Skin" of the damaged file is not salvaged, so neither
    // may turn up here.
    for (const auto& entry : stored.GetEntries())
        EXPECT_EQ(entry.name, "LastConnectedDevice") << "only what the program itself writes";
}

}  // namespace
}  // namespace Velmara::Tessaro
