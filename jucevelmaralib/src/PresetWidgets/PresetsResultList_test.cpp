/*
 * Drives the preset result list against real preset files, a scanned browser and the message
 * popup. BuildWithPresets writes and scans the files, builds the list and updates the browser,
 * whose callback then fills the list's rows. The tests act through made-up mouse events, key
 * presses and menu choices, and check the selection, the listener's journal, the emitted signals
 * and the files on disk. Rows are ordered by name, so row numbers in a test follow the alphabet
 * and not the order in which the names were passed.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"

#include "jucevelmaralib/src/PresetDatabase/TagFile.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PlaylistWidgetsTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/ResultListXml.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

using DeclarativeUI::Testing::RecordSignal;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The x of the heart of every row: a 300 wide list without padding has its name text 21 in.
constexpr int kHeartX = 10;
// Away from the heart, so a release here acts on the row itself and changes the selection.
constexpr int kTextX = 150;

// Records row clicks and likes for comparison. The liked rows arrive in a map keyed by row, so the
// entries are in ascending row order whatever the order of the selection.
class Liked : public PresetsResultList::IListener {
public:
    void OnRowClicked(int row, int kind) override { clicks.push_back({row, kind}); }
    void OnDeleteRequested(const std::vector<int>&) override {}
    void OnPresetsLiked(const std::map<int, SBrowserRow>& rows) override
    {
        for (const auto& [row, data] : rows)
            liked.push_back(std::to_string(row) + (data.isLiked ? " on" : " off"));
    }
    std::vector<std::pair<int, int>> clicks;
    std::vector<std::string> liked;
};

// A result list "PRL Body" over the presets of the product "Synth", its rows made from the
// browser's results (third column: the bank) and made again whenever the browser updates.
class PresetsResultListTest : public Testing::PlaylistWidgetsTest {
protected:
    PresetsResultListTest()
    {
        // The browser may update before a list has been built; ShowResults then finds no component
        // and does nothing.
        browser->onBrowserUpdate = [this](bool, bool) { ShowResults(); };
    }

    PresetBrowserResultList& BuildList(const std::string& attributes = {}, const std::string& sections = {})
    {
        const bool built = BuildElements(std::string(R"(<presetbrowserresultlist title="PRL Body" )") +
                                             Testing::ResultListXmlAttributes(200) + " " + attributes + "/>",
                                         sections);
        // The method returns a reference and so has nothing to return after a failed build. The
        // exception ends the test with the builder's message.
        if (!built)
            throw std::runtime_error(builder->GetLastError());
        auto& list = Built<PresetBrowserResultList>("PRL Body");
        list.AddListener(&journal);
        return list;
    }

    // Writes one preset file below the product's user folder, named by the preset alone without an
    // extension. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    fs::path WritePreset(const std::string& bank, const std::string& name)
    {
        const fs::path path = presetsRoot / "Synth" / "User" / bank / name;
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(PresetData::WritePresetFile(path, Testing::UserPresetsFixture::MakePreset(bank, name)));
        return path;
    }

    // Writes the presets into the bank "Mine", scans them and shows them, by name.
    PresetBrowserResultList& BuildWithPresets(const std::vector<std::string>& names,
                                              const std::string& attributes = {},
                                              const std::string& sections = {})
    {
        for (const std::string& name : names)
            WritePreset("Mine", name);
        EXPECT_TRUE(browser->ProcessPresetsFiles(presetsRoot / "Synth", "", false));
        PresetBrowserResultList& list = BuildList(attributes, sections);
        // This has to follow BuildList: the update's callback looks the list up by title, and with
        // no list built yet the rows would stay empty.
        browser->UpdateBrowser(true, false);
        return list;
    }

    void ShowResults()
    {
        if (auto* list = dynamic_cast<PresetBrowserResultList*>(builder->FindComponent("PRL Body"))) {
            list->SetRows(MakeBrowserRows(browser->GetModel(), ExtraColumn::bank));
            // SetRows only stores the rows. The list's preset count, for one, is sent out by
            // RowsChanged.
            list->RowsChanged();
        }
    }

    static std::vector<std::string> Names(const PresetsResultList& list)
    {
        std::vector<std::string> names;
        for (const SBrowserRow& row : list.GetRows())
            names.push_back(row.name);
        return names;
    }

    // A release on the list at (x, the middle of the row), a second after the one before.
    void Release(PresetsResultList& list, int x, int row,
                 juce::ModifierKeys keys = juce::ModifierKeys::leftButtonModifier)
    {
        // Rows are 20 high, so row 1 is hit at y = 30. A row number past the end gives a point
        // below the last row, which the drag tests use to let go outside the rows.
        const juce::Point<float> at(static_cast<float>(x), static_cast<float>(row * 20 + 10));
        // Moves the clock on by 1000 ms, so that two releases in one test are too far apart to
        // pass for a double click.
        clickTime += 1000;
        const juce::Time time(clickTime);
        list.mouseUp(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, keys, 1.0f, 0.0f,
                                      0.0f, 0.0f, 0.0f, &list, &list, time, at, time, 1, false));
    }

    // Every item text of the menus the list opens (submenus' items after theirs), and the choice.
    std::vector<std::string> OpenMenu(PresetsResultList& list, int row, int choice = 0)
    {
        std::vector<std::string> texts;
        // Takes the place of the real menu while in scope: it collects the texts and answers with
        // the given choice at once. The default of 0 is what a JUCE menu returns when nothing was
        // chosen.
        Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            for (juce::PopupMenu::MenuItemIterator it(menu, true); it.next();)
                texts.push_back(it.getItem().isSeparator ? "-" : it.getItem().text.toStdString());
            return choice;
        });
        Release(list, kTextX, row, juce::ModifierKeys::rightButtonModifier);
        return texts;
    }

    std::int64_t clickTime = 1'000'000;
    Liked journal;
};

TEST_F(PresetsResultListTest, TheColumnModesFollowTheAttributes)
{
    struct Case {
        const char* attributes;
        std::vector<float> widths;
    };
    // In the last case both attributes are set, and the one for the preset name alone wins,
    // leaving a single column of full width.
    const Case cases[] = {
        {"", {0.36f, 0.3f, 0.3f}},
        {R"(display-only-two-columns="1")", {0.64f, 0.5f}},
        {R"(display-only-preset-name="1" display-only-two-columns="1")", {1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        std::vector<float> widths;
        for (const ResultListColumn& column : BuildList(c.attributes).Columns())
            widths.push_back(column.relativeWidth);
        EXPECT_EQ(widths, c.widths);
    }
}

TEST_F(PresetsResultListTest, WithoutABrowserControllerTheBuildFails)
{
    // The manager lets go of the controller first, then the fixture gives up its own pointer.
    // BuildElements is called directly afterwards because BuildList would throw on the expected
    // failure.
    manager.SetPresetBrowserController(nullptr);
    browser = nullptr;
    EXPECT_FALSE(BuildElements(std::string(R"(<presetbrowserresultlist title="PRL Body" )") +
                               Testing::ResultListXmlAttributes(200) + "/>"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("The preset Browser Controller hasn't been created yet"));
}

TEST_F(PresetsResultListTest, ThePresetCountFollowsTheRows)
{
    std::vector<std::string> counts;
    PresetBrowserResultList& list = BuildList();
    RecordSignal<void(const std::string&)>(list, "NbPresetsChanged", counts);
    list.RowsChanged();
    list.SetRows(std::vector<SBrowserRow>(2));
    list.RowsChanged();
    // Two entries for two RowsChanged calls: SetRows by itself sends nothing. Zero takes the
    // singular, and the plural starts at 2.
    EXPECT_THAT(counts, ElementsAre("NbPresetsChanged(0 preset)", "NbPresetsChanged(2 presets)"));
}

TEST_F(PresetsResultListTest, AnEmptyListSaysHowManyPresetsTheTagHas)
{
    PresetBrowserResultList& list = BuildList();
    list.UpdateAccessibilityText({}, false);
    EXPECT_EQ(list.getTitle(), "0 presets found");
    list.UpdateAccessibilityText("Liked", false);
    EXPECT_EQ(list.getTitle(), "Liked presets, 0 presets found");
    // With no rows there is nothing to like, so the shortcut reports the key as not handled.
    EXPECT_FALSE(list.keyPressed(juce::KeyPress('l', juce::ModifierKeys::commandModifier, 'l')));
}

TEST_F(PresetsResultListTest, TheHeartOfASelectedRowTogglesTheWholeSelection)
{
    PresetsResultList& list = BuildWithPresets({"Bass", "Lead", "Pad", "Keys"});
    // Three of the four rows are selected, which leaves row 3 as the one outside the selection.
    list.SetSelection({0, 1, 2}, false);
    Release(list, kHeartX, 1);
    EXPECT_THAT(journal.liked, ElementsAre("0 on", "1 on", "2 on"));
    EXPECT_THAT(list.GetSelection(), ElementsAre(0, 1, 2));
    journal.liked.clear();
    // A heart outside the selection toggles its own row only, and the selection stays. The later
    // release on the same row's text does move the selection there.
    Release(list, kHeartX, 3);
    EXPECT_THAT(journal.liked, ElementsAre("3 on"));
    EXPECT_THAT(list.GetSelection(), ElementsAre(0, 1, 2));
    Release(list, kTextX, 3);
    EXPECT_THAT(list.GetSelection(), ElementsAre(3));
}

TEST_F(PresetsResultListTest, CtrlLLikesTheSelectionByItsFirstRow)
{
    PresetsResultList& list = BuildWithPresets({"Bass", "Lead"});
    // The selection is given in reverse, yet the journal lists row 0 first because the liked rows
    // are keyed by row.
    list.SetSelection({1, 0}, false);
    EXPECT_TRUE(list.keyPressed(juce::KeyPress('L', juce::ModifierKeys::commandModifier, 'L')));
    EXPECT_THAT(journal.liked, ElementsAre("0 on", "1 on"));
}

TEST_F(PresetsResultListTest, CtrlDigitsAndDeleteToggleTags)
{
    // The tags are made before the list, Red first and Orange second; the digit keys below count
    // in that order.
    TagFile("Red", *browser);
    TagFile("Orange", *browser);
    PresetsResultList& list = BuildWithPresets({"Bass", "Lead"});
    const auto tagsOf = [&](int row) { return list.GetSelectionTags({row}).first; };
    list.SetSelection({0}, false);
    EXPECT_TRUE(list.keyPressed(juce::KeyPress('2', juce::ModifierKeys::commandModifier, '2')));
    EXPECT_THAT(tagsOf(0), ElementsAre("Orange"));
    // There is no third tag. The key still counts as handled, but the row's tags stay as they
    // were.
    EXPECT_TRUE(list.keyPressed(juce::KeyPress('3', juce::ModifierKeys::commandModifier, '3')));
    EXPECT_THAT(tagsOf(0), ElementsAre("Orange"));
    // One of the two carries the current tag: Delete takes it from both.
    browser->GetTagsController().SetSelection("Orange");
    list.SetSelection({0, 1}, false);
    EXPECT_TRUE(list.keyPressed(juce::KeyPress(juce::KeyPress::deleteKey)));
    EXPECT_THAT(tagsOf(0), IsEmpty());
    // Now neither row carries the current tag, so the same key puts it on both, including row 1,
    // which did not have it before.
    EXPECT_TRUE(list.keyPressed(juce::KeyPress(juce::KeyPress::deleteKey)));
    EXPECT_THAT(tagsOf(0), ElementsAre("Orange"));
    EXPECT_THAT(tagsOf(1), ElementsAre("Orange"));
}

TEST_F(PresetsResultListTest, TheMenuOfTwoRowsDeletesBothAfterTheQuestion)
{
    MakePlaylist("Gig");
    PresetsResultList& list = BuildWithPresets({"Bass", "Lead", "Pad"});
    list.SetSelection({0, 1}, false);
    // Row 1 belongs to the selection, so the menu covers both rows. The expected texts are
    // flattened: "Tags..." has no entries under it because no tag exists, and the last three
    // belong to the playlist submenu.
    const auto texts = OpenMenu(list, 1, PresetMenuIds::kDelete);
    EXPECT_THAT(
        texts, ElementsAre("Delete Preset", "-", "Tags...", "Add To Playlist", "Gig", "-", "+ New Playlist"));
    EXPECT_EQ(Message().GetTitleComponent()->GetText(), "Delete Presets");
    EXPECT_EQ(MessageText(), "Are you sure you want to delete 2 presets?");
    Testing::Click(*Message().GetButton(0));
    // Button 0 is Ok. The deletion reaches the list through the browser's update callback, so the
    // same list object now shows one row; the file check shows that the preset left the disk as
    // well.
    EXPECT_THAT(Names(list), ElementsAre("Pad"));
    EXPECT_FALSE(fs::exists(presetsRoot / "Synth" / "User" / "Mine" / "Bass"));
}

TEST_F(PresetsResultListTest, ARightClickOnAnUnselectedRowSelectsItFirst)
{
    PresetsResultList& list = BuildWithPresets({"Bass", "Lead"});
    list.SetSelection({0}, false);
    OpenMenu(list, 1, PresetMenuIds::kDelete);
    // The click landed outside the selection {0}, so the selection moved to row 1 before the menu
    // opened. The question therefore speaks of one preset, and the listener was told of a right
    // click on that row.
    EXPECT_THAT(list.GetSelection(), ElementsAre(1));
    EXPECT_THAT(journal.clicks, Contains(std::pair{1, int{ResultList::rightClick}}));
    EXPECT_EQ(MessageText(), "Are you sure you want to delete 1 preset?");
    // Button 1 is Cancel: both presets stay in the list.
    Testing::Click(*Message().GetButton(1));
    EXPECT_THAT(Names(list), ElementsAre("Bass", "Lead"));
}

TEST_F(PresetsResultListTest, AFactoryPresetInTheMenuRowsTakesDeleteAway)
{
    const fs::path factory = presetsRoot / "Synth" / "User" / "Mine" / "Organ";
    PresetData data = Testing::UserPresetsFixture::MakePreset("Mine", "Organ");
    // WritePreset has no way to set this flag, so the file is written by hand, and before
    // BuildWithPresets so that its scan finds it. It lies in the user folder next to Bass, which
    // shows that the flag and not the folder decides.
    data.id.isFactory = true;
    fs::create_directories(factory.parent_path());
    ASSERT_TRUE(PresetData::WritePresetFile(factory, data));
    PresetsResultList& list = BuildWithPresets({"Bass"});
    ASSERT_THAT(Names(list), ElementsAre("Bass", "Organ"));
    list.SetSelection({0, 1}, false);
    // Bass alone could be deleted, but Organ is among the menu's rows and a single factory preset
    // withdraws the entry for all of them. With only row 0 selected it comes back.
    EXPECT_THAT(OpenMenu(list, 0), Not(Contains("Delete Preset")));
    list.SetSelection({0}, false);
    EXPECT_THAT(OpenMenu(list, 0), Contains("Delete Preset"));
}

TEST_F(PresetsResultListTest, WithoutPlaylistsTheMenuHasNoPlaylistSubmenu)
{
    // The constant goes in through the sections argument, because it belongs to the whole document
    // and not to the list element.
    PresetsResultList& list = BuildWithPresets(
        {"Bass"}, {}, R"(<constants><double name="IS_USING_PLAYLISTS" value="0"/></constants>)");
    EXPECT_FALSE(list.ArePlaylistsEnabled());
    EXPECT_THAT(OpenMenu(list, 0), Not(Contains("Add To Playlist")));
}

TEST_F(PresetsResultListTest, AChosenTagIsAddedToTheMenuRowsThenTakenOff)
{
    TagFile("Red", *browser);
    PresetsResultList& list = BuildWithPresets({"Bass", "Lead"});
    list.SetSelection({0, 1}, false);
    EXPECT_THAT(OpenMenu(list, 0, PresetMenuIds::kFirstTag), Contains("Red"));
    EXPECT_THAT(list.GetSelectionTags({0, 1}).first, ElementsAre("Red"));
    // The same choice a second time: both rows carry the tag by now, so it is taken off both.
    OpenMenu(list, 0, PresetMenuIds::kFirstTag);
    EXPECT_THAT(list.GetSelectionTags({0, 1}).first, IsEmpty());
}

TEST_F(PresetsResultListTest, AChosenPlaylistGetsTheMenuPresets)
{
    MakePlaylist("Gig");
    PresetsResultList& list = BuildWithPresets({"Bass", "Lead"});
    std::vector<std::string> journalOfSignals;
    RecordSignal<void()>(list, "CreateNewPlaylist", journalOfSignals);
    list.SetSelection({0, 1}, false);
    // The first playlist id stands for index 0 of the playlist names, which is "Gig" here.
    OpenMenu(list, 0, PresetMenuIds::kFirstPlaylist);
    playlists->OpenPlaylist("Gig");
    EXPECT_EQ(playlists->GetRows().size(), 3u);
    // Choosing a new playlist only emits the signal. The journal holds this one entry, so adding
    // to an existing playlist did not emit it.
    OpenMenu(list, 0, PresetMenuIds::kNewPlaylist);
    EXPECT_THAT(journalOfSignals, ElementsAre("CreateNewPlaylist"));
}

TEST_F(PresetsResultListTest, ATwoRowDragSignalsOnlyTheCount)
{
    PresetsResultList& list = BuildWithPresets({"Bass", "Lead", "Pad"});
    std::vector<std::string> signals;
    for (const char* name : {"StartDraggingPreset", "StartDraggingPresetRestricted", "PresetDropped"})
        RecordSignal<void()>(list, name, signals);
    RecordSignal<void(int)>(list, "StartDraggingPresetList", signals);
    list.SetSelection({0, 2}, false);
    // The drag starts at y = 50, which is row 2 and part of the selection {0, 2}, so both rows
    // travel. It ends at y = 90, below the three rows.
    list.mouseDrag(Testing::DragEvent(list, {kTextX, 50}, {kTextX, 90}));
    EXPECT_THAT(signals, ElementsAre("StartDraggingPresetList(2)"));
    EXPECT_EQ(list.GetDraggedPresetCount(), 2);
    ASSERT_EQ(list.GetDraggedPresets().size(), 2u);
    // The dragged presets follow the selected rows, so index 1 is row 2, "Pad", and not row 1.
    EXPECT_EQ(list.GetDraggedPresets()[1].data.id.name, "Pad");
    // The release at row 4 has the same y = 90 where the drag ended; it closes the drag and adds
    // the drop signal.
    Release(list, kTextX, 4);
    EXPECT_THAT(signals, ElementsAre("StartDraggingPresetList(2)", "PresetDropped"));
}

TEST_F(PresetsResultListTest, ADropTargetsPendingActionRunsOnceAfterTheRelease)
{
    PresetsResultList& list = BuildWithPresets({"Bass", "Lead"});
    int runs = 0;
    list.mouseDrag(Testing::DragEvent(list, {kTextX, 30}, {kTextX, 90}));
    list.SetPendingDropAction([&runs] { ++runs; });  // as a target does while the drag is over it
    Release(list, kTextX, 4);
    EXPECT_EQ(runs, 0) << "posted: it runs after the release";
    // Lets the message loop run for 20 ms so that the posted action gets its turn; without this it
    // would still be waiting in the queue.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(list.TakePendingDropAction()) << "cleared";

    // The same gesture again without setting an action. If the first action had been kept, the
    // counter would reach 2.
    list.mouseDrag(Testing::DragEvent(list, {kTextX, 30}, {kTextX, 90}));
    Release(list, kTextX, 4);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_EQ(runs, 1) << "a later drag without an action runs none";
}

TEST_F(PresetsResultListTest, AOneRowDragSignalsThePresetToo)
{
    PresetsResultList& list = BuildWithPresets({"Bass", "Lead"});
    std::vector<std::string> signals;
    for (const char* name : {"StartDraggingPreset", "StartDraggingPresetRestricted"})
        RecordSignal<void()>(list, name, signals);
    // Nothing is selected beforehand: a drag that starts at y = 30 picks up row 1, "Lead", by
    // itself.
    list.mouseDrag(Testing::DragEvent(list, {kTextX, 30}, {kTextX, 90}));
    EXPECT_THAT(signals, ElementsAre("StartDraggingPreset", "StartDraggingPresetRestricted"));
    // The list gives paths with forward slashes, so the expected path is put into its generic form
    // to match on Windows too.
    EXPECT_EQ(list.GetFirstDraggedPresetPath(),
              (presetsRoot / "Synth" / "User" / "Mine" / "Lead").generic_string());
}

TEST_F(PresetsResultListTest, ARowWhoseFileVanishedFailsWithAPopupAndGoesAtTheNextScan)
{
    PresetsResultList& list = BuildWithPresets({"Bass", "Lead"});
    // The file goes after the scan, so the list still has a row for it and the load fails only
    // when the file is needed.
    fs::remove(presetsRoot / "Synth" / "User" / "Mine" / "Bass");
    EXPECT_FALSE(list.LoadRow(0));
    EXPECT_TRUE(Message().isVisible());
    EXPECT_THAT(MessageText(), HasSubstr("\"Bass\" could not be loaded"));
    // The failed load leaves no current preset behind.
    EXPECT_TRUE(manager.GetCurrentPresetPath().empty());
    // Dropping the missing file from the browser's data and updating the browser are separate
    // steps; the update is what hands the list its new rows.
    browser->RemoveMissingPresetFiles({Testing::kUserPresetsSynth});
    browser->UpdateBrowser(true, false);
    EXPECT_THAT(Names(list), ElementsAre("Lead"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
