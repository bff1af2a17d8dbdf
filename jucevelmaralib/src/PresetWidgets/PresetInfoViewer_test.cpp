/*
 * Builds the viewer from GUI XML over a preset database and preset files in a temporary folder,
 * then checks what edits do to the widgets, the files and the database rows. The fixture's
 * constructor writes two presets, has the browser index them and makes the first the manager's
 * current one. A test then sets up the manager, the selection or the playlist and builds the
 * viewer, because the build and the "UpdateInfo" after it pick that state up. Edits go in through
 * the editors, clicks on grid items or slots called by name. Results are read back from the
 * components, from the file on disk and by SQL, so a save that reaches one of these but not
 * another is noticed.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetInfoViewer.h"

#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/FakePresetBrowserHost.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/PresetWidgets/PresetManagerBrowserHost.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PresetSaveTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::TestBuilder;

std::string Box(const std::string& name, int y)
{
    // The name goes into the XML unescaped, so it must hold no quote or markup characters.
    return R"(<textbox title=")" + name + R"(" editable="1" x="0" y=")" + std::to_string(y) +
           R"(" w="300" h="20"/>)";
}

// The viewer's children, less the one named.
std::string ViewerChildren(const std::string& without = {})
{
    // Each element that is added moves y down by 25 within its own argument, so one left out takes
    // no space: with nothing left out the text boxes lie at 25, 50, 75 and 100.
    std::string children;
    int y = 0;
    for (const char* name : {"Preset Name Editor", "Preset Sound Designer Editor", "Preset Artist Editor",
                             "Preset Comments Editor"})
        if (name != without)
            children += Box(name, y += 25);
    // y runs on from the text boxes, which puts the two drop-downs at 125 and 150, above the
    // grid's fixed 200.
    for (const auto& [name, itemType] :
         {std::pair{"Preset Type Selector", "Types"}, std::pair{"Preset Pack Selector", "Packs"}})
        if (name != without)
            children += Testing::ComboboxElement(name, itemType, y += 25);
    // Comparing with the std::string compares the characters, so the default empty name leaves
    // nothing out.
    if (without != "preset_viewer_characteristics")
        children +=
            R"(<smartfilledcomponent title="preset_viewer_characteristics" x="0" y="200" w="300" h="30" item-h="30"/>)";
    return children;
}

// The three shared set grids (taking new values) less the one named, and the connections of their
// toggles and of the characteristics grid's to the viewer "Info".
std::string SetGrids(const std::string& without = {})
{
    // The elements and their connections are gathered separately because they end up in different
    // sections of the GUI file. y grows before it is used, so the grids lie at 350, 380 and 410.
    std::string grids, actions;
    int y = 320;
    for (const char* name : {"Characteristics Set Styles", "Characteristics Set Genres",
                             "Characteristics Set Characteristics"}) {
        // Skips the connection along with the grid, so that no action names a source that does not
        // exist.
        if (name == without)
            continue;
        grids += R"(<editablesmartfilledcomponent title=")" + std::string(name) + R"(" x="0" y=")" +
                 std::to_string(y += 30) + R"(" w="300" h="30" item-h="30"/>)";
        actions += R"(<connect signal="AddOrRemoveNames" src=")" + std::string(name) +
                   R"(" slot="AddOrRemoveCharacteristicsView" dest="Info"/>)";
    }
    // The opposite direction to the connections above: a toggle in the viewer's own grid goes to
    // the sets, a toggle in a set goes to the viewer's grid.
    actions += R"(<connect signal="AddOrRemoveNames" src="preset_viewer_characteristics" )"
               R"(slot="AddOrRemoveCharacteristicsSet" dest="Info"/>)";
    // Closes the "components" section that BuildViewer opens, and adds the actions after it. A
    // caller that passes its own text instead of this result has to close the section too.
    return grids + "</components><actions>" + actions + "</actions>";
}

// A viewer over a fresh library of the product "Synth" whose bank "Basses" holds "Bass" (its comment
// "round", its styles "Warm" and "round") and "Deep" (its comment "dark", its styles "Warm" and
// "dark"), "Bass" being the manager's current preset.
class PresetInfoViewerTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    PresetInfoViewerTest()
    {
        // The controller goes to the manager before any viewer is built, since the viewer's
        // constructor throws without one. The raw pointer is taken before the move, which leaves
        // "owned" empty.
        auto owned = std::make_unique<PresetBrowserController>(OpenPresetDatabase(presets.Path()), Root());
        owned->SetCurrentInstrument(Testing::kUserPresetsSynth);
        browser = owned.get();
        manager.SetPresetBrowserController(std::move(owned));
        // Both files must exist before ProcessPresetsFiles scans the product's folder, or the
        // database would have no rows for them.
        bass = WritePreset("Bass", "round");
        WritePreset("Deep", "dark");
        browser->ProcessPresetsFiles(Root() / "Synth", "", false);
        browser->SetListView(&list);
        browser->SetHost(&host);
        // The current preset is read back from its file, so the manager starts with what is on
        // disk, under the same path spelling (forward slashes) that the tests compare with.
        PresetData current;
        EXPECT_TRUE(PresetData::ReadPresetFile(bass, current, 0));
        manager.SetCurrentPreset(current, bass.generic_string(), 0);
    }
    // The components live in the base class, which is destroyed after this class's members. They
    // refer to the manager and the browser, so they have to go here, while those still exist.
    ~PresetInfoViewerTest() override { DestroyComponents(); }

    fs::path Root() const { return presets.Path() / "presets"; }
    fs::path BankFolder() const { return Root() / "Synth" / "User" / "Basses"; }

    // The comment doubles as the second style: WritePreset("Deep", "dark") gives the comment
    // "dark" and the styles "Warm" and "dark". The two presets therefore share one style and
    // differ in the other, which the multiple-selection tests rely on.
    fs::path WritePreset(const std::string& name, const std::string& comment)
    {
        PresetData data = Testing::UserPresetsFixture::MakePreset("Basses", name);
        data.id.comment = comment;
        data.id.characteristics = {{"Styles", {"Warm", comment}}};
        const fs::path path = BankFolder() / name;
        // The first call creates the bank's folder; for the second it is already there, which
        // create_directories accepts.
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(PresetData::WritePresetFile(path, data));
        return path;
    }

    // Reads the file anew, so a test sees what was written and not what the manager holds in
    // memory.
    PresetDataId ReadId(const fs::path& path)
    {
        PresetData data;
        EXPECT_TRUE(PresetData::ReadPresetFile(path, data, 0)) << path;
        return data.id;
    }

    // Returns false when the build fails, with the reason in builder->GetLastError(). It may be
    // called several times in a test, as every call starts with a new builder.
    bool BuildViewer(const std::string& children, const std::string& sets = SetGrids())
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh =
                std::make_unique<TestBuilder>(newRoot, &manager, BasicMidiAssignmentManager::GetInstance());
            // The factory must know the element types used in the XML below before Build runs: the
            // viewer and its grids, the popup, the text boxes and the button.
            RegisterPresetWidgetComponents(fresh->GetFactory());
            RegisterDialogsComponents(fresh->GetFactory());
            RegisterTextBoxComponents(fresh->GetFactory());
            Testing::RegisterPlainButton(fresh->GetFactory());
            return fresh;
        });
        return Build(GuiFile("<components>" + Testing::PopupElement("message-popup", "MessagePopup") +
                             R"(<preset-viewer title="Info" x="0" y="0" w="300" h="300">)" + children +
                             "</preset-viewer>" + sets));
    }

    // Builds a new viewer with each call, so call it once the manager and the selection are as the
    // test wants them, and again after changing something the build depends on. A failed build is
    // reported first; the lookup after it cannot give a usable viewer.
    PresetInfoViewer& Viewer()
    {
        EXPECT_TRUE(BuildViewer(ViewerChildren())) << builder->GetLastError();
        auto& viewer = dynamic_cast<PresetInfoViewer&>(Component("Info"));
        CallSlot<void()>(viewer, "UpdateInfo");
        return viewer;
    }

    // The cast is to a reference, so a component of another type throws std::bad_cast instead of
    // giving a null pointer.
    TextBox& Editor(const std::string& name) { return dynamic_cast<TextBox&>(Component(name)); }
    // The drop-down's text is a component of its own, named after the drop-down with " text"
    // appended.
    TextBox& SelectorEntry(const std::string& name) { return Editor(name + " text"); }
    SmartFilledComponent& Grid(const std::string& name)
    {
        return dynamic_cast<SmartFilledComponent&>(Component(name));
    }
    SmartFilledComponent& Set(const std::string& set) { return Grid("Characteristics Set " + set); }

    // Types the value into the grid's " + " item and closes its editor.
    static void TypeNewValue(SmartFilledComponent& grid, const std::string& value)
    {
        // The " + " item is the last one of the grid. The assertion stops a grid without it here,
        // before the text of a real value is overwritten; it leaves this helper and not the
        // calling test.
        EditableButton& item = grid.GetItem(grid.GetItemCount() - 1);
        ASSERT_EQ(item.GetText(), " + ");
        item.SetText(value);
        // Tells the grid that its item changed, as the end of an edit in the item would, which
        // makes the grid take the new value.
        grid.ComponentChanged(&item);
    }

    // Clicks the grid's item showing the value.
    void ClickItem(SmartFilledComponent& grid, const std::string& value)
    {
        for (int i = 0; i < grid.GetItemCount(); ++i)
            if (grid.GetItem(i).GetText() == value) {
                // Leaves the loop right after the click: the click starts a save that shows the
                // grids again, so the items must not be walked any further.
                Testing::Click(grid.GetItem(i));
                return;
            }
        // Not fatal, so the test goes on and its later expectations show the state without the
        // click.
        ADD_FAILURE() << "no item " << value;
    }

    // "set:name" of the rows linked to the preset, sorted.
    std::vector<std::string> Linked(const std::string& preset)
    {
        // The database compares text by byte value, so capitals sort before small letters:
        // "Styles:Warm" comes before "Styles:dark". Expected lists have to follow that order.
        return Rows(
            "SELECT ct.name || ':' || c.name FROM Preset_Characteristics pc INNER JOIN Characteristics c ON "
            "c.key_id = pc.characteristic_key INNER JOIN Characteristics_Types ct ON ct.key_id = c.type_key "
            "INNER JOIN Preset_Id pi ON pi.key_id = pc.preset_key WHERE pi.name = '" +
            preset + "' ORDER BY ct.name, c.name");
    }

    // Types the text into the editor and presses Return.
    void Commit(const std::string& name, const std::string& text)
    {
        // Setting the text without a notification leaves NotifyEditEnded as the one event the
        // viewer gets, with true for a committed edit, and it is that commit which saves.
        TextBox& box = Editor(name);
        box.GetEditor().setText(juce::String::fromUTF8(text.c_str()), false);
        box.NotifyEditEnded(true);
    }

    MessagePopup& Message() { return dynamic_cast<MessagePopup&>(Component("MessagePopup")); }

    // Fills the result list by hand in place of a search. Call it before the viewer is built or
    // updated, since the shown information is merged from the selected rows at that time.
    std::vector<int> SelectBoth()
    {
        auto& results = browser->GetModel().Results();
        results.clear();
        // Both queries sort by name, so the path at an index belongs to the key at the same index.
        const std::vector<std::string> paths = Rows("SELECT file_path FROM Preset_Id ORDER BY name");
        for (const std::string& key : Rows("SELECT key_id FROM Preset_Id ORDER BY name")) {
            results.emplace_back();
            results.back().key = std::stoi(key);
            // The row was just appended, so size() - 1 is its own index: 0 for "Bass" and 1 for
            // "Deep".
            results.back().filePath = paths.at(results.size() - 1);
        }
        list.selected = {0, 1};
        return list.selected;
    }

    // Query returns 0 on success. A failing statement is reported with its text and the list stays
    // as far as it was filled.
    std::vector<std::string> Rows(const std::string& sql)
    {
        std::vector<std::string> values;
        EXPECT_EQ(browser->GetModel().GetDatabase().Query(Sql(sql), &values), 0) << sql;
        return values;
    }

    // Members are destroyed in reverse order, so the instrument's registration outlasts everything
    // below that uses it, and the temporary folder outlasts the manager, which owns the controller
    // with the open database.
    Testing::ScopedInstrument synth{Testing::kUserPresetsSynth, Testing::UserPresetsSynthInfo()};
    Velmara::Testing::TempFolder presets;
    Testing::TestPresetManager manager;
    // Not owned: the manager holds the controller, and the pointer is valid as long as the manager
    // is.
    PresetBrowserController* browser = nullptr;
    FakePresetListView list;
    PresetManagerBrowserHost host{manager};
    fs::path bass;
};

TEST_F(PresetInfoViewerTest, TheCurrentPresetIsShownAndEditable)
{
    PresetInfoViewer& viewer = Viewer();
    EXPECT_EQ(Editor("Preset Name Editor").GetCommittedText(), "Bass");
    EXPECT_EQ(Editor("Preset Comments Editor").GetCommittedText(), "round");
    EXPECT_EQ(SelectorEntry("Preset Type Selector").GetCommittedText(), "Bass");
    EXPECT_EQ(SelectorEntry("Preset Pack Selector").GetCommittedText(), "Basses");
    // The text for an empty field stays blank with one preset; it is the multiple selection that
    // puts a text there.
    EXPECT_EQ(Editor("Preset Name Editor").GetEmptyText(), "");
    EXPECT_TRUE(viewer.IsInEditMode());
    EXPECT_TRUE(Editor("Preset Name Editor").isEnabled());
    EXPECT_FALSE(Editor("Preset Artist Editor").isEnabled()) << "only in sound-design mode";
}

// A star at the end of the name is dropped before the save. The commit is also a rename: "Bass2*"
// makes the file "Bass2", removes "Bass", updates the row and moves the manager's current path
// along.
TEST_F(PresetInfoViewerTest, ANameShownWithItsModifiedMarkerIsSavedWithout)
{
    Viewer();
    Commit("Preset Name Editor", "Bass2*");
    EXPECT_FALSE(fs::exists(bass));
    EXPECT_EQ(ReadId(BankFolder() / "Bass2").name, "Bass2");
    EXPECT_FALSE(fs::exists(BankFolder() / "Bass2*"));
    EXPECT_EQ(manager.GetCurrentPresetPath(), (BankFolder() / "Bass2").generic_string());
    EXPECT_THAT(Rows("SELECT name FROM Preset_Id ORDER BY name"), ::testing::ElementsAre("Bass2", "Deep"));
}

TEST_F(PresetInfoViewerTest,
       WithoutSetsTheCharacteristicsAreShownSelectedKeptBySavesAndRemovedWhenSwitchedOff)
{
    // Has to be set before the viewer is built, because the build looks for the set grids unless
    // the manager says there are none.
    manager.noCharacteristicSets = true;
    PresetInfoViewer& viewer = Viewer();
    auto& grid = dynamic_cast<SmartFilledComponent&>(Component("preset_viewer_characteristics"));
    EXPECT_THAT(grid.GetSelectedNames(), ::testing::UnorderedElementsAre("Warm", "round"));
    const std::string linked = "SELECT c.name FROM Preset_Characteristics pc INNER JOIN Characteristics c ON "
                               "c.key_id = pc.characteristic_key INNER JOIN Preset_Id pi ON pi.key_id = "
                               "pc.preset_key WHERE pi.name = 'Bass' ORDER BY c.name";
    // A save of another field must leave the links alone; the style "round" stays although the
    // comment it resembles becomes "rounder".
    Commit("Preset Comments Editor", "rounder");
    EXPECT_THAT(Rows(linked), ::testing::ElementsAre("Warm", "round"));
    // The slot takes the toggle as an int: 0 switches the value off. This one call is enough to
    // save, with no editor committed.
    CallSlot<void(const std::string&, int)>(viewer, "AddOrRemoveCharacteristicsView", std::string("Warm"), 0);
    EXPECT_THAT(Rows(linked), ::testing::ElementsAre("round"));
}

TEST_F(PresetInfoViewerTest, TheSetGridsOfferTheirSetsValuesAndSelectThoseOfTheShownPreset)
{
    // Does not go through Viewer(), since the attribute has to be set between the build and the
    // "UpdateInfo" that fills the grids.
    for (const bool editable : {true, false}) {
        SCOPED_TRACE(editable ? "editable" : "not editable");
        ASSERT_TRUE(BuildViewer(ViewerChildren())) << builder->GetLastError();
        auto& viewer = dynamic_cast<PresetInfoViewer&>(Component("Info"));
        viewer.SetEditableCharacteristics(editable);
        CallSlot<void()>(viewer, "UpdateInfo");
        // The offer comes from the whole library: "dark" is in it although only "Deep" uses it,
        // and it stays unselected for "Bass".
        const std::vector<std::string> styles{"Warm", "dark", "round"};
        std::vector<std::string> offered = styles;
        if (editable)
            offered.push_back(" + ");
        EXPECT_EQ(Set("Styles").GetFilledNames(), offered);
        EXPECT_THAT(Set("Styles").GetSelectedNames(), ::testing::ElementsAre("Warm", "round"));
        // No preset has a genre, so the grid holds just the " + " item, or nothing when new values
        // are not allowed.
        EXPECT_EQ(Set("Genres").GetFilledNames(),
                  editable ? std::vector<std::string>{" + "} : std::vector<std::string>{});
        EXPECT_THAT(Grid("preset_viewer_characteristics").GetSelectedNames(),
                    ::testing::ElementsAre("Warm", "round"));
    }
}

TEST_F(PresetInfoViewerTest, TheSetsOfAFactoryPresetAreEditableOnlyInSoundDesignMode)
{
    // Marks a copy as factory and hands it back to the manager; the file on disk is left as it
    // was.
    PresetData current = manager.GetCurrentPreset();
    current.id.isFactory = true;
    manager.SetCurrentPreset(current, bass.generic_string(), 0);
    for (const bool soundDesign : {false, true}) {
        SCOPED_TRACE(soundDesign ? "sound design" : "user");
        manager.soundDesignMode = soundDesign;
        Viewer();
        for (const char* set : {"Styles", "Genres", "Characteristics"})
            EXPECT_EQ(Set(set).isEnabled(), soundDesign) << set;
        EXPECT_EQ(Grid("preset_viewer_characteristics").isEnabled(), soundDesign);
    }
}

TEST_F(PresetInfoViewerTest, AClickInASetSavesTheSetsSelectionIntoTheRowsAndTheFile)
{
    Viewer();
    // "Warm" was selected, so the click switches it off. The path goes from the set grid through
    // its connection to the characteristics grid and from there into the save.
    ClickItem(Set("Styles"), "Warm");
    EXPECT_THAT(Linked("Bass"), ::testing::ElementsAre("Styles:round"));
    EXPECT_EQ(ReadId(bass).characteristics, (Characteristics{{"Styles", {"round"}}}));
    EXPECT_THAT(Grid("preset_viewer_characteristics").GetSelectedNames(), ::testing::ElementsAre("round"));
    EXPECT_THAT(Set("Styles").GetSelectedNames(), ::testing::ElementsAre("round"))
        << "shown again after the save";
    // The other preset with "Warm" keeps it: the click takes the value from the shown preset and
    // not from the library.
    EXPECT_THAT(Linked("Deep"), ::testing::ElementsAre("Styles:Warm", "Styles:dark"));
}

TEST_F(PresetInfoViewerTest, AValueTypedIntoASetBecomesOneOfItsValuesAndThePresets)
{
    Viewer();
    // The set had no values before, so this covers all that a new one needs: a value in the
    // library, a link to the preset, an entry in the file, and a selected item in front of " + ".
    TypeNewValue(Set("Genres"), "Ambient");
    EXPECT_THAT(Linked("Bass"), ::testing::ElementsAre("Genres:Ambient", "Styles:Warm", "Styles:round"));
    EXPECT_EQ(Set("Genres").GetFilledNames(), (std::vector<std::string>{"Ambient", " + "}));
    EXPECT_THAT(Set("Genres").GetSelectedNames(), ::testing::ElementsAre("Ambient"));
    EXPECT_EQ(ReadId(bass).characteristics.at("Genres"), std::vector<std::string>{"Ambient"});
}

TEST_F(PresetInfoViewerTest, AClickInTheCharacteristicsGridSelectsTheSameInEverySet)
{
    Viewer();
    // The same save started from the other grid: "round" goes off there, the set follows, and
    // "Warm" is what remains to be written.
    ClickItem(Grid("preset_viewer_characteristics"), "round");
    EXPECT_THAT(Set("Styles").GetSelectedNames(), ::testing::ElementsAre("Warm"));
    EXPECT_THAT(Linked("Bass"), ::testing::ElementsAre("Styles:Warm"));
}

TEST_F(PresetInfoViewerTest, InAMultipleSelectionASetWritesOnlyWhatWasSwitchedOnOrOff)
{
    SelectBoth();
    Viewer();
    // The sets select what at least one of the presets has. Writing this selection as it stands
    // would give "Bass" the style "dark" and "Deep" the style "round".
    EXPECT_THAT(Set("Styles").GetSelectedNames(), ::testing::ElementsAre("Warm", "dark", "round"));
    // Saves with no toggle since the grids were shown, so the changes are empty and both presets
    // keep their links.
    Commit("Preset Comments Editor", "");
    EXPECT_THAT(Linked("Bass"), ::testing::ElementsAre("Styles:Warm", "Styles:round")) << "nothing switched";
    // Only the differences are written: "Warm" goes from both and "Ambient" comes to both, while
    // "round" and "dark" stay with their own presets although the grid shows both selected.
    ClickItem(Set("Styles"), "Warm");
    TypeNewValue(Set("Genres"), "Ambient");
    EXPECT_THAT(Linked("Bass"), ::testing::ElementsAre("Genres:Ambient", "Styles:round"));
    EXPECT_THAT(Linked("Deep"), ::testing::ElementsAre("Genres:Ambient", "Styles:dark"));
}

TEST_F(PresetInfoViewerTest, AFailedCharacteristicsWriteSaysSoAndLeavesRowsAndFileAsTheyWere)
{
    Viewer();
    const std::string before = Testing::UserPresetsFixture::ReadText(bass);
    // From here on the database refuses new links, so the write of the characteristics fails
    // partway. The rows for "Warm" and "round" must be there afterwards all the same, so whatever
    // was done before the refusal has to be undone.
    browser->GetModel().GetDatabase().Execute(
        Sql("CREATE TRIGGER refuse BEFORE INSERT ON Preset_Characteristics BEGIN SELECT RAISE(ABORT, "
            "'refused'); END"));
    ClickItem(Set("Styles"), "Warm");
    EXPECT_EQ(Message().GetMessageComponent()->GetText(), "The characteristics could not be saved.");
    EXPECT_EQ(ReadId(bass).characteristics, (Characteristics{{"Styles", {"Warm", "round"}}}));
    EXPECT_THAT(Linked("Bass"), ::testing::ElementsAre("Styles:Warm", "Styles:round"));
    EXPECT_THAT(Set("Styles").GetSelectedNames(), ::testing::ElementsAre("Warm", "round"))
        << "shown as saved";
}

TEST_F(PresetInfoViewerTest, TheBrowserIsToldThePresetsDidNotChangeBeforeItsRefresh)
{
    Viewer();
    std::vector<bool> changedAtRefresh;
    // Starts from true, so the false seen in the refresh can only come from the save. The flag is
    // read inside the callback, because its value after the save would not show the order.
    browser->MarkPresetsChanged(true);
    browser->onBrowserUpdate = [this, &changedAtRefresh](bool, bool) {
        changedAtRefresh.push_back(browser->ArePresetsChanged());
    };
    Commit("Preset Comments Editor", "saved");
    // One element also means that the commit refreshes the browser exactly once.
    EXPECT_THAT(changedAtRefresh, ::testing::ElementsAre(false));
}

TEST_F(PresetInfoViewerTest, ThePlaylistTitleNamesTheSongWhileThePlaylistsCurrentRowIsTheShownPreset)
{
    // The function given for running tasks drops them, so nothing the controller hands to it runs
    // during the test.
    auto playlists = std::make_shared<PlaylistController>(*browser, Testing::kUserPresetsSynth,
                                                          [](std::function<void()>) {});
    browser->SetPlaylistController(playlists);
    PlaylistFile file("Live", Testing::kUserPresetsSynth, *browser, true, false);
    file.AddSong("Verse", -1);
    file.AddPresetsToSong("Verse", {{"u1", bass.generic_string()}});
    // The playlist must be on disk before Refresh looks for it, and Refresh must come before it
    // can be opened by name.
    ASSERT_TRUE(file.Save(true));
    playlists->Refresh();
    playlists->OpenPlaylist("Live");
    ASSERT_TRUE(BuildViewer(ViewerChildren() + Box("Preset Playlist Title", 300))) << builder->GetLastError();
    // Row 1 is the preset "Bass" below its song, which gives "Verse: Bass". Row 0 is not the shown
    // preset, so the title from the step before has to be cleared.
    for (const auto& [row, title] : {std::pair{1, "Verse: Bass"}, std::pair{0, ""}}) {
        playlists->SelectRow(row, false);
        CallSlot<void()>(Component("Info"), "UpdateInfo");
        EXPECT_EQ(Editor("Preset Playlist Title").GetCommittedText(), title) << "row " << row;
    }
}

TEST_F(PresetInfoViewerTest, InAMultipleSelectionAnEmptyFieldKeepsEachValue)
{
    manager.noCharacteristicSets = true;
    SelectBoth();
    Viewer();
    EXPECT_EQ(Editor("Preset Name Editor").GetEmptyText(), "Multiple Selection (2)");
    EXPECT_EQ(Editor("Preset Comments Editor").GetEmptyText(), "Multiple Selection");
    // The comments "round" and "dark" differ, so the field is empty and the replacement text says
    // why.
    EXPECT_EQ(Editor("Preset Comments Editor").GetCommittedText(), "");

    // Saves all fields of both presets: the one filled in, "Ann", goes to both, and the empty
    // comment means "leave as it is", so "round" and "dark" survive.
    Commit("Preset Sound Designer Editor", "Ann");
    CallSlot<void(const std::string&, int)>(Component("Info"), "AddOrRemoveCharacteristicsView",
                                            std::string("Warm"), 0);
    EXPECT_THAT(
        Rows("SELECT pi.name || ':' || c.name FROM Preset_Characteristics pc INNER JOIN Characteristics c "
             "ON c.key_id = pc.characteristic_key INNER JOIN Preset_Id pi ON pi.key_id = pc.preset_key "
             "ORDER BY pi.name"),
        ::testing::ElementsAre("Bass:round", "Deep:dark"))
        << "each keeps its own, less the one switched off";
    const PresetDataId first = ReadId(BankFolder() / "Bass");
    const PresetDataId second = ReadId(BankFolder() / "Deep");
    EXPECT_EQ(first.soundDesigner + "|" + first.comment, "Ann|round");
    EXPECT_EQ(second.soundDesigner + "|" + second.comment, "Ann|dark");
}

TEST_F(PresetInfoViewerTest, ProductSixtySixNamesTakeThirteenCharacters)
{
    PresetData current = manager.GetCurrentPreset();
    // The limit hangs on the product number of the preset, so the current preset is given it
    // before the viewer is built.
    current.id.instrument = 66;
    manager.SetCurrentPreset(current, bass.generic_string(), 0);
    PresetInfoViewer& viewer = Viewer();
    CallSlot<void(int)>(viewer, "ToggleEdit", 1);
    juce::TextEditor& editor = Editor("Preset Name Editor").GetEditor();
    // insertTextAtCaret goes through the editor's input filter as typing does, which setText would
    // pass by; clearing first gives every try the full length.
    const auto typed = [&editor](const char* text) {
        editor.clear();
        editor.insertTextAtCaret(text);
        return editor.getText().toStdString();
    };
    EXPECT_EQ(typed("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLM");
    // After a preset is selected the field takes 14 characters, 13 and one for the marker. The
    // limit counts characters of any kind: of the 20 typed the first 14 stay, and the star at the
    // end is cut.
    viewer.OnPresetSelected(current.id, 0, -1);
    EXPECT_EQ(typed("ABCDEFGHIJKLMNOPQRS*"), "ABCDEFGHIJKLMN") << "one more for the modified marker";
}

TEST_F(PresetInfoViewerTest, ANameFailingTheNameCheckShowsItsPopupAndWritesNothing)
{
    Viewer();
    const std::string before = Testing::UserPresetsFixture::ReadText(bass);
    // The name check comes before anything is written, so the file's text is the same to the byte
    // and no file ".Bass" appears.
    Commit("Preset Name Editor", ".Bass");
    EXPECT_TRUE(Message().isVisible());
    EXPECT_EQ(Message().GetTitleComponent()->GetText(), "Operation canceled");
    EXPECT_EQ(Message().GetMessageComponent()->GetText(), "This preset name cannot start or end with a dot.");
    EXPECT_EQ(Testing::UserPresetsFixture::ReadText(bass), before);
    EXPECT_FALSE(fs::exists(BankFolder() / ".Bass"));
    EXPECT_EQ(Editor("Preset Name Editor").GetCommittedText(), "Bass") << "the shown information again";
}

TEST_F(PresetInfoViewerTest, AFailedSaveLeavesTheFileAndTheRowAsTheyWere)
{
    Viewer();
    const std::string before = Testing::UserPresetsFixture::ReadText(bass);
    // The row's update fails while a file write is part of the same save, so the file must hold
    // its old text afterwards: file and row change together or not at all.
    browser->GetModel().GetDatabase().Execute(
        Sql("CREATE TRIGGER refuse BEFORE UPDATE ON Preset_Id BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    Commit("Preset Comments Editor", "changed");
    EXPECT_EQ(Message().GetMessageComponent()->GetText(), "The preset could not be saved.");
    EXPECT_EQ(Testing::UserPresetsFixture::ReadText(bass), before);
    EXPECT_THAT(Rows("SELECT comment FROM Preset_Id ORDER BY name"), ::testing::ElementsAre("round", "dark"));
    EXPECT_EQ(Editor("Preset Comments Editor").GetCommittedText(), "round");
}

TEST_F(PresetInfoViewerTest, SavePresetSavesTheEditsFirstAndMarksTheSaveAsShown)
{
    PresetInfoViewer& viewer = Viewer();
    std::vector<bool> flags;
    DeclarativeUI::SignalSlotEntry save;
    ASSERT_TRUE(viewer.GetSignal(save, "Save"));
    // The entry holds a pointer to the viewer's signal; the cast throws if the signal's type is
    // another. The slot notes the manager's flag at the moment of the signal, as it is false again
    // once the save is over.
    boost::any_cast<boost::signals2::signal<void()>*>(save.value)->connect([this, &flags] {
        flags.push_back(manager.mSavingFromInfoView);
    });
    // 0 does nothing; 1 saves.
    CallSlot<void(int)>(viewer, "SavePreset", 0);
    EXPECT_TRUE(flags.empty());
    // The text is set without a commit, so finding it in the file shows that SavePreset reads the
    // editors itself.
    Editor("Preset Comments Editor").GetEditor().setText("edited", false);
    CallSlot<void(int)>(viewer, "SavePreset", 1);
    EXPECT_THAT(flags, ::testing::ElementsAre(true));
    EXPECT_FALSE(manager.mSavingFromInfoView);
    EXPECT_EQ(ReadId(bass).comment, "edited");

    CallSlot<void(int)>(viewer, "ToggleEdit", 0);
    // A name that the check refuses. The count stays at 1, so "Save" is not sent when the edits
    // could not be saved first.
    Editor("Preset Name Editor").SetText(".Bad");
    CallSlot<void(int)>(viewer, "SavePreset", 1);
    EXPECT_EQ(flags.size(), 1u) << "a refused save emits nothing";
}

TEST_F(PresetInfoViewerTest, DeletingAsksWithTheCountAndOkDeletesTheSelection)
{
    SelectBoth();
    Viewer();
    CallSlot<void()>(Component("Info"), "delete-preset");
    EXPECT_EQ(Message().GetMessageComponent()->GetText(), "Are you sure you want to delete 2 presets?");
    // Button 0 is "Ok". Nothing is deleted until the click; the slot above only asks.
    Testing::Click(*Message().GetButton(0));
    EXPECT_FALSE(fs::exists(bass));
    EXPECT_FALSE(fs::exists(BankFolder() / "Deep"));
}

TEST_F(PresetInfoViewerTest, TheSoundDesignKeysEditSaveAndStepOnlyInSoundDesignMode)
{
    SelectBoth();
    PresetInfoViewer& viewer = Viewer();
    const auto press = [&viewer](char key) { return viewer.keyPressed(juce::KeyPress(key, 0, key)); };
    EXPECT_FALSE(press('z')) << "outside sound-design mode";
    // Switched on with the viewer already built: the mode is looked up at each key press.
    manager.soundDesignMode = true;
    viewer.setVisible(true);
    // Not committed, so "z" has to collect the open edit itself, and it writes it into both
    // selected presets.
    Editor("Preset Sound Designer Editor").GetEditor().setText("Ann", false);
    EXPECT_TRUE(press('z'));
    EXPECT_EQ(ReadId(BankFolder() / "Deep").soundDesigner, "Ann");
    EXPECT_FALSE(viewer.IsInEditMode());
    EXPECT_FALSE(Editor("Preset Comments Editor").isEnabled());
    EXPECT_EQ(viewer.GetShownInfo().presetKeys.size(), 2u) << "the saved selection is shown again";
    EXPECT_TRUE(press('q'));
    EXPECT_TRUE(viewer.IsInEditMode());
    EXPECT_TRUE(Editor("Preset Artist Editor").isEnabled());
    // Other keys return false even in this mode, which lets JUCE offer them to the parent
    // components.
    EXPECT_FALSE(press('x'));
}

TEST_F(PresetInfoViewerTest, AMissingChildFailsTheBuildWithItsName)
{
    struct Case {
        const char* child;
        const char* error;
    };
    for (const Case& c :
         {Case{"Preset Name Editor", "Mandatory component Preset Name Editor not found"},
          Case{"preset_viewer_characteristics",
               "Mandatory component preset_viewer_characteristics for the characteristics not found"},
          Case{"Preset Pack Selector", "Mandatory component Preset Pack Selector not found"}}) {
        // Leaves out one required child at a time; the error has to name that child.
        EXPECT_FALSE(BuildViewer(ViewerChildren(c.child))) << c.child;
        EXPECT_THAT(builder->GetLastError(), ::testing::HasSubstr(c.error)) << c.child;
    }
    // The set grids lie outside the viewer and are just as necessary while the manager has
    // characteristic sets.
    EXPECT_FALSE(BuildViewer(ViewerChildren(), SetGrids("Characteristics Set Genres")));
    EXPECT_THAT(builder->GetLastError(), ::testing::HasSubstr("[preset-viewer] "));
    EXPECT_THAT(builder->GetLastError(), ::testing::HasSubstr("Characteristics Set Genres"));
    EXPECT_TRUE(BuildViewer(ViewerChildren("Preset Artist Editor"))) << "the artist editor is optional";
    // With no sets the same viewer builds without the grids. The text passed just closes the
    // section that SetGrids would have closed.
    manager.noCharacteristicSets = true;
    EXPECT_TRUE(BuildViewer(ViewerChildren(), "</components>")) << "no set grids wanted";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
