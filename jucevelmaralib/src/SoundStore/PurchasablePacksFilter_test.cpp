/*
 * Builds the pack grid from GUI XML and checks it against a real store controller whose database
 * holds three catalogue packs. The fixture hands the controller to the preset manager, gives each
 * build a new builder, then binds a recording page that finds grids by name and asks the store to
 * fill its lists. The tests then change pack states through the store, press buttons with
 * hand-made mouse events or call a slot, and read the results back from the item's drawables and
 * child controls. The order matters: the page must know its builder before the store receives the
 * page, because the store's view lookups go through it.
 */
#include "jucevelmaralib/src/SoundStore/PurchasablePacksFilter.h"

#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreComponents.h"
#include "jucevelmaralib/src/SoundStore/testing/SoundStoreFixture.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/windows/StatusBar.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

namespace fs = std::filesystem;
using DeclarativeUI::SmartComponent;
using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::TestBuilder;
using Names = std::vector<std::string>;

// ARGB values that must stay equal to text-color and text-color-active of the grid and to
// text-color of the baseline drawable in GridXml, since the colour tests compare against them.
constexpr juce::uint32 kNameColour = 0xFF0000FF, kSelectedColour = 0xFF00FF00, kBaselineColour = 0xFF123456;

// The grid's item drawables and its five templates, named after the bank list's grid "Sound Banks List".
std::string GridXml(const std::string& attributes, bool withActionTemplate = true)
{
    // The extra attributes land inside the opening tag, so they must be written as name="value"
    // pairs. Template positions are relative to an item: a copy of the download template is
    // expected at 90,70 within its item. Two elements by row in a width of 400 leave 200 for one,
    // the width of the text drawables.
    return R"(<purchasablepacksfilter title="Sound Banks List" x="0" y="0" w="400" h="100" item-h="100" elem-by-row="2"
                text-color="FF0000FF" text-color-active="FF00FF00" notification-color="FFFF0000" )" +
           attributes + R"(>
          <item-graphics>
            <drawable title="Sound Bank Name" x="0" y="0" w="200" h="20"/>
            <drawable title="Sound Bank Count" x="0" y="20" w="200" h="20"/>
            <drawable title="Sound Bank Baseline" x="0" y="40" w="200" h="20" text-color="FF123456"/>
            <drawable title="Sound Bank New Icon" x="180" y="0" w="20" h="20"/>
            <drawable title="Sound Bank Play" x="0" y="60" w="20" h="20"/>
            <drawable-image title="Sound Bank Icon" x="150" y="60" w="40" h="40"/>
          </item-graphics>)" +
           (withActionTemplate
                ? R"(<button title="Sound Banks List Action Template" x="20" y="70" w="60" h="20"/>)"
                : "") +
           R"(<smartcomponent title="Sound Banks List Busy Template" x="20" y="70" w="20" h="20"/>
          <button title="Sound Banks List Download Template" x="90" y="70" w="20" h="20"/>
          <smartcomponent title="Sound Banks List Downloaded Template" x="90" y="70" w="20" h="20"/>
          <circularstatusbar title="Sound Banks List Status Bar Template" x="120" y="70" w="20" h="20" radius="8" thickness="2"/>
        </purchasablepacksfilter>)";
}

// The store page that holds the grids the builder built, found by name.
struct GridStorePage : RecordingStorePage {
    // Gives null both for an unknown name and for a component that is no filter view. The builder
    // pointer must be set before the store can ask.
    IFilterView* FindFilterView(const std::string& name) override
    {
        return dynamic_cast<IFilterView*>(builder->FindComponent(name));
    }
    // Not owned; BuildGrid points it at the current builder.
    TestBuilder* builder = nullptr;
};

// A store over three catalogue packs (O'Hara Keys with one preset and new, Pack A, Pack B), its
// controller handed out by the preset manager, and the pack grid of the bank list.
class PackGridTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // The packs go into the database before the first builder exists, so any grid built later
    // finds them on its first fill. The fixed clock keeps results that depend on time the same in
    // each run.
    PackGridTest()
    {
        auto owned = std::make_unique<SoundStoreController>(
            OpenPresetDatabase(
                folder.Path(), RealSleep(),
                [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000)); }),
            folder.Path() / "presets", &manager);
        // The plain pointer is taken before the move, because the unique_ptr is empty afterwards
        // and the manager owns the controller from then on.
        store = owned.get();
        manager.SetPresetBrowserController(std::move(owned));
        // The same instrument id is written into each pack row by AddPack, which ties the packs to
        // the instrument being browsed.
        store->SetCurrentInstrument(kBrowsedSynth);
        store->SetTemporaryDirectory(folder.Path() / "store");
        store->SetSamplesFolder(folder.Path() / "samples");
        fs::create_directories(folder.Path() / "samples");
        AddPack(7, "Pack A", 3, false, "2024-01-01");
        AddPack(8, "Pack B", 12, false, "2024-02-01");
        AddPack(9, "O'Hara Keys", 1, true, "2024-03-01");
        NewBuilder();
    }
    // The page and the manager are members, so they would be gone before the base class cleans up.
    // The controller must drop the page first, and the components must go while the controller
    // that the grids refer to still exists. The pointer is null when a test has replaced the
    // controller.
    ~PackGridTest() override
    {
        if (store != nullptr)
            store->SetSoundStore(nullptr);
        DestroyComponents();
    }

    // A builder over the manager for a build of its own; the page lets the earlier grids go.
    void NewBuilder()
    {
        // Comes before the builder is replaced, because page.builder keeps its old value until
        // BuildGrid sets it again and the store must not look up views through it meanwhile.
        store->SetSoundStore(nullptr);
        ReplaceBuilder([this](SmartComponent* newRoot) {
            return std::make_unique<TestBuilder>(newRoot, &manager,
                                                 BasicMidiAssignmentManager::GetInstance());
        });
        // The registrations belong to one builder's factory, so they are repeated for each new
        // builder; GridXml uses tags from these groups.
        RegisterSoundStoreComponents(builder->GetFactory());
        RegisterButtonsComponents(builder->GetFactory());
        RegisterWindowComponents(builder->GetFactory());
    }

    // Writes straight into the catalogue table, with a baseline made from the name: "Pack A" gets
    // "Pack A baseline". A failed insert is reported and ends only this helper, because ASSERT_EQ
    // returns from the function it stands in.
    void AddPack(std::int32_t id, const std::string& name, int presets, bool isNew, const std::string& issued)
    {
        ASSERT_EQ(
            store->GetModel().GetDatabase().Execute(
                Sql("INSERT INTO Purchasable_Packs (product_id, instrument_id, name, baseline, description, "
                    "issued_on, preset_count, is_new) VALUES (?, ?, ?, ?, '', ?, ?, ?)",
                    {std::int64_t{id}, std::int64_t{kBrowsedSynth}, name, name + " baseline", issued,
                     std::to_string(presets), std::string(isNew ? "1" : "0")})),
            0);
    }
    // Builds the grids, binds the page and fills the lists.
    PurchasablePacksFilter& BuildGrid(const std::string& xml)
    {
        // A failed build is recorded without stopping here; the lookup in Grid then throws, which
        // ends the test.
        EXPECT_TRUE(Build(GuiFile("<components>" + xml + "</components>"))) << builder->GetLastError();
        page.builder = builder.get();
        store->SetSoundStore(&page);
        store->UpdateSearch(true);
        return Grid();
    }
    PurchasablePacksFilter& Grid()
    {
        // Looked up by name on each call, so the result belongs to the current builder even after
        // NewBuilder. A component of another type makes the reference cast throw std::bad_cast.
        return dynamic_cast<PurchasablePacksFilter&>(Component("Sound Banks List"));
    }
    int IndexOf(const std::string& pack)
    {
        // Finds the item by its text, since positions change with sorting and filtering. It throws
        // when there is none, because the fatal gtest assertions cannot be used in a function that
        // returns a value.
        PurchasablePacksFilter& grid = Grid();
        for (int i = 0; i < grid.GetItemCount(); ++i)
            if (grid.GetItem(i).GetText() == pack)
                return i;
        throw std::runtime_error("no item " + pack);
    }
    EditableButton& Item(const std::string& pack) { return Grid().GetItem(IndexOf(pack)); }
    static SmartComponent* Control(EditableButton& item, const std::string& suffix)
    {
        // Controls are named after their item plus a suffix with a leading space, as in " busy".
        // The result is null when the item has no such control, which the template test relies on.
        return item.FindOwnedChild(item.GetName() + suffix, false, 1);
    }
    // Requires the item to have an action button, so it fits only grids built with the action
    // template.
    static Button& Action(EditableButton& item) { return dynamic_cast<Button&>(*Control(item, " action")); }
    static std::string DrawnText(EditableButton& item, const std::string& drawable)
    {
        return dynamic_cast<ADrawable&>(*item.FindExtraDrawable(drawable)).GetText();
    }
    static juce::Colour DrawnColour(EditableButton& item, const std::string& drawable)
    {
        return dynamic_cast<ADrawable&>(*item.FindExtraDrawable(drawable)).Text().GetTextColour();
    }
    static juce::MouseEvent EventAt(SmartComponent& component)
    {
        // The event sits at the centre in local coordinates, so a 20 by 20 button is hit at 10,10.
        // Current and mouse-down positions are the same and the drag flag is false, which makes a
        // down and up pair a plain single click.
        const auto position = component.getLocalBounds().getCentre().toFloat();
        return {juce::Desktop::getInstance().getMainMouseSource(),
                position,
                juce::ModifierKeys::leftButtonModifier,
                1.0f,
                0.0f,
                0.0f,
                0.0f,
                0.0f,
                &component,
                &component,
                juce::Time::getCurrentTime(),
                position,
                juce::Time::getCurrentTime(),
                1,
                false};
    }
    static void Click(SmartComponent& button)
    {
        // Calls the handlers directly, so the click has taken effect when this returns and no
        // window or message loop is needed.
        button.mouseDown(EventAt(button));
        button.mouseUp(EventAt(button));
    }
    // A downloaded "Pack A" with one preset and its description file.
    void DownloadPackA()
    {
        // Lays the files out under the store's temporary directory, in a folder named after the
        // pack. Both users call this before BuildGrid, so the first fill already sees the
        // download.
        const fs::path presets = folder.Path() / "store" / "Pack A" / "Presets";
        WritePackPreset(presets, "Pack A", "Lead");
        SoundStoreTest::WriteFile(presets / "Pack A.json", R"({"version": "1.0"})");
    }

    JuceVelmaraLib::Testing::ScopedInstrument synth{kBrowsedSynth, BrowsedSynthInfo()};
    DeclarativeUI::Testing::ManualWidgetClock clock;
    // Owns the store controller. Members are destroyed in reverse order, so the page declared
    // below goes first and the instrument and clock declared above outlive the manager.
    StoreTestPresetManager manager;
    SoundStoreController* store = nullptr;
    GridStorePage page;
};

TEST_F(PackGridTest, ItemsShowTheirPacksNewestFirst)
{
    PurchasablePacksFilter& grid = BuildGrid(GridXml(""));

    // Product ids and issue dates rise together (7, 8, 9), so sorting by either would give this
    // order.
    EXPECT_EQ(grid.GetFilledNames(), (Names{"O'Hara Keys", "Pack B", "Pack A"}));
    EditableButton& keys = Item("O'Hara Keys");
    EXPECT_FALSE(keys.GetTextDisplay()) << "the name drawable shows the name";
    EXPECT_EQ(DrawnText(keys, "Sound Bank Name"), "O'Hara Keys");
    EXPECT_EQ(DrawnText(keys, "Sound Bank Count"), "1 presets");
    EXPECT_EQ(DrawnText(Item("Pack B"), "Sound Bank Count"), "12 presets");
    EXPECT_EQ(DrawnText(keys, "Sound Bank Baseline"), "O'Hara Keys baseline");
    EXPECT_EQ(DrawnColour(keys, "Sound Bank New Icon"), juce::Colour(0xFFFF0000));
    // Alpha 0: a pack that is not new keeps its marker drawable, but nothing of it can be seen.
    EXPECT_EQ(DrawnColour(Item("Pack A"), "Sound Bank New Icon"), juce::Colour(0x00000000));
    // This colour comes from the baseline drawable's own text-color, not from an attribute of the
    // grid.
    EXPECT_EQ(grid.GetBaselineColour(), juce::Colour(kBaselineColour));
}

TEST_F(PackGridTest, TheCountTakesTheBaselineColourOnlyWhenAsked)
{
    struct Case {
        const char* what;
        bool countAsBaseline, selected;
        juce::uint32 count, baseline;
    };
    // Selection wins over the attribute: both selected rows expect the active colour for count and
    // baseline alike, and only the unselected count differs between false and true.
    const Case cases[] = {
        {"default, unselected", false, false, kNameColour, kBaselineColour},
        {"default, selected", false, true, kSelectedColour, kSelectedColour},
        {"as baseline, unselected", true, false, kBaselineColour, kBaselineColour},
        {"as baseline, selected", true, true, kSelectedColour, kSelectedColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The attribute is read while the grid is built, so each case needs a build of its own.
        NewBuilder();
        BuildGrid(GridXml(std::string("preset-count-color-as-baseline=\"") +
                          (c.countAsBaseline ? "true" : "false") + "\""));
        store->GetBankList().Items().SetSelection(c.selected ? Names{"Pack A"} : Names{}, false);
        EditableButton& pack = Item("Pack A");
        EXPECT_EQ(DrawnColour(pack, "Sound Bank Count"), juce::Colour(c.count));
        EXPECT_EQ(DrawnColour(pack, "Sound Bank Baseline"), juce::Colour(c.baseline));
        EXPECT_EQ(DrawnColour(pack, "Sound Bank Name"),
                  juce::Colour(c.selected ? kSelectedColour : kNameColour));
    }
}

TEST_F(PackGridTest, TheActionButtonFollowsThePackState)
{
    struct Case {
        int state;
        const char* caption;  // null: the action button is hidden
        bool enabled, busy;
    };
    // Of the captioned rows only "Retry" leaves the button enabled. State 4 swaps the button for
    // the busy control, and state 9 shows neither.
    const Case cases[] = {
        {kPackInstalled, "Installed", false, false},
        {kPackDownloading, "Syncing...", false, false},
        {kPackStalled, "Retry", true, false},
        {kPackAvailable, "Install", false, false},
        {kPackInstalling, "Installing...", false, false},
        {4, nullptr, false, true},
        {9, nullptr, false, false},
    };
    BuildGrid(GridXml(""));
    EditableButton& pack = Item("Pack B");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // 8 is the product id of "Pack B", the item held in pack.
        store->SetPackState(8, c.state);
        EXPECT_EQ(Action(pack).isVisible(), c.caption != nullptr);
        if (c.caption != nullptr) {
            EXPECT_EQ(Action(pack).GetText(), c.caption);
            EXPECT_EQ(Action(pack).isEnabled(), c.enabled);
        }
        EXPECT_EQ(Control(pack, " busy")->isVisible(), c.busy);
    }
    EXPECT_EQ(Action(Item("Pack A")).GetText(), "Install") << "the other packs are not told";
}

TEST_F(PackGridTest, AnInstalledPackWhoseFilesAreGoneShowsSyncing)
{
    DownloadPackA();
    BuildGrid(GridXml(""));
    store->InstallPack(7, "Pack A");
    ASSERT_EQ(Action(Item("Pack A")).GetText(), "Installed");
    EXPECT_TRUE(Control(Item("Pack A"), " downloaded")->isVisible());

    // Deleting the file alone changes nothing on screen. The item has to be updated before the
    // grid compares the installed state with what is on disk.
    fs::remove(folder.Path() / "presets" / "Pack A.json");
    Grid().UpdateItem(IndexOf("Pack A"));

    EXPECT_EQ(Action(Item("Pack A")).GetText(), "Syncing...");
    EXPECT_FALSE(Action(Item("Pack A")).isEnabled());
}

TEST_F(PackGridTest, RetryOnAStalledPackRestartsTheDownloadQueue)
{
    manager.downloadsStart = true;
    BuildGrid(GridXml(""));
    // The request is made but no data arrives, so evaluating the state again turns the pack into a
    // stalled one. The two assertions make sure the click below lands on an enabled "Retry".
    store->DownloadPack(8, "Pack B", 1);
    store->UpdatePackState(8);
    ASSERT_EQ(Action(Item("Pack B")).GetText(), "Retry");
    ASSERT_TRUE(Action(Item("Pack B")).isEnabled());

    Click(Action(Item("Pack B")));

    EXPECT_EQ(store->GetQueueCountdown(), SoundStoreController::kQueueCountdown);
    EXPECT_EQ(Action(Item("Pack B")).GetText(), "Syncing...");
    EXPECT_EQ(manager.downloads.size(), 1u) << "a queued pack is not asked for again";
}

TEST_F(PackGridTest, TheDownloadButtonInstallsADownloadedPack)
{
    DownloadPackA();
    BuildGrid(GridXml(""));
    EditableButton& pack = Item("Pack A");
    auto& download = dynamic_cast<Button&>(*Control(pack, " download"));
    ASSERT_TRUE(download.isVisible());
    ASSERT_TRUE(download.isEnabled());
    EXPECT_FALSE(Control(pack, " downloaded")->isVisible());

    Click(download);

    // Installation is finished when the click returns. The references taken before it are still
    // used, so the grid must update the item's controls in place instead of creating new ones.
    EXPECT_TRUE(store->IsPackInstalled("Pack A"));
    EXPECT_FALSE(download.isVisible());
    EXPECT_TRUE(Control(pack, " downloaded")->isVisible());
    EXPECT_EQ(Action(pack).GetText(), "Installed");
    // Exactly one line shows that a single click installs once.
    EXPECT_EQ(log.LinesWith("[SoundStore] Install pack Pack A OK").size(), 1u);
}

TEST_F(PackGridTest, ADownloadUnderWayShowsItsButtonOnAndDisabled)
{
    manager.downloadsStart = true;
    BuildGrid(GridXml(""));
    store->DownloadPack(8, "Pack B", 1);

    auto& download = dynamic_cast<Button&>(*Control(Item("Pack B"), " download"));
    EXPECT_TRUE(download.isVisible());
    EXPECT_TRUE(download.GetToggleState());
    EXPECT_FALSE(download.isEnabled());
    // The status bar is reached through its interface, so the cast also proves that the copy has
    // the template's kind.
    auto* progress = dynamic_cast<IStatusBar*>(Control(Item("Pack B"), " progress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_TRUE(progress->IsRunning()) << "restarted at 0 when the pack's views were refreshed";
}

TEST_F(PackGridTest, ControlsAreCreatedOnceAndEachTemplateMakesItsOwn)
{
    struct Case {
        const char* what;
        bool withActionTemplate;
    };
    for (const Case& c : {Case{"all templates", true}, Case{"no action template", false}}) {
        SCOPED_TRACE(c.what);
        NewBuilder();
        PurchasablePacksFilter& grid = BuildGrid(GridXml("", c.withActionTemplate));
        // Each layout places the items again; the child count below would grow if controls were
        // made a second time.
        grid.Relayout();
        grid.Relayout();
        EditableButton& pack = Item("Pack A");
        // One control for each template: action, busy, download, downloaded and progress make
        // five, and leaving out the action template makes four without affecting the others.
        EXPECT_EQ(pack.GetOwnedChildCount(), c.withActionTemplate ? 5u : 4u);
        EXPECT_EQ(Control(pack, " action") != nullptr, c.withActionTemplate);
        for (const char* suffix : {" busy", " download", " downloaded", " progress"})
            EXPECT_NE(Control(pack, suffix), nullptr) << suffix;
        EXPECT_EQ(Control(pack, " download")->getBounds(), juce::Rectangle<int>(90, 70, 20, 20));
        EXPECT_FALSE(Component("Sound Banks List Download Template").isVisible());
    }
}

TEST_F(PackGridTest, ThePlayMarkLightsUpWhileThePointerIsOverItsItem)
{
    BuildGrid(GridXml(""));
    EditableButton& pack = Item("Pack A");
    auto& play = dynamic_cast<ADrawable&>(*pack.FindExtraDrawable("Sound Bank Play"));

    // Entering one item must colour only its own mark, hence the comparison with "Pack B" before
    // the pointer leaves.
    pack.mouseEnter(EventAt(pack));
    EXPECT_EQ(play.Text().GetTextColour(), juce::Colour(0xFFFFFFFF));
    EXPECT_EQ(play.Border().GetColour(), juce::Colour(0xFFFFFFFF));
    EXPECT_NE(
        dynamic_cast<ADrawable&>(*Item("Pack B").FindExtraDrawable("Sound Bank Play")).Border().GetColour(),
        juce::Colour(0xFFFFFFFF));
    pack.mouseExit(EventAt(pack));
    EXPECT_EQ(play.Border().GetColour(), juce::Colour(SimpleFilledComponent::kUnset));
}

TEST_F(PackGridTest, FilterBanksListsTheMatchingPacksHighestProductFirst)
{
    struct Case {
        const char* text;
        Names shown;
    };
    // The apostrophe checks that a quote in the text does not break the search, and the lower-case
    // "pack" that case is ignored. The cases share one grid, so each filter must replace the one
    // before: one name is followed by two.
    const Case cases[] = {
        {"O'Hara", {"O'Hara Keys"}},
        {"pack", {"Pack B", "Pack A"}},
        {"", {"O'Hara Keys", "Pack B", "Pack A"}},
        {"nothing like it", {}},
    };
    PurchasablePacksFilter& grid = BuildGrid(GridXml(""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The slot is found by signature as well as name, so the text is passed as a std::string
        // to fit the declared parameter.
        CallSlot<void(const std::string&)>(grid, "FilterBanks", std::string(c.text));
        EXPECT_EQ(grid.GetFilledNames(), c.shown);
    }
}

TEST_F(PackGridTest, WithoutTheStoreControllerTheGridIsNotBuilt)
{
    // A plain browser controller takes the place of the store's. Create then throws, and the
    // builder reports this as a failed build with the message in its last error.
    manager.SetPresetBrowserController(std::make_unique<PresetBrowserController>(
        OpenPresetDatabase(
            folder.Path() / "other", RealSleep(),
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000)); }),
        folder.Path() / "other"));
    // The manager has let the store controller go, so the fixture's destructor must not reach it.
    store = nullptr;

    EXPECT_FALSE(Build(GuiFile("<components>" + GridXml("") + "</components>")));
    EXPECT_NE(
        builder->GetLastError().find("Can't use PurchasablePacksFilter if there's no SoundStoreController !"),
        std::string::npos)
        << builder->GetLastError();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Testing
