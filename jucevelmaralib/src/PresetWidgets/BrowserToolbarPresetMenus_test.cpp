/*
 * Opens the toolbar's menus over a small preset database and compares what they show and do with
 * what is expected. A test sets the fixture's state, builds the toolbar from XML and opens a menu
 * through SettingsMenu, InfoMenu or OpenPresetMenu; the chooser plays the user, picks the entry at
 * a given path and keeps the menu it was shown. Expected lines use two spaces for a submenu level,
 * [x] for a tick, (off) for a disabled entry and --- for a separator. Recorded signals end up in
 * journal.
 */
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"

#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/PresetManagerBrowserHost.h"
#include "jucevelmaralib/src/PresetWidgets/PresetTransfer.h"
#include "jucevelmaralib/src/PresetWidgets/TagsListComponent.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PresetSaveTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/ResultListXml.h"
#include "jucevelmaralib/src/SmartComponent/LinkLauncher.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/SShared.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Velmara::JuceVelmaraLib::ToolbarMenusTests {
namespace {

using DeclarativeUI::Testing::RecordSignal;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;
using Texts = std::vector<std::string>;

// Installs itself as the launcher for its lifetime and records addresses without opening them.
// Destruction resets the pointer to null, so it must live until the last menu choice that may open
// a link, and two at once would displace each other.
struct RecordingLauncher : DeclarativeUI::ILinkLauncher {
    RecordingLauncher() { DeclarativeUI::SetLinkLauncher(this); }
    ~RecordingLauncher() override { DeclarativeUI::SetLinkLauncher(nullptr); }
    bool OpenLink(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

std::string ButtonElement(const std::string& title, int x)
{
    return "<button title=\"" + title + "\" x=\"" + std::to_string(x) + "\" y=\"0\" w=\"100\" h=\"30\"/>";
}

std::string ToolbarChildren()
{
    std::string children;
    int x = 0;
    // x is raised before it is used, so the five buttons stand at 100, 200, 300, 400 and 500, each
    // 100 wide, and the last ends at the toolbar's width of 600.
    for (const char* title : {"Toolbar_Preset_Preset", "Toolbar_Settings_Button", "Toolbar_Preset_Previous",
                              "Toolbar_Preset_Next", "Toolbar_Preset_Favorite"})
        children += ButtonElement(title, x += 100);
    return children;
}

// The save popup under the name the toolbar requires.
std::string ToolbarSavePopup()
{
    std::string xml = Testing::SavePopupElement();
    // The match is 11 characters long: title, the equals sign, the quote and Save. A title such as
    // Save Name thus becomes PresetSavePopup Name. Moving on by 6 passes the equals sign, and the
    // new text no longer matches, so the loop ends.
    for (std::size_t at = 0; (at = xml.find("title=\"Save", at)) != std::string::npos; at += 6)
        xml.replace(at, 11, "title=\"PresetSavePopup");
    return xml;
}

// "Warm Pad" and "Air Pad" of "Pads", "Lead 2" of "Leads" and the factory "Stock" of "Factory Bank", in the
// database, whose controller has the manager as its host; the toolbar "Toolbar" over them with its
// five buttons and the save popup beside it.
class ToolbarMenusTest : public Testing::PresetSaveTest {
protected:
    // The presets are written before the scan, which has to find them in their folders.
    // prepareBuilder runs when a toolbar is built and reads standalone and hostCode then, so a
    // test has to set these two before it calls BuildToolbar.
    ToolbarMenusTest()
    {
        WritePreset("Pads", "Warm Pad", "Pad");
        WritePreset("Pads", "Air Pad", "Pad");
        WritePreset("Leads", "Lead 2", "Lead");
        WritePreset("Factory Bank", "Stock", "Pad", true);
        ScanPresets();
        browser->SetHost(&host);
        prepareBuilder = [this](DeclarativeUI::UIBuilder& fresh) {
            RegisterButtonsComponents(fresh.GetFactory());
            RegisterWindowComponents(fresh.GetFactory());
            fresh.GetShared().standalone = standalone;
            fresh.GetShared().hostCode = hostCode;
        };
    }
    // Members of this class are destroyed before the base class. The browser points to host and
    // recorded signals write to journal, so the components go first, while both still exist.
    ~ToolbarMenusTest() override { DestroyComponents(); }

    // The type argument picks the element name and the type looked up under the title Toolbar.
    // extra is placed beside the toolbar, not inside it, and sections goes to BuildElements
    // separately. XML that cannot be built throws with the builder's message, which ends the test
    // there instead of letting it go on without a toolbar.
    template <typename Toolbar = BrowserToolbarPreset>
    Toolbar& BuildToolbar(const std::string& attributes = {}, const std::string& extra = {},
                          const std::string& sections = {})
    {
        const std::string element = std::is_same_v<Toolbar, SimpleBrowserToolbarPreset>
                                        ? "simple_browser_toolbar_preset"
                                        : "browser_toolbar_preset";
        const std::string xml = "<" + element + " title=\"Toolbar\" x=\"0\" y=\"300\" w=\"600\" h=\"30\" " +
                                attributes + ">" + ToolbarChildren() + "</" + element + ">" +
                                ToolbarSavePopup() + extra;
        if (!BuildElements(xml, sections))
            throw std::runtime_error(builder->GetLastError());
        return Built<Toolbar>("Toolbar");
    }
    // The toolbar beside a browser panel whose result list has the rows selected.
    BrowserToolbarPreset& BuildWithSelectedRows(const std::vector<int>& rows)
    {
        BrowserToolbarPreset& toolbar =
            BuildToolbar({}, R"(<presetbrowser title="Browser" x="0" y="400" w="300" h="300">)"
                             R"(<presetbrowserresultlist title="PRL Body" )" +
                                 Testing::ResultListXmlAttributes(200) + "/></presetbrowser>");
        Built<PresetBrowser>("Browser").GetResultList()->SetSelection(rows, false);
        return toolbar;
    }

    void WritePreset(const std::string& bank, const std::string& name, const std::string& type,
                     bool factory = false)
    {
        PresetData data = Testing::UserPresetsFixture::MakePreset(bank, name);
        data.id.type = type;
        data.id.isFactory = factory;
        const std::filesystem::path path = std::filesystem::u8path(PathOf(bank, name, factory));
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(PresetData::WritePresetFile(path, data)) << path;
    }
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        for (const PresetBrowserModel::ResultEntry& entry : browser->GetModel().Results())
            names.push_back(entry.preset.name);
        return names;
    }

    // Makes the preset current in the manager without writing a file. Bank, name and factory flag
    // have to match a preset written by the fixture if tags or deletion are to act on one in the
    // database.
    void MakeCurrent(const std::string& bank, const std::string& name, bool factory = false)
    {
        PresetData data = Testing::UserPresetsFixture::MakePreset(bank, name);
        data.id.isFactory = factory;
        manager.SetCurrentPreset(data, PathOf(bank, name, factory), 0);
    }
    // For Pads and Warm Pad this gives the synth folder followed by User/Pads/Warm Pad, with no
    // extension and with forward slashes, the form that the path comparisons in the tests rely on.
    std::string PathOf(const std::string& bank, const std::string& name, bool factory = false) const
    {
        return (SynthFolder() / (factory ? "Factory" : "User") / bank / name).generic_string();
    }
    std::vector<std::string> TagsOf(const std::string& bank, const std::string& name)
    {
        return browser->GetModel().GetPresetTags(PathOf(bank, name));
    }
    void AddTag(const std::string& name, const std::string& colour)
    {
        browser->GetModel().AddTag(name, name, 0, true, colour);
    }

    // The names of the presets in the playlist's songs.
    Texts PlaylistPresets(const std::string& playlist)
    {
        PlaylistListEntry entry;
        entry.name = playlist;
        std::vector<PlaylistSong> songs;
        playlists->GetSongs(entry, songs);
        Texts names;
        for (const PlaylistSong& song : songs)
            for (const PlaylistPresetEntry& preset : song.presets)
                names.push_back(preset.name);
        return names;
    }

    // The settings menu as shown, with the entry at the path chosen.
    Texts SettingsMenu(BrowserToolbarPreset& toolbar, std::vector<std::string> choose = {})
    {
        menus.Choose(std::move(choose));
        toolbar.OpenSettingsMenu();
        return Testing::MenuLines(menus.shown);
    }
    Texts InfoMenu(BrowserToolbarPreset& toolbar, std::vector<std::string> choose = {})
    {
        menus.Choose(std::move(choose));
        toolbar.OpenPresetInfoMenu();
        return Testing::MenuLines(menus.shown);
    }

    PresetManagerBrowserHost host{manager};
    bool standalone = false;
    int hostCode = 0;
    Testing::MenuChooser menus;
    std::vector<std::string> journal;
};

TEST_F(ToolbarMenusTest, WithoutEnableSaveTheSettingsMenuOffersNoSavingOpeningPresetImportOrExport)
{
    MakeCurrent("Pads", "Warm Pad");
    const Texts saving{"Save Preset", "Save Preset As...", "Save as Opening Preset", "Import...", "Export"};
    EXPECT_THAT(SettingsMenu(BuildToolbar()), IsSupersetOf(saving));

    const Texts without = SettingsMenu(BuildToolbar(R"(enable-save="0")"));
    for (const std::string& entry : saving)
        EXPECT_THAT(without, Not(Contains(entry)));
    // This exact list also shows the state of a default toolbar: more than one skin, so Theme is
    // there, and no audio settings or developer entries.
    EXPECT_EQ(Testing::MenuTexts(menus.shown),
              (Texts{"Resize Window", "Theme", "Tutorials", "Help", "About"}));
    EXPECT_NE(without.front(), "---") << "no separator opens the menu";
}

struct HostCase {
    const char* what;
    bool standalone;
    int hostCode;
    const char* zoomOut;
    const char* zoomIn;
    bool openingPreset;
};

class ToolbarHostTest : public ToolbarMenusTest, public ::testing::WithParamInterface<HostCase> {};

TEST_P(ToolbarHostTest, TheHostDecidesTheZoomShortcutsAndTheOpeningPreset)
{
    const HostCase& c = GetParam();
    standalone = c.standalone;
    hostCode = c.hostCode;
    const Texts lines = SettingsMenu(BuildToolbar());
    EXPECT_THAT(lines, IsSupersetOf({std::string("  ") + c.zoomOut, std::string("  ") + c.zoomIn})) << c.what;
    EXPECT_EQ(Testing::FindMenuItem(menus.shown, {"Save as Opening Preset"}) != nullptr, c.openingPreset)
        << c.what;
}

// The four rows cover the combinations: a plain host has the opening preset but no shortcuts,
// standalone the reverse, host 1 both and host 7 neither. The tests are named by index because
// gtest does not accept spaces in names.
INSTANTIATE_TEST_SUITE_P(
    Hosts, ToolbarHostTest,
    ::testing::Values(HostCase{"a plain host", false, 0, "Zoom Out", "Zoom In", true},
                      HostCase{"standalone", true, 0, "Zoom Out (Ctrl -)", "Zoom In (Ctrl +)", false},
                      HostCase{"host 1", false, 1, "Zoom Out (Ctrl -)", "Zoom In (Ctrl +)", true},
                      HostCase{"host 7", false, 7, "Zoom Out", "Zoom In", false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ToolbarMenusTest, TheSoundDesignModeRenamesTheSaveEntryAndTicksItsSwitch)
{
    MakeCurrent("Pads", "Warm Pad");
    manager.soundDesignModeAvailable = true;
    manager.soundDesignMode = true;
    BrowserToolbarPreset& toolbar = BuildToolbar();
    EXPECT_THAT(InfoMenu(toolbar), Contains("Save (SD)"));
    // Contains compares whole lines, so Save Preset As... does not count as Save Preset here.
    EXPECT_THAT(Testing::MenuLines(menus.shown), Not(Contains("Save Preset")));
    EXPECT_THAT(SettingsMenu(toolbar),
                IsSupersetOf({"Save (SD)", "[x] Sound Designer Mode ", "Open Sound Design Window "}));

    // The mode was on when this menu was built, so the choice sets it off. The window entry then
    // goes too, as the manager does not report the window as available.
    SettingsMenu(toolbar, {"Sound Designer Mode "});
    EXPECT_FALSE(manager.soundDesignMode);
    EXPECT_THAT(SettingsMenu(toolbar), IsSupersetOf({"Save Preset", "Sound Designer Mode "}));
    EXPECT_THAT(Testing::MenuLines(menus.shown), Not(Contains("Open Sound Design Window ")));
}

// The fake chooser records the request, so the test can read from its title which bank the
// three-level choice passed to the export.
TEST_F(ToolbarMenusTest, ExportBankListsTheBanksAndExportsTheOneChosen)
{
    MakeCurrent("Pads", "Warm Pad");
    BrowserToolbarPreset& toolbar = BuildToolbar();
    Testing::FakeFileChooser chooser;
    toolbar.GetTransfer().SetChooserPresenter(&chooser);
    const Texts lines = SettingsMenu(toolbar, {"Export", "Export Bank", "Leads"});
    EXPECT_THAT(lines, IsSupersetOf({"  Export Preset...", "  Export Bank"}));
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_THAT(chooser.requests[0].title, ::testing::HasSubstr("Leads"));
}

// entry is the path through the submenus. signal serves also as the test's name, so it must be
// unique and a valid identifier.
struct SignalCase {
    std::vector<std::string> entry;
    const char* signal;
};

class ToolbarSignalTest : public ToolbarMenusTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(ToolbarSignalTest, TheEntryEmitsItsSignal)
{
    const SignalCase& c = GetParam();
    BrowserToolbarPreset& toolbar = BuildToolbar();
    // Needed for the Audio Midi Settings case, whose entry is hidden by default; the other entries
    // do not depend on it.
    DeclarativeUI::Testing::CallSlot<void(int)>(toolbar, "SetAudioSettingsEnabled", 1);
    RecordSignal<void()>(toolbar, c.signal, journal);
    SettingsMenu(toolbar, c.entry);
    EXPECT_THAT(journal, ElementsAre(c.signal));
}

INSTANTIATE_TEST_SUITE_P(Entries, ToolbarSignalTest,
                         ::testing::Values(SignalCase{{"Resize Window", "Zoom Out"}, "ZoomOut"},
                                           SignalCase{{"Resize Window", "Zoom In"}, "ZoomIn"},
                                           SignalCase{{"Audio Midi Settings"}, "OpenAudioSettings"},
                                           SignalCase{{"Tutorials"}, "TutoClicked"},
                                           SignalCase{{"About"}, "OpenAbout"}),
                         [](const auto& info) { return std::string(info.param.signal); });

TEST_F(ToolbarMenusTest, AudioSettingsAreOfferedOnlyOnceEnabled)
{
    BrowserToolbarPreset& toolbar = BuildToolbar();
    EXPECT_THAT(SettingsMenu(toolbar), Not(Contains("Audio Midi Settings")));
    DeclarativeUI::Testing::CallSlot<void(int)>(toolbar, "SetAudioSettingsEnabled", 1);
    EXPECT_THAT(SettingsMenu(toolbar), Contains("Audio Midi Settings"));
}

// IsolatedHome comes first, so that the path of the opening preset is worked out with that home in
// place. Choosing the entry just raises the question: the file has to be absent until button 0,
// Overwrite, is clicked, and the popup has to be gone after a successful write.
TEST_F(ToolbarMenusTest, TheOpeningPresetIsWrittenOnlyAfterTheOverwriteQuestion)
{
    Velmara::Testing::IsolatedHome home;
    manager.SetParamWrapper(std::make_unique<Testing::FakeParamWrapper>());
    MakeCurrent("Pads", "Warm Pad");
    BrowserToolbarPreset& toolbar = BuildToolbar();
    SettingsMenu(toolbar, {"Save as Opening Preset"});
    EXPECT_EQ(MessageTitle(), "Default Preset");
    EXPECT_EQ(MessageText(), "Are you sure you want to change the opening preset?");
    const std::filesystem::path opening = std::filesystem::u8path(GetDefaultPresetFilePath(""));
    EXPECT_FALSE(std::filesystem::exists(opening));

    Testing::Click(*Message().GetButton(0));
    PresetData written;
    ASSERT_TRUE(PresetData::ReadPresetFile(opening, written, 0));
    EXPECT_EQ(written.id.name, "Warm Pad");
    EXPECT_FALSE(Message().isVisible());
}

// Warm Pad is current but sorts last of the four presets, at row 3, so the selected rows 0 and 1
// are two others. The tag and the playlist entry must follow the selection, not the current
// preset.
TEST_F(ToolbarMenusTest, TwoSelectedRowsDisableTheOpeningPresetAndTheTagGoesToBoth)
{
    AddTag("Red", "FF0000");
    MakeCurrent("Pads", "Warm Pad");
    BrowserToolbarPreset& toolbar = BuildWithSelectedRows({0, 1});
    EXPECT_THAT(SettingsMenu(toolbar), Contains("(off) Save as Opening Preset"));

    InfoMenu(toolbar, {"Red"});
    const std::vector<std::string> selected = browser->GetModel().GetEntryPaths({0, 1});
    // Without this check an empty list would let the loop pass with nothing compared.
    ASSERT_EQ(selected.size(), 2u);
    for (const std::string& path : selected)
        EXPECT_THAT(browser->GetModel().GetPresetTags(path), ElementsAre("Red")) << path;

    MakePlaylist("Live");
    InfoMenu(toolbar, {"Add To Playlist", "Live"});
    EXPECT_EQ(PlaylistPresets("Live").size(), 2u);
}

// Row 2 is not Warm Pad, yet a single selected row does not count as a target, so the tag lands on
// the current preset. The first menu still shows Blue without a tick; the second shows it ticked,
// and choosing it then removes the tag.
TEST_F(ToolbarMenusTest, WithOneSelectedRowATagGoesToTheMenusPresetAndAnAssignedOneIsRemoved)
{
    AddTag("Red", "FF0000");
    AddTag("Blue", "0000FF");
    MakeCurrent("Pads", "Warm Pad");
    BrowserToolbarPreset& toolbar = BuildWithSelectedRows({2});
    EXPECT_THAT(InfoMenu(toolbar, {"Blue"}), IsSupersetOf({"Red", "Blue"}));
    EXPECT_THAT(TagsOf("Pads", "Warm Pad"), ElementsAre("Blue"));
    EXPECT_THAT(TagsOf("Pads", "Air Pad"), ElementsAre());

    EXPECT_THAT(InfoMenu(toolbar, {"Blue"}), IsSupersetOf({"Red", "[x] Blue"}));
    EXPECT_THAT(TagsOf("Pads", "Warm Pad"), ElementsAre());
}

TEST_F(ToolbarMenusTest, ATickedTagShowsADiscAndAnUnassignedOneARoundedSquare)
{
    AddTag("Red", "FF0000");
    AddTag("Blue", "0000FF");
    MakeCurrent("Pads", "Warm Pad");
    browser->GetTagsController().AddPresetsToTag({PathOf("Pads", "Warm Pad")}, "Red");
    InfoMenu(BuildToolbar());
    // The cast to a reference throws if the icon is not a DrawableImage, so a wrong kind fails the
    // test. The pixel at (50, 2) tells the shapes apart, with alpha 255 in the disc and 0 in the
    // margin above the square; (50, 50) is where the colours are compared.
    const auto icon = [this](const std::string& tag) {
        return dynamic_cast<const juce::DrawableImage&>(*Testing::FindMenuItem(menus.shown, {tag})->image)
            .getImage();
    };
    // The disc reaches the top edge of the icon, the square keeps a margin.
    EXPECT_EQ(icon("Red").getPixelAt(50, 2).getAlpha(), 255);
    EXPECT_EQ(icon("Blue").getPixelAt(50, 2).getAlpha(), 0);
    EXPECT_EQ(icon("Blue").getPixelAt(50, 50).getAlpha(), 255);
    EXPECT_NE(icon("Red").getPixelAt(50, 50), icon("Blue").getPixelAt(50, 50)) << "each in its tag's colour";
}

TEST_F(ToolbarMenusTest, WithoutPlaylistsTheSubmenuHoldsOnlyNewPlaylistAndAChosenOneGetsThePreset)
{
    MakeCurrent("Pads", "Warm Pad");
    BrowserToolbarPreset& toolbar = BuildToolbar();
    RecordSignal<void()>(toolbar, "CreateNewPlaylist", journal);
    const Texts empty = InfoMenu(toolbar, {"Add To Playlist", "+ New Playlist"});
    // The submenu's lines follow its title, and comparing up to the end proves that it has just
    // one entry with no separator before it. This relies on the submenu being the last thing in
    // the menu, so an entry added below it would fail here.
    const auto submenu = std::find(empty.begin(), empty.end(), "Add To Playlist");
    ASSERT_NE(submenu, empty.end());
    EXPECT_EQ(Texts(submenu + 1, empty.end()), (Texts{"  + New Playlist"}));
    EXPECT_THAT(journal, ElementsAre("CreateNewPlaylist"));

    MakePlaylist("Live");
    const Texts listed = InfoMenu(toolbar, {"Add To Playlist", "Live"});
    EXPECT_THAT(listed, IsSupersetOf({"  Live", "  ---", "  + New Playlist"}));
    EXPECT_THAT(PlaylistPresets("Live"), ElementsAre("Warm Pad"));
}

// No preset is made current, so the id has an empty name and GetTargetPresetPaths returns nothing.
// Choosing the greyed playlist must leave it empty, while New Playlist stays enabled.
TEST_F(ToolbarMenusTest, WithNoPresetLoadedTheTagsAndPlaylistsAreOfferedDisabledAndNewPlaylistStays)
{
    AddTag("Red", "FF0000");
    MakePlaylist("Live");
    const Texts lines = InfoMenu(BuildToolbar(), {"Add To Playlist", "Live"});
    EXPECT_THAT(lines, IsSupersetOf({"(off) Red", "  (off) Live", "  + New Playlist"}));
    EXPECT_THAT(PlaylistPresets("Live"), ElementsAre()) << "no blank entry";
    EXPECT_TRUE(TagsOf("Pads", "Warm Pad").empty());
}

TEST_F(ToolbarMenusTest, APlaylistPresetOffersNeitherTagsNorPlaylistsAndPlaylistsCanBeSwitchedOff)
{
    AddTag("Red", "FF0000");
    PresetData data = Testing::UserPresetsFixture::MakePreset("Pads", "Warm Pad");
    data.id.playlistPreset = 1;
    manager.SetCurrentPreset(data, PathOf("Pads", "Warm Pad"), 0);
    EXPECT_THAT(InfoMenu(BuildToolbar()), Not(IsSupersetOf({"Red"})));
    EXPECT_THAT(Testing::MenuTexts(menus.shown), Not(Contains("Add To Playlist")));

    MakeCurrent("Pads", "Warm Pad");
    // The constant is part of the XML, so the switch takes a newly built toolbar. The tags stay,
    // as they do not depend on it.
    const std::string noPlaylists = R"(<constants><double name="IS_USING_PLAYLISTS" value="0"/></constants>)";
    const Texts lines = InfoMenu(BuildToolbar({}, {}, noPlaylists));
    EXPECT_THAT(lines, Contains("Red"));
    EXPECT_THAT(lines, Not(Contains("Add To Playlist")));
}

TEST_F(ToolbarMenusTest, TheThemesAndTheResolutionsOfTheBuilderAreListedWithTheCurrentOnesTicked)
{
    // The image manager is one object for the whole process, and changing the resolution may
    // change its image size. The size is stored here and put back at the end so that later tests
    // start from the same one.
    const std::string imageSize = VelmaraImageManager::GetInstance()->GetCurrentImageSize();
    const std::string sections = R"(<constants><string name="__SKIN__" value="Light"/></constants>)"
                                 R"(<resolutions><res name="90%" path="100%" w="540" h="360"/>)"
                                 R"(<res name="100%" path="100%" w="600" h="400"/></resolutions>)";
    BrowserToolbarPreset& toolbar = BuildToolbar({}, {}, sections);
    builder->SetResolution("100%");
    EXPECT_THAT(SettingsMenu(toolbar),
                IsSupersetOf({"Theme", "  Default", "  [x] Light", "  90%", "  [x] 100%"}));

    SettingsMenu(toolbar, {"Resize Window", "90%"});
    EXPECT_EQ(builder->GetShared().currentResolution, "90%");
    builder->SetResolution("100%");  // the popup menus' scale is the process's
    VelmaraImageManager::GetInstance()->SetImageSize(imageSize);
}

TEST_F(ToolbarMenusTest, TheDeveloperEntriesFollowTheirMarkerFiles)
{
    Velmara::Testing::IsolatedHome home;
    BrowserToolbarPreset& toolbar = BuildToolbar();
    const Texts developer{"Open Tuto Editor Window ", "NKS2 Viewer ", "Open Debug Window ", "Sign Out"};
    for (const std::string& entry : developer)
        EXPECT_THAT(SettingsMenu(toolbar), Not(Contains(entry)));

    const std::filesystem::path data = home.Home() + "/.local/share/Velmara/TessaroCenter";
    std::filesystem::create_directories(data);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the menu opens. One marker brings both the debug window and Sign Out, while the viewer,
    // which has its own marker, stays hidden. The toolbar is the one built before the file
    // existed.
    std::ofstream(data / "debugmode.txt") << "1";
    const Texts lines = SettingsMenu(toolbar);
    EXPECT_THAT(lines, IsSupersetOf({"Open Debug Window ", "Sign Out"}));
    EXPECT_THAT(lines, Not(Contains("NKS2 Viewer ")));
}

// Just ResourcesUrl has an address here. The FAQ entry is chosen as well and must add nothing to
// the launcher's list.
TEST_F(ToolbarMenusTest, HelpOpensTheProductsManualAndWithoutAnAddressNothing)
{
    RecordingLauncher launcher;
    manager.productLinks = {{"ResourcesUrl", "https://example.org/manual"}};
    BrowserToolbarPreset& toolbar = BuildToolbar();
    SettingsMenu(toolbar, {"Help", "User Manual"});
    SettingsMenu(toolbar, {"Help", "FAQ"});
    EXPECT_THAT(launcher.opened, ElementsAre("https://example.org/manual"));
}

TEST_F(ToolbarMenusTest, DeletePresetIsOfferedForADeletablePresetAndNamesItsKind)
{
    MakeCurrent("Pads", "Warm Pad");
    BrowserToolbarPreset& toolbar = BuildToolbar();
    RecordSignal<void()>(toolbar, "DeletePreset", journal);
    // Both signals go to the same journal, so the check below also proves that this one was not
    // emitted.
    RecordSignal<void()>(toolbar, "DeletePlaylistPreset", journal);
    InfoMenu(toolbar, {"Delete Preset"});
    EXPECT_THAT(journal, ElementsAre("DeletePreset"));

    MakeCurrent("Factory Bank", "Stock", true);
    EXPECT_THAT(InfoMenu(toolbar), Not(Contains("Delete Preset"))) << "a factory preset";
    PresetData guarded = Testing::UserPresetsFixture::MakePreset("Pads", "Warm Pad");
    guarded.id.runtime.deleteGuard = true;
    manager.SetCurrentPreset(guarded, PathOf("Pads", "Warm Pad"), 0);
    EXPECT_THAT(InfoMenu(toolbar), Not(Contains("Delete Preset"))) << "a guarded preset";
}

// New Preset depends on its template file existing. Writing the opening preset brings that file
// about, as the second menu shows, and the separator comes with the entry.
TEST_F(ToolbarMenusTest, AnOpeningPresetWrittenIsOfferedAsTheNewPreset)
{
    Velmara::Testing::IsolatedHome home;
    manager.SetParamWrapper(std::make_unique<Testing::FakeParamWrapper>());
    MakeCurrent("Pads", "Warm Pad");
    BrowserToolbarPreset& toolbar = BuildToolbar();
    EXPECT_THAT(SettingsMenu(toolbar), Not(Contains("New Preset")));
    SettingsMenu(toolbar, {"Save as Opening Preset"});
    Testing::Click(*Message().GetButton(0));
    const Texts lines = SettingsMenu(toolbar);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Texts(lines.begin(), lines.begin() + 2), (Texts{"New Preset", "---"}));
}

// ---- The preset menu.

TEST_F(ToolbarMenusTest, APresetListedWhileFilteredLoadsAsItIsAndAnotherResetsTheFiltersFirst)
{
    // Browse mode 1 lists the favourites, here Lead 2 and Warm Pad. Warm Pad is in that list, so
    // choosing it keeps the mode and emits nothing; Air Pad is not, so the mode goes back to 0 and
    // the signal is emitted. Either way the toolbar holds the chosen path as pending.
    PresetBrowserModel& model = browser->GetModel();
    model.SetFavorite({model.GetPresetKeyFromPath(PathOf("Leads", "Lead 2")),
                       model.GetPresetKeyFromPath(PathOf("Pads", "Warm Pad"))},
                      true);
    BrowserToolbarPreset& toolbar = BuildToolbar();
    RecordSignal<void()>(toolbar, "PresetSelectedInToolbar", journal);
    browser->SetBrowseMode(1, true);
    ASSERT_EQ(Listed(), (Texts{"Lead 2", "Warm Pad"}));
    model.SetSelectedIndex(0);  // a step went to "Lead 2" before

    menus.Choose({"All Presets", "Warm Pad"});
    toolbar.OpenPresetMenu();
    EXPECT_EQ(browser->GetBrowseMode(), 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(toolbar.GetPendingPresetPath(), PathOf("Pads", "Warm Pad"));
    EXPECT_TRUE(toolbar.IsReloadPending());

    menus.Choose({"All Presets", "Air Pad"});
    toolbar.OpenPresetMenu();
    EXPECT_EQ(browser->GetBrowseMode(), 0);
    EXPECT_THAT(journal, ElementsAre("PresetSelectedInToolbar"));
    EXPECT_EQ(toolbar.GetPendingPresetPath(), PathOf("Pads", "Air Pad"));
}

// The counterpart in browse mode 0: Air Pad is in the filtered list, but the bank filter is
// cleared and the signal emitted all the same, unlike with the favourites.
TEST_F(ToolbarMenusTest, BrowsingEveryPresetTheFiltersAreResetEvenForAListedPreset)
{
    BrowserToolbarPreset& toolbar = BuildToolbar();
    RecordSignal<void()>(toolbar, "PresetSelectedInToolbar", journal);
    browser->GetFilterSet(FilterCategory::Bank).SetSelection({"Pads"}, true);
    ASSERT_EQ(Listed(), (Texts{"Air Pad", "Warm Pad"}));
    menus.Choose({"All Presets", "Air Pad"});
    toolbar.OpenPresetMenu();
    EXPECT_TRUE(browser->GetFilterSet(FilterCategory::Bank).ToVector().empty());
    EXPECT_THAT(journal, ElementsAre("PresetSelectedInToolbar"));
    EXPECT_EQ(toolbar.GetPendingPresetPath(), PathOf("Pads", "Air Pad"));
}

// The container starts hidden. Once one with this title exists, OpenPresetMenu shows it in place
// of a popup menu, which menusShown at 0 confirms.
TEST_F(ToolbarMenusTest, APopupContainerReplacesThePresetMenuAndHidingClosesIt)
{
    BrowserToolbarPreset& toolbar = BuildToolbar(
        {}, R"(<toplevel title="PresetToolbarPopup Container" x="0" y="0" w="200" h="200" visible="0"/>)");
    DeclarativeUI::SmartComponent& container = Component("PresetToolbarPopup Container");
    toolbar.OpenPresetMenu();
    EXPECT_TRUE(container.isVisible());
    EXPECT_EQ(menus.menusShown, 0);
    toolbar.HidePresetPopup();
    EXPECT_FALSE(container.isVisible());
}

// ---- The reduced toolbar.

TEST_F(ToolbarMenusTest, TheReducedMenuNumbersBanksThenTypesAndAChoiceFiltersTheBrowser)
{
    // Numbers run on through the submenus: 1 for ALL, then the three banks as 2, 3 and 4, then the
    // two types as 5 and 6. The filter mode is 0 for ALL, 1 for a bank and 2 for a type, and
    // choosing one kind clears the filter of the other.
    auto& toolbar = BuildToolbar<SimpleBrowserToolbarPreset>();
    menus.Choose({"Types", "Lead"});
    toolbar.OpenPresetMenu();
    // Returns 0 for an entry that is not there. JUCE keeps that id for no choice, so it cannot
    // equal an expected number.
    const auto id = [this](const std::vector<std::string>& path) {
        const juce::PopupMenu::Item* item = Testing::FindMenuItem(menus.shown, path);
        return item != nullptr ? item->itemID : 0;
    };
    EXPECT_EQ(id({"ALL"}), 1);
    EXPECT_EQ(
        (std::vector<int>{id({"Banks", "Factory Bank"}), id({"Banks", "Leads"}), id({"Banks", "Pads"})}),
        (std::vector<int>{2, 3, 4}));
    EXPECT_EQ((std::vector<int>{id({"Types", "Lead"}), id({"Types", "Pad"})}), (std::vector<int>{5, 6}));
    EXPECT_EQ(toolbar.GetFilterMode(), 2);
    EXPECT_EQ(browser->GetFilterSet(FilterCategory::Type).ToVector(), Texts{"Lead"});
    EXPECT_EQ(Listed(), Texts{"Lead 2"});

    menus.Choose({"Banks", "Pads"});
    toolbar.OpenPresetMenu();
    // This menu was built before Pads was chosen, so the tick is still on Lead.
    EXPECT_THAT(Testing::MenuLines(menus.shown), IsSupersetOf({"ALL", "  [x] Lead", "  Pads"}));
    EXPECT_EQ(toolbar.GetFilterMode(), 1);
    EXPECT_TRUE(browser->GetFilterSet(FilterCategory::Type).ToVector().empty());
    EXPECT_EQ(Listed(), (Texts{"Air Pad", "Warm Pad"}));

    menus.Choose({"ALL"});
    toolbar.OpenPresetMenu();
    EXPECT_THAT(Testing::MenuLines(menus.shown), IsSupersetOf({"  [x] Pads"}));
    EXPECT_EQ(toolbar.GetFilterMode(), 0);
    EXPECT_TRUE(browser->GetFilterSet(FilterCategory::Bank).ToVector().empty());
    EXPECT_EQ(Listed().size(), 4u);
}

TEST_F(ToolbarMenusTest, DeleteCurrentAsksBeforeDeletingAUserPresetAndDeclinesAFactoryOne)
{
    MakeCurrent("Leads", "Lead 2");
    BrowserToolbarPreset& plain = BuildToolbar<SimpleBrowserToolbarPreset>();
    plain.OpenPresetMenu();
    EXPECT_THAT(Testing::MenuTexts(menus.shown), Not(Contains("Delete current")));

    BrowserToolbarPreset& toolbar = BuildToolbar<SimpleBrowserToolbarPreset>(R"(inline-delete="1")");
    menus.Choose({"Delete current"});
    toolbar.OpenPresetMenu();
    EXPECT_EQ(MessageText(), "Are you sure you want to delete preset Lead 2?");
    Testing::Click(*Message().GetButton(0));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(PathOf("Leads", "Lead 2"))));
    EXPECT_EQ(Listed(), (Texts{"Air Pad", "Stock", "Warm Pad"}));

    MakeCurrent("Factory Bank", "Stock", true);
    // The chooser still holds Delete current from before. For a factory preset the popup hides its
    // second button, and clicking the first one deletes nothing, which the last check confirms on
    // the file.
    toolbar.OpenPresetMenu();
    EXPECT_EQ(MessageText(), "You are not allowed to delete the selected preset");
    EXPECT_FALSE(Message().GetButton(1)->isVisible());
    Testing::Click(*Message().GetButton(0));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(PathOf("Factory Bank", "Stock", true))));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::ToolbarMenusTests
