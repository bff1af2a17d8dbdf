// The window after it is built again for a language or a skin chosen in the settings: the unit list
// still names the open unit and the connection state says it is connected, in the chosen language;
// the mixer's preset keeps the mark of its edits. With $TESSARO_SCREENSHOT_DIR set, the window after the
// change to French is saved there as "ToolbarAfterLanguageChange.png".

#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/Application/testing/DeviceViewFixture.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/TessaroUIBuilder.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;

// A choice that rebuilds the window: a language of the settings menu, else a skin of the
// settings window; the connection state's text it shows afterwards.
struct RebuildCase {
    const char* what;
    const char* language;
    const char* skin;
    const char* connected;
    const char* screenshot;
};

class ToolbarAfterRebuild : public Testing::DeviceViewFixture,
                            public ::testing::WithParamInterface<RebuildCase> {
protected:
    ToolbarAfterRebuild() : DeviceViewFixture("TSRack16") {}

    void TearDown() override { RuntimeTextTranslation::GetInstance()->LoadLanguage("en"); }

    std::string UnitEntry() const
    {
        const std::vector<std::string> entries = harness.UnitListEntries();
        return entries.size() == 1 ? entries.front() : std::string();
    }

    // Picks the language in the settings menu of the toolbar's own settings button.
    void ChooseLanguage(const std::string& code)
    {
        const std::vector<std::string> codes = harness.Controller().GetLanguageList();
        const auto index = static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin());
        ASSERT_LT(index, static_cast<int>(codes.size())) << code;
        const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [index](juce::PopupMenu&, const juce::PopupMenu::Options&) {
                return TessaroToolbar::kFirstLanguage + index;
            });
        // The rack's preset toolbar has a button of the same title.
        auto& settings = *harness.View().FindBaseComponent(TessaroToolbar::kSettingsButton);
        harness.Mouse().Click(settings, Testing::SyntheticMouse::Centre(settings));
    }

    void Choose(const RebuildCase& c)
    {
        if (c.language != nullptr)
            ChooseLanguage(c.language);
        else
            ChooseSkin(c.skin);
    }

    void ChooseSkin(const std::string& skin)
    {
        harness.View().PressPreferencesButton();
        ASSERT_TRUE(harness.PumpUntil([this] { return harness.Get("Settings Window").isShowing(); }));
        harness.Choose("Settings Skin", skin);
    }

    // The base and the device GUI built again (the toolbar of before gone), with the choice, on
    // the unit's state.
    bool WaitForRebuild(const juce::Component::SafePointer<juce::Component>& before, const RebuildCase& c)
    {
        return harness.PumpUntil([&] {
            TessaroUIBuilder* device = harness.View().GetDeviceBuilder();
            return before == nullptr && harness.DeviceViewShows() &&
                   (c.language == nullptr ||
                    RuntimeTextTranslation::GetInstance()->GetLanguage() == c.language) &&
                   (c.skin == nullptr || device->GetShared().currentSkin == c.skin) &&
                   harness.ValueOf("IsInit") == 1.0f;
        });
    }
};

TEST_P(ToolbarAfterRebuild, NamesTheOpenUnitAndItsConnectionInTheChosenLanguage)
{
    const RebuildCase& c = GetParam();
    const std::string unit = UnitEntry();
    ASSERT_FALSE(unit.empty());
    ASSERT_EQ(harness.TextOf("Connection State"), "Connected");
    const juce::Component::SafePointer<juce::Component> before(&harness.Get("Connection State"));

    Choose(c);
    ASSERT_TRUE(WaitForRebuild(before, c)) << harness.LogText();

    EXPECT_TRUE(harness.PumpUntil([&] { return harness.TextOf("Connection State") == c.connected; }))
        << harness.TextOf("Connection State");
    EXPECT_TRUE(harness.Get("Device Selection").isShowing());
    EXPECT_FALSE(harness.Get("Device Name").isVisible());
    EXPECT_EQ(harness.TextOf("Device Selection"), unit);
    if (c.screenshot != nullptr)
        SaveWindowIfAsked(c.screenshot);
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// A mix change marks the mixer's preset modified; the toolbar built again shows the mark still.
TEST_P(ToolbarAfterRebuild, TheModifiedMixerPresetKeepsItsMark)
{
    const RebuildCase& c = GetParam();
    const auto presetName = [this] { return harness.TextOf("Toolbar_Preset_Name"); };
    ASSERT_EQ(presetName(), "Default");
    ASSERT_NO_FATAL_FAILURE(OpenPage("Main Mixer Button", "Main Mixer Page"));
    Click("Main 1 Mute");
    ASSERT_TRUE(harness.PumpUntil([&] { return presetName() == "Default *"; })) << presetName();
    const juce::Component::SafePointer<juce::Component> before(&harness.Get("Toolbar_Preset_Name"));

    Choose(c);
    ASSERT_TRUE(WaitForRebuild(before, c)) << harness.LogText();
    EXPECT_EQ(presetName(), "Default *");
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Choices, ToolbarAfterRebuild,
                         ::testing::Values(RebuildCase{"French", "fr", nullptr, "Connecté",
                                                       "ToolbarAfterLanguageChange.png"},
                                           RebuildCase{"German", "de", nullptr, "Verbunden", nullptr},
                                           RebuildCase{"LightSkin", nullptr, "Light", "Connected", nullptr}),
                         [](const ::testing::TestParamInfo<RebuildCase>& info) { return info.param.what; });

}  // namespace
}  // namespace Velmara::Tessaro
