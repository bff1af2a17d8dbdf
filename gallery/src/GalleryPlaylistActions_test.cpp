// The preset browser page's playlists under the X server's pointer: "+ New Playlist" of the preset
// toolbar's information menu makes a playlist of the loaded preset through the new-playlist
// button, which opens it and the menu lights it, "+ New song" ends the open playlist with a new song,
// and the playlist's own menu deletes it through the playlists menu after its question.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistRowComponents.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistsMenu.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::PlaylistComponent;
using JuceVelmaraLib::PlaylistsMenu;
using ::testing::ElementsAre;

// Tests on the "Preset browser" page. They count on starting with one playlist,
// GalleryPresetLibrary::kPlaylist, in the menu and none open. Actions go through the pointer, and
// the results are read back from the menu, the view, the controller and the display.
class GalleryPlaylistActionsTest : public GalleryPointerTest {
protected:
    GalleryPlaylistActionsTest() : GalleryPointerTest("Preset browser") {}

    // The cast is to a reference, so a component of another type under this title throws
    // std::bad_cast here instead of giving a null to check.
    PlaylistsMenu& Menu() { return dynamic_cast<PlaylistsMenu&>(PageComponent("Playlists Menu")); }
    PlaylistComponent& View() { return dynamic_cast<PlaylistComponent&>(PageComponent("Playlist View")); }
    // New playlists and new songs ask for their names in the same popup, so tests tell the two
    // apart by its title text. It is also looked up after it closes, to check that it no longer
    // shows.
    JuceVelmaraLib::TextInputPopup& NameInput()
    {
        return dynamic_cast<JuceVelmaraLib::TextInputPopup&>(PageComponent("TextInputPopup"));
    }
    JuceVelmaraLib::PlaylistController& Playlists() { return mView->GetPresetLibrary().GetPlaylists(); }
    // The rows of the playlists menu.
    std::vector<std::string> MenuRows()
    {
        std::vector<std::string> rows;
        for (const auto& item : Menu().GetItems())
            rows.push_back(item->GetText());
        return rows;
    }
    // The open playlist's rows as the view shows them, presets indented.
    std::vector<std::string> ViewRows()
    {
        std::vector<std::string> rows;
        for (const auto& item : View().GetItems()) {
            // Rows are told apart by their type: a preset row gives its preset's name after two
            // spaces, any other row its own text. A song "Song 1" holding a preset "A" reads as
            // "Song 1", "  A".
            const auto* preset = dynamic_cast<const JuceVelmaraLib::PresetsDetailComponent*>(item.get());
            rows.push_back(preset != nullptr ? "  " + preset->GetPreset().name : item->GetText());
        }
        return rows;
    }
    // Relies on the fixture's playlist being the menu's first row. A failed ASSERT returns from
    // this helper only; the calling test runs on with the failure recorded.
    void OpenFixturePlaylist()
    {
        ASSERT_TRUE(PointerClick(*Menu().GetItems().at(0))) << PointerState();
        ASSERT_EQ(Playlists().GetCurrentPlaylist(), GalleryPresetLibrary::kPlaylist);
    }
    // Clicks on a component of the page, a popup's button, with the pointer.
    void ClickOn(juce::Component& component) { ASSERT_TRUE(PointerClick(component)) << PointerState(); }
    void ClickOn(const std::string& title) { ClickOn(PageComponent(title)); }
    // Whether the component shows on the screen: inside its scrolled parent's visible area, with
    // more than one colour in its pixels.
    bool Shows(juce::Component& row)
    {
        // The row's whole rectangle must lie within mView's, so a partly scrolled-out row counts
        // as not shown. The snapshot is painted by the row itself, so it says nothing of what may
        // cover it on the display.
        const juce::Rectangle<int> onScreen = row.getScreenBounds();
        return row.isShowing() && mView->getScreenBounds().contains(onScreen) &&
               HoldsMoreThanOneColour(row.createComponentSnapshot(row.getLocalBounds()), 1);
    }

    // Whether the display comes to show the colour at the row's right end, clear of its name.
    bool ShowsAtTheEnd(juce::Component& row, juce::Colour colour)
    {
        // Four pixels in from the right edge at half height: in a row of 200 x 24 that is (196,
        // 12). The display is polled because it may catch up with the click only later.
        const juce::Point<int> end{row.getWidth() - 4, row.getHeight() / 2};
        return RunUntil(
            [&] { return JuceVelmaraLib::Testing::ShownDistanceAt(mScreen, row, end, colour) == 0; });
    }

    GalleryRealMenus mMenus{Pointer()};
    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryPlaylistActionsTest, NewPlaylistOfThePresetInfoMenuMakesAPlaylistOfTheLoadedPreset)
{
    // A preset has to be loaded first, as the menu entry chosen below adds the loaded one. Its
    // name must not be empty, or the row expected at the end would name nothing.
    ClickOn("Toolbar_Preset_Next");
    mClock.Advance(20);
    const std::string loaded = mView->GetPresetLibrary().GetPresetManager().GetCurrentPreset().id.name;
    ASSERT_FALSE(loaded.empty());
    ASSERT_EQ(MenuRows(), std::vector<std::string>{GalleryPresetLibrary::kPlaylist});

    // The path through the menu is set before the click that opens it; `chosen` is checked
    // afterwards, before the popup is looked for.
    mMenus.Choose({"Add To Playlist", "+ New Playlist"});
    ClickOn("Preset Info Button");
    ASSERT_TRUE(mMenus.chosen) << PointerState();
    ASSERT_TRUE(NameInput().isShowing()) << "the new-playlist button asks for the name";
    EXPECT_EQ(NameInput().GetTitleComponent()->GetText(), "New Playlist");
    EXPECT_EQ(NameInput().GetEntry()->GetCommittedText(), "Playlist 1");
    // Button 0 accepts the suggested name unchanged, which is why "Playlist 1" is expected below.
    ClickOn(*NameInput().GetButton(0));

    EXPECT_FALSE(NameInput().isShowing());
    EXPECT_EQ(MenuRows(), (std::vector<std::string>{GalleryPresetLibrary::kPlaylist, "Playlist 1"}));
    EXPECT_EQ(Playlists().GetCurrentPlaylist(), "Playlist 1") << "the new playlist opens";
    EXPECT_THAT(ViewRows(), ElementsAre("Song 1", "  " + loaded));
    // Row 0 is the song and row 1 its preset, so this checks that the added preset itself is in
    // sight.
    EXPECT_TRUE(Shows(*View().GetItems().at(1)));
    SaveWhenAsked("PresetBrowserNewPlaylist");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPlaylistActionsTest, TheMenuLightsTheNewPlaylistOnceItOpens)
{
    OpenFixturePlaylist();
    const juce::Colour lit = PageColour("COLOR_ACCENT");
    const juce::Colour unlit = PageColour("COLOR_PANEL");
    // Row 0 must be seen lit first; otherwise finding it unlit at the end would not show that the
    // light moved.
    EXPECT_TRUE(ShowsAtTheEnd(*Menu().GetItems().at(0), lit));

    ClickOn("New Playlist Button");
    ASSERT_TRUE(NameInput().isShowing());
    ClickOn(*NameInput().GetButton(0));

    ASSERT_EQ(MenuRows(), (std::vector<std::string>{GalleryPresetLibrary::kPlaylist, "Playlist 1"}));
    EXPECT_EQ(Playlists().GetCurrentPlaylist(), "Playlist 1");
    // Made with the button alone, the playlist has its first song but no preset row, unlike one
    // made from the preset's information menu.
    EXPECT_THAT(ViewRows(), ElementsAre("Song 1")) << "the view shows it";
    EXPECT_TRUE(ShowsAtTheEnd(*Menu().GetItems().at(1), lit)) << "the open playlist is lit";
    EXPECT_TRUE(ShowsAtTheEnd(*Menu().GetItems().at(0), unlit)) << "the one left is not";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPlaylistActionsTest, NewSongEndsTheOpenPlaylistWithTheNextSongNumber)
{
    // This click has to come before the playlist is opened, since it checks that the button asks
    // for nothing without one.
    ClickOn("New Song Button");
    EXPECT_FALSE(NameInput().isShowing()) << "no playlist is open";

    OpenFixturePlaylist();
    const std::size_t rows = View().GetItems().size();
    ClickOn("New Song Button");
    ASSERT_TRUE(NameInput().isShowing());
    EXPECT_EQ(NameInput().GetTitleComponent()->GetText(), "New Song");
    // The fixture's playlist has two songs, so the next number is 3.
    EXPECT_EQ(NameInput().GetEntry()->GetCommittedText(), "Song 3");
    ClickOn(*NameInput().GetButton(0));

    EXPECT_FALSE(NameInput().isShowing());
    // A new song has no presets and so adds exactly one row. The ASSERT stops the test before
    // back() could pick some older row.
    ASSERT_EQ(View().GetItems().size(), rows + 1);
    juce::Component& added = *View().GetItems().back();
    EXPECT_NE(dynamic_cast<JuceVelmaraLib::SongDetailComponent*>(&added), nullptr);
    EXPECT_EQ(ViewRows().back(), "Song 3");
    EXPECT_TRUE(Shows(added));
    std::vector<JuceVelmaraLib::PlaylistSong> songs;
    // Reads the songs from the controller as well, so a row that is merely drawn in the view is
    // not enough to pass.
    Playlists().GetSongs({GalleryPresetLibrary::kPlaylist, -1}, songs);
    ASSERT_EQ(songs.size(), 3u);
    EXPECT_EQ(songs.back().name, "Song 3");
    EXPECT_TRUE(songs.back().presets.empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPlaylistActionsTest, ThePlaylistsOwnMenuDeletesItAfterItsQuestion)
{
    OpenFixturePlaylist();
    mMenus.Choose({"Delete Playlist"});
    ClickOn("Playlist Menu Button");
    ASSERT_TRUE(mMenus.chosen) << PointerState();
    // The whole list is compared in order, so adding, renaming or moving an entry of this menu
    // means changing it here too.
    EXPECT_EQ(JuceVelmaraLib::Testing::MenuLines(mMenus.shown),
              (std::vector<std::string>{"Rename Playlist", "Save Playlist As", "Export Playlist",
                                        "Delete Playlist"}));
    // Looked up only after the menu choice that raises the question. The reference is used again
    // after the answer, so the popup has to outlive its closing.
    auto& question = dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent("MessagePopup"));
    ASSERT_TRUE(question.isShowing());
    EXPECT_EQ(question.GetMessageComponent()->GetText(),
              "Are you sure you want to delete " + std::string(GalleryPresetLibrary::kPlaylist) + " ?");
    ClickOn(*question.GetButton(0));

    EXPECT_FALSE(question.isShowing());
    // The deleted playlist was the only one, so the menu is left empty. Being the open one too, it
    // must also leave the controller without a current playlist and the view without rows.
    EXPECT_TRUE(MenuRows().empty());
    EXPECT_TRUE(Playlists().GetCurrentPlaylist().empty());
    EXPECT_TRUE(View().GetItems().empty()) << "the view shows no playlist";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
