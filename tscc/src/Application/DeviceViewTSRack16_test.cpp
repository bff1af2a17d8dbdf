// The 0xE520 rack's device view in the application, on its simulated unit: a fader moved with the
// mouse reaches the unit as a field write, a front-panel change reaches the fader, the page and
// track shortcuts act on the view, a reset of the mixer loads its factory preset, the clock source
// names the unit's rate, the preset list shows each preset whole, marks the current one and loads
// the one clicked, and the preset menu's prompts show in the window, the delete prompt with its
// "Don't show this again", and a mix change marks the preset modified so that a load asks to save
// it first. With $TESSARO_SCREENSHOT_DIR set, the window as it opens is saved there as
// "TSRack16.png", the delete prompt as "TSRack16DeletePrompt.png", the preset list as
// "TSRack16PresetList.png" and the prompt to save changes as "TSRack16SaveChangesPrompt.png".

#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "simulator/models/Rack16Layout.h"
#include "simulator/models/Rack16Panel.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/RackFieldWrites.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/gui/MixerPresetFolders.h"
#include "tscc/src/gui/SoftwareMixerToolbar.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
namespace Rack = Simulator::Rack16;

constexpr const char* kRackSerial = "TSRSIM0001";
constexpr std::uint16_t kMixLevelField = 36;  // the main mix's channel levels, one sub index per channel

using Testing::kRackMainWrite;
using Testing::RackFieldWrite;

class RackDeviceView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.Start()) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        ASSERT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("IsInit") == 1.0f; }))
            << harness.LogText();
        harness.Sim().ClearRequests();
    }

    // The record writes the unit received since the requests were last cleared.
    std::vector<RackFieldWrite> FieldWrites() { return Testing::RackFieldWrites(harness.Requests()); }
    bool WaitForWrite(const RackFieldWrite& expected)
    {
        return harness.PumpUntil([&] {
            const std::vector<RackFieldWrite> writes = FieldWrites();
            return std::find(writes.begin(), writes.end(), expected) != writes.end();
        });
    }
    bool WaitForLastWrite(const RackFieldWrite& expected)
    {
        return harness.PumpUntil([&] {
            const std::vector<RackFieldWrite> writes = FieldWrites();
            return !writes.empty() && writes.back() == expected;
        });
    }
    // A key pressed in the device view.
    bool Press(int key, int modifiers)
    {
        return harness.View().keyPressed(juce::KeyPress(key, juce::ModifierKeys(modifiers), 0), nullptr);
    }
    bool Shows(const std::string& title) { return harness.Get(title).isShowing(); }
    // The mouse drags the fader from its centre to a point far above its top.
    void DragToTop(const std::string& fader)
    {
        juce::Component& slider = harness.Get(fader);
        const juce::Point<float> centre = Testing::SyntheticMouse::Centre(slider);
        harness.Mouse().Drag(slider, centre, {centre.x, -4.0f * static_cast<float>(slider.getHeight())});
    }

    SoftwareMixerToolbar& Toolbar()
    {
        return dynamic_cast<SoftwareMixerToolbar&>(harness.Get("Mixer Toolbar"));
    }
    // The settings menu's "Save preset as...", answered with the name.
    void SaveAs(const std::string& name)
    {
        Toolbar().HandlePresetMenuResult(SoftwareMixerToolbar::kSaveAs);
        ASSERT_TRUE(harness.PumpUntil([this] { return Shows("TextInputPopup"); })) << harness.LogText();
        EXPECT_EQ(harness.TextOf("TextInputPopup Title"), "Save preset as");
        ASSERT_TRUE(harness.TypeInto("TextInputPopup Text Entry", name));
        EXPECT_TRUE(harness.PumpUntil([this] { return !Shows("TextInputPopup"); }));
        EXPECT_EQ(harness.TextOf("Toolbar_Preset_Name"), name);
    }
    // The list's rows once a click on the name opened it (none when it did not open).
    std::vector<JuceVelmaraLib::IButton*> OpenPresetList()
    {
        juce::Component& name = harness.Get("Toolbar_Preset_Name");
        harness.Mouse().Click(name, Testing::SyntheticMouse::Centre(name));
        if (!harness.PumpUntil([this] { return Shows("Preset List Dropdown"); }))
            return {};
        return Toolbar().GetRows();
    }
    // The row of that preset clicked in the list that the name opens.
    void ClickInPresetList(const std::string& preset)
    {
        const std::vector<JuceVelmaraLib::IButton*> rows = OpenPresetList();
        const auto row = std::find_if(rows.begin(), rows.end(), [&preset](JuceVelmaraLib::IButton* entry) {
            return entry->GetText() == preset;
        });
        ASSERT_NE(row, rows.end()) << preset;
        harness.Mouse().Click(**row, Testing::SyntheticMouse::Centre(**row));
    }
    void ClickMainOneMute()
    {
        juce::Component& mute = harness.Get("Main 1 Mute");
        harness.Mouse().Click(mute, Testing::SyntheticMouse::Centre(mute));
    }
    bool NameShows(const std::string& name)
    {
        return harness.PumpUntil([&] { return harness.TextOf("Toolbar_Preset_Name") == name; });
    }
    // The unit's records read twice after the requests are cleared: what it held then is shown.
    bool WaitForTwoReads()
    {
        harness.Sim().ClearRequests();
        return harness.PumpUntil([this] {
            const std::vector<Simulator::SimRequest> requests = harness.Requests();
            return std::count_if(requests.begin(), requests.end(), [](const Simulator::SimRequest& request) {
                       return request.operation == "ClassVendorRequestIn";
                   }) >= 2;
        });
    }
    // The settings menu's "Delete preset", up to its prompt.
    void AskToDelete()
    {
        Toolbar().HandlePresetMenuResult(SoftwareMixerToolbar::kDelete);
        ASSERT_TRUE(harness.PumpUntil([this] { return Shows("MessagePopup"); })) << harness.LogText();
    }

    Testing::ApplicationHarness harness{{{"TSRack16", kRackSerial}}};
};

TEST_F(RackDeviceView, ShowsItsPagesWithNoErrorAndTheShortcutsActOnThem)
{
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
    EXPECT_TRUE(Shows("IO Page"));
    juce::Component& window = *harness.View().getTopLevelComponent();
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
        [&] { return window.createComponentSnapshot(window.getLocalBounds()); }, "TSRack16.png"));
    EXPECT_FALSE(Shows("Main Mixer Page"));

    EXPECT_TRUE(Press('2', juce::ModifierKeys::ctrlModifier));
    EXPECT_TRUE(Shows("Main Mixer Page"));
    EXPECT_FALSE(Shows("IO Page"));
    EXPECT_FALSE(Shows("Main Mixer Tracks Panel"));

    EXPECT_TRUE(Press('T', juce::ModifierKeys::ctrlModifier));
    EXPECT_TRUE(Shows("Main Mixer Tracks Panel"));
    // The cue mixer's tracks button is not showing: its panel stays closed.
    EXPECT_FALSE(Shows("Cue Mixer Tracks Panel"));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackDeviceView, AFaderDraggedToTheTopIsWrittenAsItsFieldWord)
{
    ASSERT_TRUE(Press('2', juce::ModifierKeys::ctrlModifier));
    DragToTop("Main 1 Fader");
    // +6 dB as a signed 8.8 word: channel 1's level at sub index 0.
    EXPECT_TRUE(WaitForLastWrite({kRackMainWrite, kMixLevelField, 0, {0x00, 0x06}})) << harness.LogText();
    for (const RackFieldWrite& write : FieldWrites())
        EXPECT_EQ(std::tuple(write.request, write.index, write.sub),
                  std::tuple(kRackMainWrite, kMixLevelField, std::uint16_t{0}))
            << write;
    EXPECT_EQ(harness.SliderValueText("Main 1 Fader"), "6.0 dB");
}

TEST_F(RackDeviceView, AFaderMovedOnTheUnitShowsItsLevel)
{
    ASSERT_TRUE(Rack::SetPanelValue(harness.Sim(), kRackSerial, Rack::MainState, kMixLevelField, 5, 0xFA00));
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.SliderValueText("Main 6 Fader") == "-6.0 dB"; }))
        << harness.SliderValueText("Main 6 Fader") << "\n"
        << harness.LogText();
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackDeviceView, TheMixersResetLoadsTheFactoryDefaultPreset)
{
    ASSERT_TRUE(Press('2', juce::ModifierKeys::ctrlModifier));
    DragToTop("Main 1 Fader");
    ASSERT_TRUE(WaitForLastWrite({kRackMainWrite, kMixLevelField, 0, {0x00, 0x06}})) << harness.LogText();

    // The unit asks for a reset of its mixer: the toolbar loads "preset/Factory/Default.bvp".
    const std::int32_t reset =
        harness.Controller().Parameters().GetParam(std::string("SLS Preset Reset")).mId;
    harness.Sim().ClearRequests();
    harness.Controller().SetParameterInGuiThread(reset, "", false, 1.0f);
    // 0 dB, the level's default, among the writes of every mix parameter.
    EXPECT_TRUE(WaitForWrite({kRackMainWrite, kMixLevelField, 0, {0x00, 0x00}})) << harness.LogText();
    EXPECT_EQ(harness.SliderValueText("Main 1 Fader"), "0.0 dB");
    EXPECT_EQ(harness.TextOf("Toolbar_Preset_Name"), "Default");
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackDeviceView, ThePresetNameOpensTheListOfTheMixersPresets)
{
    juce::Component& name = harness.Get("Toolbar_Preset_Name");
    harness.Mouse().Click(name, Testing::SyntheticMouse::Centre(name));
    ASSERT_TRUE(harness.PumpUntil([this] { return Shows("Preset List Dropdown"); }));
    const std::vector<JuceVelmaraLib::IButton*> rows =
        dynamic_cast<SoftwareMixerToolbar&>(harness.Get("Mixer Toolbar")).GetRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->GetText(), "Default");

    // A second click closes it.
    harness.Mouse().Click(name, Testing::SyntheticMouse::Centre(name));
    EXPECT_TRUE(harness.PumpUntil([this] { return !Shows("Preset List Dropdown"); }));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// The list shows every preset in a row of its own, from its top, none cut off; a row's click loads
// its preset.
TEST_F(RackDeviceView, ThePresetListShowsEachPresetWholeAndLoadsTheOneClicked)
{
    ASSERT_NO_FATAL_FAILURE(SaveAs("Take"));
    const std::vector<JuceVelmaraLib::IButton*> rows = OpenPresetList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetText(), "Default");
    EXPECT_EQ(rows[1]->GetText(), "Take");
    juce::Component& list = harness.Get("Preset List Dropdown");
    const int rowHeight = list.getHeight() / static_cast<int>(rows.size());
    int top = 0;
    for (JuceVelmaraLib::IButton* row : rows) {
        const juce::Rectangle<int> area = list.getLocalArea(row, row->getLocalBounds());
        EXPECT_EQ(area.getY(), top) << row->GetText() << " " << area.toString();
        EXPECT_EQ(area.getHeight(), rowHeight) << row->GetText() << " " << area.toString();
        top = area.getBottom();
    }
    juce::Component& window = *harness.View().getTopLevelComponent();
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
        [&] { return window.createComponentSnapshot(window.getLocalBounds()); }, "TSRack16PresetList.png"));

    harness.Mouse().Click(*rows[0], Testing::SyntheticMouse::Centre(*rows[0]));
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.TextOf("Toolbar_Preset_Name") == "Default"; }))
        << harness.TextOf("Toolbar_Preset_Name");
    EXPECT_FALSE(Shows("Preset List Dropdown"));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// Whether the current preset's row alone is drawn apart: in a colour far from every other row's,
// while the other rows look alike.
bool OnlyTheCurrentRowStandsOut(const JuceVelmaraLib::Testing::ScreenPixels& screen,
                                const std::vector<JuceVelmaraLib::IButton*>& rows, const std::string& current)
{
    constexpr int kApart = 48;
    constexpr int kAlike = 2;
    std::vector<juce::PixelARGB> marked, others;
    for (JuceVelmaraLib::IButton* row : rows) {
        const auto shown =
            JuceVelmaraLib::Testing::ShownAt(screen, *row, JuceVelmaraLib::Testing::BesideTheCaption(*row));
        if (!shown)
            return false;
        (row->GetText() == current ? marked : others).push_back(shown->getPixelARGB());
    }
    if (marked.size() != 1)
        return false;
    return std::all_of(others.begin(), others.end(), [&](juce::PixelARGB other) {
        return JuceVelmaraLib::Testing::LargestColourDifference(other, marked[0]) >= kApart &&
               JuceVelmaraLib::Testing::LargestColourDifference(other, others[0]) <= kAlike;
    });
}

// The list marks the current preset's row: it alone is active and drawn apart on the screen; a load
// from the list moves the mark to the loaded preset's row.
TEST_F(RackDeviceView, ThePresetListMarksTheCurrentPreset)
{
    ASSERT_NO_FATAL_FAILURE(SaveAs("Take"));
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    for (const std::string current : {"Take", "Default"}) {
        const std::vector<JuceVelmaraLib::IButton*> rows = OpenPresetList();
        ASSERT_EQ(rows.size(), 2u) << current;
        for (JuceVelmaraLib::IButton* row : rows)
            EXPECT_EQ(row->GetToggleState(), row->GetText() == current) << current << ": " << row->GetText();
        EXPECT_TRUE(harness.PumpUntil([&] { return OnlyTheCurrentRowStandsOut(screen, rows, current); }))
            << current;
        // The other preset loaded from the list: the next pass finds the mark on its row.
        JuceVelmaraLib::IButton& other = *rows[current == "Take" ? 0 : 1];
        const std::string loaded = other.GetText();
        harness.Mouse().Click(other, Testing::SyntheticMouse::Centre(other));
        EXPECT_TRUE(NameShows(loaded)) << harness.TextOf("Toolbar_Preset_Name");
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// A mix change marks the preset modified; a load asks first to save it, and a load's own changes do
// not mark the loaded preset.
TEST_F(RackDeviceView, AMixChangeMarksThePresetModifiedAndALoadAsksToSaveIt)
{
    EXPECT_TRUE(WaitForTwoReads()) << harness.LogText();
    EXPECT_EQ(harness.TextOf("Toolbar_Preset_Name"), "Default");
    ASSERT_TRUE(Press('2', juce::ModifierKeys::ctrlModifier));
    ClickMainOneMute();
    EXPECT_TRUE(NameShows("Default *")) << harness.TextOf("Toolbar_Preset_Name");
    EXPECT_TRUE(WaitForTwoReads()) << harness.LogText();
    ASSERT_NO_FATAL_FAILURE(SaveAs("Muted"));

    // "Default" unmutes channel 1; nothing asks, and the unit's state read after it is no change.
    ASSERT_NO_FATAL_FAILURE(ClickInPresetList("Default"));
    EXPECT_TRUE(NameShows("Default")) << harness.TextOf("Toolbar_Preset_Name");
    EXPECT_FALSE(Shows("MessagePopup"));
    EXPECT_EQ(harness.ValueOf("MainMixMuteChannel_1"), 0.0f);
    EXPECT_TRUE(WaitForTwoReads()) << harness.LogText();
    EXPECT_EQ(harness.TextOf("Toolbar_Preset_Name"), "Default");

    ClickMainOneMute();
    EXPECT_TRUE(NameShows("Default *")) << harness.TextOf("Toolbar_Preset_Name");
    ASSERT_NO_FATAL_FAILURE(ClickInPresetList("Muted"));
    ASSERT_TRUE(harness.PumpUntil([this] { return Shows("MessagePopup"); })) << harness.LogText();
    EXPECT_EQ(harness.TextOf("MessagePopup Message"), "Save changes to {Default} before loading?");
    juce::Component& window = *harness.View().getTopLevelComponent();
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
        [&] { return window.createComponentSnapshot(window.getLocalBounds()); },
        "TSRack16SaveChangesPrompt.png"));
    ASSERT_EQ(harness.TextOf("MessagePopup Buttons 2"), "Discard");
    harness.ClickInTurn({"MessagePopup Buttons 2"});
    EXPECT_TRUE(NameShows("Muted")) << harness.TextOf("Toolbar_Preset_Name");
    EXPECT_FALSE(Shows("MessagePopup"));
    EXPECT_TRUE(WaitForTwoReads()) << harness.LogText();
    EXPECT_EQ(harness.TextOf("Toolbar_Preset_Name"), "Muted");
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST(RackClockSource, NamesTheRateTheUnitRunsAt)
{
    struct Case {
        int rate;
        std::string shown;
    };
    for (const Case& unit : {Case{48000, "Internal (48.0 kHz)"}, Case{96000, "Internal (96.0 kHz)"}}) {
        Testing::ApplicationHarness harness{
            {{"TSRack16", kRackSerial, true, "\"sampleRate\": " + std::to_string(unit.rate)}}};
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        EXPECT_TRUE(harness.PumpUntil([&] { return harness.TextOf("Clock Source Choice") == unit.shown; }))
            << unit.rate << ": " << harness.TextOf("Clock Source Choice");
        EXPECT_THAT(harness.ErrorLines(), IsEmpty());
    }
}

TEST_F(RackDeviceView, SaveAsAsksForTheNameAndDeleteAsksBeforeItRemovesThePreset)
{
    const std::filesystem::path file = MixerPresetFolders::FromSystem().UserFile("Take");
    ASSERT_NO_FATAL_FAILURE(SaveAs("Take"));
    EXPECT_TRUE(std::filesystem::exists(file));

    // "Delete preset": Cancel keeps the file, Ok removes it.
    for (const char* answer : {"MessagePopup Buttons 2", "MessagePopup Buttons 1"}) {
        ASSERT_NO_FATAL_FAILURE(AskToDelete());
        EXPECT_EQ(harness.TextOf("MessagePopup Message"), "Are you sure you want to delete preset {Take}?");
        EXPECT_TRUE(std::filesystem::exists(file));
        harness.ClickInTurn({answer});
        EXPECT_TRUE(harness.PumpUntil([this] { return !Shows("MessagePopup"); }));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.TextOf("Toolbar_Preset_Name") == "Default"; }));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// The delete prompt's "Don't show this again": ticked with Cancel it is not kept; ticked with Ok the
// preset goes and later deletes happen without the prompt.
TEST_F(RackDeviceView, DeleteOffersNotToAskAgainAndOkRemembersIt)
{
    constexpr const char* kWarnDelete = "Pref_WarnAboutPresetDelete";
    const std::filesystem::path file = MixerPresetFolders::FromSystem().UserFile("Take");
    ASSERT_NO_FATAL_FAILURE(SaveAs("Take"));

    ASSERT_NO_FATAL_FAILURE(AskToDelete());
    ASSERT_TRUE(harness.PumpUntil([this] { return Shows("MessagePopup Checkbox"); })) << harness.LogText();
    EXPECT_EQ(harness.TextOf("MessagePopup Checkbox Text"), "Don't show this again");
    const juce::Rectangle<int> popup = harness.Get("MessagePopup").getLocalBounds();
    const juce::Rectangle<int> checkbox = harness.Get("MessagePopup Checkbox Container").getBounds();
    EXPECT_TRUE(popup.contains(checkbox)) << checkbox.toString();
    for (const char* other : {"MessagePopup Message", "MessagePopup Buttons 1", "MessagePopup Buttons 2"})
        EXPECT_FALSE(harness.Get(other).getBounds().intersects(checkbox))
            << other << " " << harness.Get(other).getBounds().toString() << " " << checkbox.toString();
    auto& box = dynamic_cast<JuceVelmaraLib::ButtonBase&>(harness.Get("MessagePopup Checkbox"));
    harness.ClickInTurn({"MessagePopup Checkbox"});
    EXPECT_TRUE(box.GetToggleState());
    juce::Component& window = *harness.View().getTopLevelComponent();
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
        [&] { return window.createComponentSnapshot(window.getLocalBounds()); }, "TSRack16DeletePrompt.png"));
    harness.ClickInTurn({"MessagePopup Buttons 2"});
    ASSERT_TRUE(harness.PumpUntil([this] { return !Shows("MessagePopup"); }));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(harness.Controller().GetPreference(kWarnDelete, false), "");

    // The next prompt starts unticked.
    ASSERT_NO_FATAL_FAILURE(AskToDelete());
    EXPECT_FALSE(box.GetToggleState());
    harness.ClickInTurn({"MessagePopup Checkbox", "MessagePopup Buttons 1"});
    ASSERT_TRUE(harness.PumpUntil([this] { return !Shows("MessagePopup"); }));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(harness.Controller().GetPreference(kWarnDelete, false), "0.000000");

    ASSERT_NO_FATAL_FAILURE(SaveAs("Take"));
    Toolbar().HandlePresetMenuResult(SoftwareMixerToolbar::kDelete);
    EXPECT_TRUE(harness.PumpUntil([&] { return !std::filesystem::exists(file); }));
    EXPECT_FALSE(Shows("MessagePopup"));
    EXPECT_THAT(harness.LogLines(), Not(Contains(HasSubstr("Trying to use a checkbox"))));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Tessaro
