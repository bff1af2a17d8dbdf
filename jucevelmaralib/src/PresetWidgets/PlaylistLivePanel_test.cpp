/*
 * Builds a panel from GUI text over a small playlist and checks what a user would notice: which
 * buttons are on, which presets load, where the views scroll and which texts the signals carry.
 * The fixture's loaded list records the preset loads, and journal records the panel's signals once
 * BuildPanel has connected them. Song changes after a click and scrolling are posted, so a test
 * calls DeliverPostedCalls before it looks at them; what it checks ahead of that call is the state
 * in between. Many expectations lean on the row numbers of the "Live" playlist.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistLivePanel.h"

#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/testing/LivePlaylistFixture.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::DeliverPostedCalls;
using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::RecordSignal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The three components the panel needs: the song column in "Playlist Live Viewport" (100 high),
// the preset column in "Playlist Content Viewport" (100 high) and the menu button.
std::string LiveGui(const std::string& panelAttributes = R"(item-height="40")",
                    const std::string& columnAttributes = R"(item-height="60")")
{
    // The sizes force scrolling: five songs of 40 make 200 and three presets of 60 make 180, both
    // more than the 100 of their views. Each attribute string replaces its default as a whole, so
    // a caller that passes one must give the item height again or take it from a style.
    return GuiFile(R"(<components>
        <zoomablecomponent title="Playlist Live Viewport" x="0" y="0" w="200" h="100" attached_comp="Stage">
          <liveplaylistpanel title="Stage" x="0" y="0" w="200" h="100" bg-color="ff202020" )" +
                   panelAttributes + R"(/>
        </zoomablecomponent>
        <zoomablecomponent title="Playlist Content Viewport" x="200" y="0" w="200" h="100"
            attached_comp="Live Playlist Component">
          <liveplaylistcomponent title="Live Playlist Component" x="0" y="0" w="200" h="100" )" +
                   columnAttributes + R"(/>
        </zoomablecomponent>
        <button title="Stage Choose Playlist Menu Button" x="0" y="120" w="60" h="20"/>
      </components>)");
}

class LivePanelTest : public Testing::LivePlaylistFixture {
protected:
    // "Live": A (Bass, Lead), B (empty), C (Pad, Keys, Pluck), D (Organ), E (Bell): rows A 0,
    // Bass 1, Lead 2, B 3, C 4, Pad 5, Keys 6, Pluck 7, D 8, Organ 9, E 10, Bell 11.
    void AddLive()
    {
        AddPlaylist("Live", {{"A", {"Bass", "Lead"}},
                             {"B", {}},
                             {"C", {"Pad", "Keys", "Pluck"}},
                             {"D", {"Organ"}},
                             {"E", {"Bell"}}});
    }
    PlaylistLivePanel& BuildPanel(const std::string& gui = LiveGui())
    {
        if (!Build(gui))
            throw std::runtime_error(builder->GetLastError());
        auto& panel = dynamic_cast<PlaylistLivePanel&>(Component("Stage"));
        // The recorders are connected after the build, so the signals of the first Rebuild do not
        // reach journal.
        for (const char* signal : {"song-name-changed", "preset-name-changed", "preset-comments-changed",
                                   "song-preset-name-changed"})
            RecordSignal<void(const std::string&)>(panel, signal, journal);
        return panel;
    }
    // "Live" open and the panel built over it.
    PlaylistLivePanel& BuildOverLive()
    {
        AddLive();
        // The playlist is opened before the panel exists, so the panel finds it in its first
        // Rebuild. Song A is shown and no preset has been loaded yet.
        playlists->OpenPlaylist("Live");
        return BuildPanel();
    }
    PlaylistLiveComponent& Column()
    {
        return dynamic_cast<PlaylistLiveComponent&>(Component("Live Playlist Component"));
    }
    ZoomableComponent& View(const std::string& name)
    {
        return dynamic_cast<ZoomableComponent&>(Component(name));
    }
    static void Click(juce::Component& item)
    {
        const juce::MouseEvent event = Testing::LeftMouseEvent(item);
        item.mouseDown(event);
        item.mouseUp(event);
    }
    static bool Press(PlaylistLivePanel& panel, int key, juce::ModifierKeys mods = {})
    {
        return panel.keyPressed(juce::KeyPress(key, mods, 0));
    }
    // Which buttons of the column are on, as their captions.
    static std::vector<std::string> OnButtons(const std::vector<Button*>& buttons)
    {
        std::vector<std::string> on;
        for (const Button* button : buttons)
            if (button->GetToggleState())
                on.push_back(button->GetText());
        return on;
    }
    std::vector<std::string> SongsOn(PlaylistLivePanel& panel)
    {
        std::vector<Button*> buttons;
        for (const auto& song : panel.GetSongButtons())
            buttons.push_back(song.get());
        return OnButtons(buttons);
    }
    std::vector<std::string> PresetsOn()
    {
        std::vector<Button*> buttons;
        for (const auto& preset : Column().GetPresetButtons())
            buttons.push_back(preset.get());
        return OnButtons(buttons);
    }
    // Returns the entries and empties the journal, so the next expectation covers just what
    // happened in between.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

TEST_F(LivePanelTest, WithoutAPlaylistControllerTheBuildFails)
{
    // The browser controller stays but no longer holds a playlist controller, so the second lookup
    // in Create is the one that fails.
    browser->SetPlaylistController(nullptr);
    EXPECT_FALSE(Build(LiveGui()));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(kNoPlaylistController));

    // Now the browser controller itself is gone. It is looked up first, so its own message appears
    // and not the one above.
    manager.SetPresetBrowserController(nullptr);
    RenewBuilder();
    EXPECT_FALSE(Build(LiveGui()));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(kNoPresetBrowserController));
}

TEST_F(LivePanelTest, AMissingOrMistypedComponentFailsTheBuildNamingIt)
{
    const std::string gui = LiveGui();
    // Each case swaps one piece of the GUI text. The first three fail in the panel's lookups, for
    // a name that is gone or a type that does not fit; the last fails in the preset column, which
    // needs a zoomable parent of its own.
    struct Case {
        const char* what;
        std::string from, to;
        const char* error;
    } cases[] = {
        {"no song viewport", R"(<zoomablecomponent title="Playlist Live Viewport")",
         R"(<zoomablecomponent title="Other Viewport")",
         "Mandatory component Playlist Live Viewport not found."},
        {"a preset column of another type", R"(<liveplaylistcomponent title="Live Playlist Component")",
         R"(<smartcomponent title="Live Playlist Component")",
         "[liveplaylistpanel] Mandatory component Live Playlist Component has wrong type."},
        {"no menu button", R"(title="Stage Choose Playlist Menu Button")", R"(title="Menu")",
         "Mandatory component Stage Choose Playlist Menu Button not found."},
        {"no preset viewport", R"(<zoomablecomponent title="Playlist Content Viewport")",
         R"(<smartcomponent title="Playlist Content Viewport")",
         "Cannot find zoomable parent of PlaylistLiveComponent(Live Playlist Component) named Playlist "
         "Content "
         "Viewport"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string changed = gui;
        const std::size_t at = changed.find(c.from);
        ASSERT_NE(at, std::string::npos);
        changed.replace(at, c.from.size(), c.to);
        RenewBuilder();
        EXPECT_FALSE(Build(changed));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error));
    }
}

TEST_F(LivePanelTest, SongButtonsAreStackedInTheItemLooksOfTheElementOrItsStyle)
{
    AddLive();
    playlists->OpenPlaylist("Live");
    // The style gives the height and three colours, the element the text position and the active
    // text colour, so both sources have to be merged for the checks below to hold.
    const std::string styles = R"(<predefined-styles><predefined-style title="Live" item-height="40"
        item-text-color-inactive="ff808080" item-bg-color-active="ff0000ff" item-hover-color="ff00ff00"/>
        </predefined-styles>)";
    std::string gui =
        LiveGui(R"(predefined-style="Live" item-text-x-pos="10" item-text-color-active="ffffffff")");
    gui.insert(gui.find("<components>"), styles);
    PlaylistLivePanel& panel = BuildPanel(gui);
    const auto& songs = panel.GetSongButtons();
    ASSERT_EQ(songs.size(), 5u);
    // The panel was declared 100 high; stacking has sized it to 5 * 40 = 200.
    EXPECT_EQ(panel.getHeight(), 200) << "five items of 40";
    for (std::size_t i = 0; i < songs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(songs[i]->getBounds(), juce::Rectangle<int>(0, 40 * static_cast<int>(i), 200, 40));
        EXPECT_EQ(songs[i]->GetName(), "Stage_Item_" + std::to_string(i));
        EXPECT_FLOAT_EQ(songs[i]->Text().GetFontSize(), 40 * 0.44f);
        EXPECT_FLOAT_EQ(songs[i]->Text().GetBounds().getX(), 10.0f);
    }
    EXPECT_EQ(songs[0]->GetText(), "A");
    EXPECT_THAT(SongsOn(panel), ElementsAre("A"));
    EXPECT_EQ(songs[0]->Text().GetTextColour(), juce::Colour(0xffffffffu)) << "on";
    EXPECT_EQ(songs[0]->Background().GetColour(), juce::Colour(0xff0000ffu));
    EXPECT_EQ(songs[1]->Text().GetTextColour(), juce::Colour(0xff808080u)) << "off";
    // No inactive background is given, so the item falls back on the panel's bg-color.
    EXPECT_EQ(songs[1]->Background().GetColour(), juce::Colour(0xff202020u)) << "the panel's fill";
    EXPECT_EQ(songs[1]->HoverDrawable().Background().GetColour(), juce::Colour(0xff00ff00u));
}

TEST_F(LivePanelTest, AnItemSizeBeyondTheIntegerRangeFailsTheBuild)
{
    // 2147483648 is 2^31, one more than a 32-bit int can hold.
    EXPECT_FALSE(Build(LiveGui(R"(item-height="2147483648")")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("item-height too big"));
}

TEST_F(LivePanelTest, AnEmptyPlaylistHidesBothColumnsOnePixelHigh)
{
    AddPlaylist("Empty", {});
    PlaylistLivePanel& panel = BuildPanel();
    playlists->OpenPlaylist("Empty");
    for (juce::Component* column :
         {static_cast<juce::Component*>(&panel), static_cast<juce::Component*>(&Column())}) {
        EXPECT_FALSE(column->isVisible()) << column->getName();
        EXPECT_EQ(column->getHeight(), 1) << column->getName();
    }
    // Each signal appears once, although sizing the panel lays it out again: the mRebuilding guard
    // stops a second round. With no song and no preset the last text is the bare separator.
    EXPECT_THAT(Take(), ElementsAre("song-name-changed()", "preset-comments-changed()",
                                    "preset-name-changed()", "song-preset-name-changed( : )"));
}

TEST_F(LivePanelTest, TheArrowKeysLoadTheNextAndPreviousPresetAndShowWhatIsLoaded)
{
    PlaylistLivePanel& panel = BuildOverLive();
    Take();
    // Nothing is loaded yet, so the first Down reaches Bass in row 1, the first preset of the
    // playlist.
    EXPECT_TRUE(Press(panel, juce::KeyPress::downKey));
    EXPECT_THAT(loaded, ElementsAre("Bass"));
    // There is no song-name-changed here: the step stays within song A, so the columns are not
    // rebuilt.
    EXPECT_THAT(Take(), ElementsAre("preset-comments-changed(About Bass)", "preset-name-changed(Bass)",
                                    "song-preset-name-changed(A : Bass)"));
    EXPECT_THAT(PresetsOn(), ElementsAre("Bass"));
    EXPECT_TRUE(Press(panel, juce::KeyPress::downKey));
    EXPECT_TRUE(Press(panel, juce::KeyPress::upKey));
    EXPECT_THAT(loaded, ElementsAre("Bass", "Lead", "Bass"));
    for (const juce::ModifierKeys mods : {juce::ModifierKeys::shiftModifier, juce::ModifierKeys::ctrlModifier,
                                          juce::ModifierKeys::altModifier})
        EXPECT_FALSE(Press(panel, juce::KeyPress::downKey, mods));
    EXPECT_FALSE(Press(panel, juce::KeyPress::rightKey));
    EXPECT_THAT(loaded, ElementsAre("Bass", "Lead", "Bass"));
}

TEST_F(LivePanelTest, SteppingIntoTheNextSongShowsThatSongOnceThePostedCallsRun)
{
    PlaylistLivePanel& panel = BuildOverLive();
    playlists->SelectRow(2, false);  // Lead, the last of A
    Take();
    // Rows 3 and 4 are song rows, so the step goes from Lead in row 2 to Pad in row 5.
    Press(panel, juce::KeyPress::downKey);
    EXPECT_THAT(loaded, ElementsAre("Lead", "Pad")) << "the empty song B passed";
    // The current row already lies in C while the panel shows A, so LoadedPresetOfShownSong gives
    // -1 and the preset texts go out empty.
    EXPECT_THAT(Take(), ElementsAre("preset-comments-changed()", "preset-name-changed()",
                                    "song-preset-name-changed(A : )"))
        << "A is still shown";
    DeliverPostedCalls();
    EXPECT_EQ(panel.GetShownSong(), 2);
    EXPECT_THAT(SongsOn(panel), ElementsAre("C"));
    EXPECT_THAT(PresetsOn(), ElementsAre("Pad"));
    // The posted ScrollTo has changed mShownSong and rebuilt, which sends all four signals, the
    // song name first.
    EXPECT_THAT(Take(), ElementsAre("song-name-changed(C)", "preset-comments-changed(About Pad)",
                                    "preset-name-changed(Pad)", "song-preset-name-changed(C : Pad)"));
}

TEST_F(LivePanelTest, APresetThatDoesNotLoadIsStillShownAsTheCurrentRow)
{
    PlaylistLivePanel& panel = BuildOverLive();
    playlists->SelectRow(2, false);  // Lead, the last of A
    // The playlist still lists Pad but its file is gone, so the load fails while the current row
    // moves on to 5.
    std::filesystem::remove(PresetPath("Pad"));
    Press(panel, juce::KeyPress::downKey);
    DeliverPostedCalls();
    EXPECT_EQ(playlists->GetCurrentRow(), 5);
    EXPECT_EQ(panel.GetShownSong(), 2);
    // The button is on because it stands for the current row, not because its preset has loaded.
    EXPECT_THAT(PresetsOn(), ElementsAre("Pad"));
}

TEST_F(LivePanelTest, AClickOnAPresetLoadsItAndAClickOnASongLoadsItsFirstPreset)
{
    PlaylistLivePanel& panel = BuildOverLive();
    Click(*Column().GetPresetButtons()[1]);
    EXPECT_THAT(loaded, ElementsAre("Lead"));
    EXPECT_THAT(PresetsOn(), ElementsAre("Lead"));

    Click(*panel.GetSongButtons()[2]);
    EXPECT_THAT(loaded, ElementsAre("Lead")) << "the song is chosen after the click's event";
    EXPECT_THAT(SongsOn(panel), ElementsAre("A")) << "the click does not flip the button itself";
    DeliverPostedCalls();
    EXPECT_THAT(loaded, ElementsAre("Lead", "Pad"));
    EXPECT_EQ(panel.GetShownSong(), 2);
    EXPECT_THAT(SongsOn(panel), ElementsAre("C"));
    EXPECT_THAT(PresetsOn(), ElementsAre("Pad"));

    // Pluck belongs to C, so the click on C finds that song already current and shown: SelectSong
    // neither loads nor rebuilds. Loading Pad here would throw the player back to the start of the
    // song.
    Click(*Column().GetPresetButtons()[2]);
    Click(*panel.GetSongButtons()[2]);
    DeliverPostedCalls();
    EXPECT_THAT(loaded, ElementsAre("Lead", "Pad", "Pluck")) << "the song of the loaded preset: no load";
    EXPECT_THAT(SongsOn(panel), ElementsAre("C"));
    EXPECT_THAT(PresetsOn(), ElementsAre("Pluck"));
}

TEST_F(LivePanelTest, TheSongSlotsStepThroughTheSongsAndStopAtBothEnds)
{
    PlaylistLivePanel& panel = BuildOverLive();
    // A null load means that the step must load nothing. The slots step from the shown song, so B
    // counts as a step although it has no preset to load, and the next step goes on from B to C.
    // At A and at E, a step outwards changes nothing.
    struct Step {
        const char* slot;
        int shown;
        const char* load;
    } steps[] = {
        {"previous-song", 0, nullptr}, {"next-song", 1, nullptr}, {"next-song", 2, "Pad"},
        {"next-song", 3, "Organ"},     {"next-song", 4, "Bell"},  {"next-song", 4, nullptr},
        {"previous-song", 3, "Organ"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.slot) + " to " + std::to_string(step.shown));
        loaded.clear();
        CallSlot<void()>(panel, step.slot);
        DeliverPostedCalls();
        EXPECT_EQ(panel.GetShownSong(), step.shown);
        if (step.load != nullptr)
            EXPECT_THAT(loaded, ElementsAre(step.load));
        else
            EXPECT_THAT(loaded, IsEmpty());
    }
}

TEST_F(LivePanelTest, ThePresetSlotsStepAsTheArrowKeys)
{
    PlaylistLivePanel& panel = BuildOverLive();
    CallSlot<void()>(panel, "next-preset");
    CallSlot<void()>(panel, "next-preset");
    CallSlot<void()>(panel, "previous-preset");
    EXPECT_THAT(loaded, ElementsAre("Bass", "Lead", "Bass"));
}

TEST_F(LivePanelTest, WithASongRowCurrentNoPresetIsNamed)
{
    BuildOverLive();
    playlists->SelectRow(3, false);  // the row of song B
    EXPECT_THAT(Take(), ElementsAre("preset-comments-changed()", "preset-name-changed()",
                                    "song-preset-name-changed(A : )"));
    EXPECT_THAT(PresetsOn(), IsEmpty());
}

TEST_F(LivePanelTest, ShowingARowCentresItsSongAndFromTheSecondPresetOnItsPreset)
{
    PlaylistLivePanel& panel = BuildOverLive();
    VelmaraViewport& songs = View("Playlist Live Viewport").GetViewport();
    VelmaraViewport& presets = View("Playlist Content Viewport").GetViewport();
    // The view position that centres an item of that centre, as the view is high.
    const auto centred = [](int centre, const VelmaraViewport& view) {
        // The height is asked of the view instead of taken as 100, so the expectation holds for
        // whatever part the viewport really shows.
        return centre - view.getViewHeight() / 2;
    };
    // C spans 80 to 120 and the view ends at about 100, so it is centred on 100. Pad is a first
    // preset and leaves the preset column at the top.
    playlists->RevealRow(5);  // C's first preset
    DeliverPostedCalls();
    EXPECT_EQ(panel.GetShownSong(), 2);
    EXPECT_EQ(songs.getViewPositionY(), centred(100, songs)) << "C, 80 to 120, was not all in view";
    EXPECT_EQ(presets.getViewPositionY(), 0);
    // D spans 120 to 160. Centred in a view 100 high it puts the position at 140 - 50 = 90, which
    // cuts off the top of C and makes the next step scroll back.
    playlists->RevealRow(9);  // D's Organ
    DeliverPostedCalls();
    EXPECT_EQ(songs.getViewPositionY(), centred(140, songs));
    // Keys has index 1 in C, so its centre is 90, which is position 40 in a view 100 high.
    playlists->RevealRow(6);  // C's Keys, 60 to 120 in the preset column
    DeliverPostedCalls();
    EXPECT_EQ(presets.getViewPositionY(), centred(90, presets));
    EXPECT_EQ(songs.getViewPositionY(), centred(100, songs));
    const int shown = presets.getViewPositionY();
    // At that position Pad, 0 to 60, is partly out of view, so an unchanged position shows that a
    // first preset is really passed over.
    playlists->RevealRow(5);  // Pad, a first preset: the preset column stays
    playlists->RevealRow(4);  // a song row: nothing
    DeliverPostedCalls();
    EXPECT_EQ(presets.getViewPositionY(), shown);
    EXPECT_EQ(panel.GetShownSong(), 2);
}

TEST_F(LivePanelTest, TheSelectedRowIsMarkedOnceItsSongIsShown)
{
    AddLive();
    playlists->OpenPlaylist("Live");
    // The column gets its own active and hover colours, so that the background tells a marked
    // button from one that is on.
    PlaylistLivePanel& panel = BuildPanel(
        LiveGui(R"(item-height="40")",
                R"(item-height="60" item-bg-color-active="ff0000ff" item-hover-color="ff00ff00")"));
    const auto marked = [this] {
        std::vector<std::string> names;
        for (const auto& preset : Column().GetPresetButtons())
            if (preset->IsSelectionMarked())
                names.push_back(preset->GetText() + " " +
                                preset->Background().GetColour().toDisplayString(true).toStdString());
        return names;
    };
    // Lead is marked but not loaded, so it takes the hover colour.
    panel.SetSelectedRow(2);
    EXPECT_THAT(marked(), ElementsAre("Lead FF00FF00"));
    playlists->SelectRow(1, false);
    panel.SetSelectedRow(1);
    EXPECT_THAT(marked(), ElementsAre("Bass FF0000FF")) << "on: the active background";

    // Both calls are needed: SetSelectedRow drops the old mark and notes that one is pending, and
    // the later rebuild asks the controller for the row to select. Keys lies in C, so nothing is
    // marked while A is shown.
    playlists->SetRowToSelect(6);
    panel.SetSelectedRow(6);  // C's Keys, while A is shown
    EXPECT_THAT(marked(), IsEmpty());
    // Showing C rebuilds the columns, and ShowSongInPresetColumn then makes up the pending mark.
    playlists->RevealRow(6);
    DeliverPostedCalls();
    EXPECT_THAT(marked(), ElementsAre("Keys FF00FF00"));
}

// The items of a menu as "<id> <text>", "*" before a ticked one.
std::vector<std::string> MenuItems(const juce::PopupMenu& menu)
{
    std::vector<std::string> items;
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();) {
        const juce::PopupMenu::Item& entry = item.getItem();
        items.push_back((entry.isTicked ? "*" : "") + std::to_string(entry.itemID) + " " +
                        entry.text.toStdString());
    }
    return items;
}

TEST_F(LivePanelTest, TheMenuButtonOffersThePlaylistsAndOpensAnotherAtItsFirstPreset)
{
    AddPlaylist("Encore", {{"Z", {}}, {"Y", {"Harp", "Choir"}}});
    PlaylistLivePanel& panel = BuildOverLive();
    // Lead gives the open playlist a current row to lose: neither dismissing the menu nor picking
    // "Live" again may step away from it.
    playlists->SelectRow(2, false);  // Lead
    loaded.clear();
    std::vector<std::string> offered;
    int answer = 0;
    // The presenter answers in place of a menu on screen. It captures answer by reference, so each
    // case sets what the next menu returns; offered is overwritten every time.
    Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        offered = MenuItems(menu);
        return answer;
    });
    // The load lists add up over the cases, because loaded is not cleared in the loop: the first
    // two must leave it empty, and the third adds the one load.
    struct Case {
        const char* what;
        int answer;
        const char* open;
        std::vector<std::string> load;
    } cases[] = {
        {"dismissed", 0, "Live", {}},
        {"the open playlist again", 2, "Live", {}},
        {"another playlist", 1, "Encore", {"Harp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer = c.answer;
        Click(Component("Stage Choose Playlist Menu Button"));
        DeliverPostedCalls();
        EXPECT_EQ(playlists->GetCurrentPlaylist(), c.open);
        EXPECT_EQ(loaded, c.load);
    }
    // The last menu was offered before Encore was opened, so Live still has the tick.
    EXPECT_THAT(offered, ElementsAre("1 Encore", "*2 Live")) << "as the menu was last offered";
    // Song 0, Z, has no presets, so the step after opening passes it and lands on Harp in Y, song
    // 1.
    EXPECT_EQ(panel.GetShownSong(), 1) << "the song of the preset loaded";
    EXPECT_THAT(PresetsOn(), ElementsAre("Harp"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
