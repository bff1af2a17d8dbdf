/*
 * Exercises the loader as a component built from markup, with clicks sent straight to mouseDown
 * and a presenter callback answering in place of a menu on screen. The fixture supplies three
 * presets in two packs. Some tests click and then check the text and the journal of signals;
 * others work on the loader's menu directly, and those that step through or compare entries call
 * ShowPopupMenu before reading them.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetLoaderComponent.h"

#include "jucevelmaralib/src/PresetWidgets/testing/PresetSaveTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PresetLoaderComponentTest : public Testing::PresetSaveTest {
protected:
    PresetLoaderComponentTest()
    {
        // The presets are added before the scan so that it can find them. Two packs, one of them
        // with two presets, let a test tell packs and presets apart.
        AddPreset("Alpha", "One");
        AddPreset("Alpha", "Two");
        AddPreset("Beta", "Three");
        ScanPresets();
    }
    PresetLoaderComponent& BuildLoader(const std::string& attributes = {})
    {
        // The attributes are pasted into the tag as they are, so a caller passes complete
        // name="value" pairs.
        EXPECT_TRUE(
            BuildElements(R"(<presetloader title="Loader" x="0" y="0" w="200" h="20" )" + attributes + "/>"))
            << builder->GetLastError();
        auto& loader = Built<PresetLoaderComponent>("Loader");
        // Loaders built in the same test record into the same journal, so its lines add up across
        // them.
        for (const char* name : {"PresetLoader_OpenPopup", "ComponentChanged"})
            DeclarativeUI::Testing::RecordSignal<void(const std::string&)>(loader, name, journal);
        return loader;
    }
    // Clicks the loader; the menu answers the item of that preset name (0 when none) and its
    // submenus' names are recorded.
    void ClickChoosing(PresetLoaderComponent& loader, const std::string& name)
    {
        Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& shown, const juce::PopupMenu::Options&) {
            int chosen = 0;
            // This pass stays on the top level, where the items with a submenu are the ones to
            // record.
            for (juce::PopupMenu::MenuItemIterator it(shown); it.next();)
                if (it.getItem().subMenu != nullptr)
                    submenus.push_back(it.getItem().text.toStdString());
            // This pass goes into the submenus as well, because the presets are found there. A
            // name may turn up in more than one submenu; the test for 0 keeps the first hit.
            for (juce::PopupMenu::MenuItemIterator it(shown, true); it.next();)
                if (it.getItem().text.toStdString() == name && chosen == 0)
                    chosen = it.getItem().itemID;
            return chosen;
        });
        // The two points are equal, so the event carries no movement. Calling mouseDown directly
        // puts the component's own check for being disabled to the test.
        loader.mouseDown(Testing::DragEvent(loader, {1.0f, 1.0f}, {1.0f, 1.0f}));
    }
    std::vector<std::string> EntryNames(PresetPopupMenu& menu)
    {
        std::vector<std::string> names;
        // The bank is part of the text, so presets of equal name in different packs stay distinct.
        for (const PresetPopupMenu::Entry& entry : menu.GetEntries())
            names.push_back(entry.preset.bank + "/" + entry.preset.name);
        return names;
    }

    std::vector<std::string> journal;
    std::vector<std::string> submenus;
};

TEST_F(PresetLoaderComponentTest, ThePackMenuListsAllPacksThenTheUserPacksAndShowsTheChoice)
{
    PresetLoaderComponent& loader = BuildLoader();
    ClickChoosing(loader, "Three");
    EXPECT_THAT(submenus, ElementsAre("All Packs", "Alpha", "Beta"));
    EXPECT_EQ(loader.GetText(), "Three");
    // Whichever submenu the item was found in, the selection carries the preset's own pack.
    EXPECT_EQ(loader.GetMenu().GetSelection().preset.bank, "Beta");
    // The order matters here: the popup signal precedes the menu, the change signal follows the
    // choice.
    EXPECT_THAT(journal, ElementsAre("PresetLoader_OpenPopup(Loader)", "ComponentChanged(Loader)"));
}

TEST_F(PresetLoaderComponentTest, BuildingThePackMenuTimesItAndEachTypeMenuInIt)
{
    PresetLoaderComponent& loader = BuildLoader();
    // The capture starts after the loader is built, so the counts below cover the ShowPopupMenu
    // call alone.
    Velmara::Testing::LogCapture timing({"timing"}, "info");
    loader.GetMenu().ShowPopupMenu(PresetPopupMenu::kPackMenu, false);
    EXPECT_THAT(timing.LinesWith("Popup Menu : Pack : "), ::testing::SizeIs(1));
    // "All Packs", then the packs Alpha and Beta.
    EXPECT_THAT(timing.LinesWith("Popup Menu : Types : "), ::testing::SizeIs(3));
}

TEST_F(PresetLoaderComponentTest, ADismissedMenuChangesNothing)
{
    PresetLoaderComponent& loader = BuildLoader();
    // No preset has this name, so the presenter answers 0, which is also what JUCE gives for a
    // dismissed menu.
    ClickChoosing(loader, "none");
    EXPECT_EQ(loader.GetText(), "");
    EXPECT_THAT(journal, ElementsAre("PresetLoader_OpenPopup(Loader)"));
}

TEST_F(PresetLoaderComponentTest, ADisabledLoaderIgnoresClicksUnlessItReactsWhenDisabled)
{
    PresetLoaderComponent& loader = BuildLoader();
    loader.setEnabled(false);
    ClickChoosing(loader, "One");
    // Checked before the second loader is built, since that one writes to the same journal.
    EXPECT_THAT(journal, IsEmpty());

    PresetLoaderComponent& reacting = BuildLoader(R"(react-to-mouse-when-disabled="1")");
    reacting.setEnabled(false);
    ClickChoosing(reacting, "One");
    EXPECT_EQ(reacting.GetText(), "One");
}

TEST_F(PresetLoaderComponentTest, SelectNextOnTheLastEntryWrapsOnlyWhenCircular)
{
    for (const bool circular : {false, true}) {
        SCOPED_TRACE(circular ? "circular" : "not circular");
        PresetPopupMenu& menu = BuildLoader(circular ? R"(circular="1")" : "").GetMenu();
        menu.ShowPopupMenu(PresetPopupMenu::kPackMenu, false);
        menu.SetSelection(menu.GetEntries().front());
        // The selection already stands on the first entry, so the count starts at 1: three entries
        // would take two steps to reach the last.
        for (std::size_t step = 1; step < menu.GetEntries().size(); ++step)
            ASSERT_TRUE(menu.SelectNext()) << step;
        const PresetPopupMenu::Entry last = menu.GetEntries().back();
        EXPECT_EQ(menu.GetSelection().preset.name, last.preset.name);
        // The return value tells whether the step found an entry. Without circular it is false and
        // the selection stays on the last one.
        EXPECT_EQ(menu.SelectNext(), circular);
        EXPECT_EQ(menu.GetSelection().preset.name,
                  circular ? menu.GetEntries().front().preset.name : last.preset.name);
    }
}

TEST_F(PresetLoaderComponentTest, SelectNextAndPreviousStepThroughTheEntries)
{
    PresetPopupMenu& menu = BuildLoader().GetMenu();
    menu.ShowPopupMenu(PresetPopupMenu::kPackMenu, false);
    menu.SetSelection(menu.GetEntries()[0]);
    ASSERT_TRUE(menu.SelectNext());
    EXPECT_EQ(menu.GetSelection().preset.name, menu.GetEntries()[1].preset.name);
    ASSERT_TRUE(menu.SelectPrevious());
    EXPECT_EQ(menu.GetSelection().preset.name, menu.GetEntries()[0].preset.name);
    // The loader was built without "circular", which defaults to false, so there is nothing before
    // the first entry.
    EXPECT_FALSE(menu.SelectPrevious());
}

TEST_F(PresetLoaderComponentTest, APlaylistsCopyOfAPresetIsInNoPackSubmenu)
{
    PresetPopupMenu& menu = BuildLoader().GetMenu();
    menu.ShowPopupMenu(PresetPopupMenu::kPackMenu, false);
    // The names are taken before the playlist exists, as the reference for the menu built after
    // it.
    const std::vector<std::string> before = EntryNames(menu);

    std::string error;
    const std::string path = (SynthFolder() / "User" / "Alpha" / "One").generic_string();
    PresetData data;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, data, 0));
    ASSERT_TRUE(playlists->CreatePlaylist("Live", error, false, {DraggedPreset(data, path)})) << error;
    // Posted work has to run before the menu is built again; otherwise the comparison could pass
    // merely because the playlist's changes had not arrived yet.
    RunPosted();
    menu.ShowPopupMenu(PresetPopupMenu::kPackMenu, false);
    EXPECT_EQ(EntryNames(menu), before);
    for (const PresetPopupMenu::Entry& entry : menu.GetEntries())
        EXPECT_EQ(entry.preset.playlistPreset, 0) << entry.preset.name;
}

TEST_F(PresetLoaderComponentTest, TheModeAndTheCharacteristicMenusAreRead)
{
    EXPECT_EQ(PresetPopupMenu::ParseMode("multi"), PresetPopupMenu::Mode::Multi);
    EXPECT_EQ(PresetPopupMenu::ParseMode("single"), PresetPopupMenu::Mode::Single);
    // A text that is no known mode is not an error but selects All.
    EXPECT_EQ(PresetPopupMenu::ParseMode("anything"), PresetPopupMenu::Mode::All);
    PresetPopupMenu& menu = BuildLoader(R"(mode="multi")").GetMenu();
    EXPECT_EQ(menu.GetMode(), PresetPopupMenu::Mode::Multi);
    menu.SetTypeMenuOptions(false, "Bass;Dark+Warm[Pad[Lead|Soft", false);
    // Two menus come from the part before "|": "Bass" and "Dark+Warm". "Pad" and "Lead" are
    // sub-entries of the second, and "Soft" is a default sub-entry, so none of these three counts
    // as a menu.
    ASSERT_EQ(menu.GetCharacteristicMenus().size(), 2U);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
