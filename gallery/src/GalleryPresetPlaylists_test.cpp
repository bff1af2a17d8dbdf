// The preset browser page's playlists driven through the window: the new-playlist button makes a
// playlist, and a preset row dragged from the open playlist onto it in the menu opens it after the
// hover and lands there; a preset row shows its type and instrument beside its name.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryClockedTest.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistRowComponents.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistsMenu.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::PlaylistComponent;
using JuceVelmaraLib::PlaylistsMenu;

// Gives the tests the rows of a list by index and the playlist controller behind the page, so that
// what the widgets show can be compared with what the controller holds. The hover delay runs on
// the clock that the test advances.
class GalleryPresetPlaylistsTest : public GalleryClockedTest {
protected:
    // An index past the end throws from at(), which fails the test instead of reading beyond the
    // list.
    juce::Component& Row(JuceVelmaraLib::UserPresetsViewBase& list, int index)
    {
        return *list.GetItems().at(static_cast<std::size_t>(index));
    }
    // Goes through the shown page's builder, so a page with preset widgets must be open first. A
    // controller of another type makes the reference cast throw.
    JuceVelmaraLib::IPlaylistController& Playlists()
    {
        auto& browser = dynamic_cast<JuceVelmaraLib::PresetBrowserController&>(
            mView->GetPage()->GetBuilder().GetPresetManager()->GetPresetBrowserControllerOrThrow());
        return *browser.GetPlaylistController();
    }

    // The drag image fades out on the message loop after the drop; the picture is taken without it.
    void WaitForTheDragImageToGo()
    {
        // Runs the real message loop, not the test's clock, for at most 200 turns of 10 ms, about
        // two seconds. If the image is still there after that, the check below fails.
        for (int step = 0; step < 200 && DragImageParent().getNumChildComponents() > mChildrenBeforeDrag;
             ++step)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        EXPECT_EQ(DragImageParent().getNumChildComponents(), mChildrenBeforeDrag);
    }

    // The child count taken just before a drag; anything above it is taken for the drag image.
    int mChildrenBeforeDrag = 0;
};

TEST_F(GalleryPresetPlaylistsTest, APresetDraggedOntoANewPlaylistOpensItAndLandsThere)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Preset browser");
    auto& menu = dynamic_cast<PlaylistsMenu&>(PageComponent("Playlists Menu"));
    auto& playlist = dynamic_cast<PlaylistComponent&>(PageComponent("Playlist View"));
    ASSERT_EQ(menu.GetItems().size(), 1u);

    Click(PageComponent("New Playlist Button"));
    auto& input = dynamic_cast<JuceVelmaraLib::TextInputPopup&>(PageComponent("TextInputPopup"));
    ASSERT_TRUE(input.isVisible());
    // The popup proposes a name, and accepting it unchanged creates "Playlist 1" as the menu's
    // second row, index 1.
    EXPECT_EQ(input.GetEntry()->GetCommittedText(), "Playlist 1");
    Click(*input.GetButton(0));
    EXPECT_FALSE(input.isVisible());
    ASSERT_EQ(menu.GetItems().size(), 2u);

    Click(Row(menu, 0));
    ASSERT_GT(playlist.GetItems().size(), 1u) << "the fixture playlist is open";
    juce::Component& preset = Row(playlist, 1);
    // Row 0 is the song and row 1 its first preset. The name is taken now because the hover will
    // open the other playlist, and the controller's rows would then no longer be these.
    const std::string presetName = Playlists().GetRows().at(1).preset.name;
    const juce::Point<int> grip = preset.getLocalBounds().getCentre();
    mChildrenBeforeDrag = DragImageParent().getNumChildComponents();
    // The pointer arrives with the button up, presses, and moves ten pixels with it held, which
    // starts the drag before the pointer goes over to the menu.
    Mouse(preset, grip, false);
    Mouse(preset, grip, true);
    Mouse(preset, grip.translated(0, 10), true);
    Mouse(Row(menu, 1), Row(menu, 1).getLocalBounds().getCentre(), true);
    EXPECT_EQ(menu.GetHoveredRow(), 1);
    // These two steps pin the hover delay at 400: after 399 the fixture playlist must still be
    // open, and one more unit opens the new one.
    mClock.Advance(399);
    EXPECT_EQ(Playlists().GetCurrentPlaylist(), GalleryPresetLibrary::kPlaylist);
    mClock.Advance(1);
    EXPECT_EQ(Playlists().GetCurrentPlaylist(), "Playlist 1") << "opened by the hover";
    // One more move with the button held gives the drag a position over the row after the playlist
    // has opened; the release at that same point is the drop.
    Mouse(Row(menu, 1), Row(menu, 1).getLocalBounds().getCentre().translated(1, 0), true);
    Mouse(Row(menu, 1), Row(menu, 1).getLocalBounds().getCentre().translated(1, 0), false);
    WaitForTheDragImageToGo();

    std::vector<JuceVelmaraLib::PlaylistSong> songs;
    // The songs are asked for by playlist name, so this checks what was stored, apart from what
    // the view shows. The new playlist had no song, so the drop must have produced one to hold the
    // preset.
    Playlists().GetSongs({"Playlist 1", -1}, songs);
    ASSERT_EQ(songs.size(), 1u);
    ASSERT_EQ(songs[0].presets.size(), 1u);
    EXPECT_EQ(songs[0].presets[0].name, presetName);
    EXPECT_EQ(playlist.GetItems().size(), 2u) << "the open playlist shows its song and the preset";
    SaveWhenAsked("Preset browser playlists");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetPlaylistsTest, APresetRowShowsItsTypeAndItsInstrumentBesideItsName)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Preset browser");
    auto& menu = dynamic_cast<PlaylistsMenu&>(PageComponent("Playlists Menu"));
    auto& playlist = dynamic_cast<PlaylistComponent&>(PageComponent("Playlist View"));
    Click(Row(menu, 0));
    ASSERT_GT(playlist.GetItems().size(), 1u);
    auto& preset = dynamic_cast<JuceVelmaraLib::PresetsDetailComponent&>(Row(playlist, 1));
    // The expected type comes from the identity the browser reads for the file's path, not from
    // the row's own text.
    const JuceVelmaraLib::PresetDataId id =
        dynamic_cast<JuceVelmaraLib::PresetBrowserController&>(
            mView->GetPage()->GetBuilder().GetPresetManager()->GetPresetBrowserControllerOrThrow())
            .ReadPresetIdByPath(preset.GetPreset().filePath);
    // Checked on its own, since two empty strings would pass the comparison below.
    EXPECT_FALSE(preset.GetPreset().secondColumn.empty());
    // The subtype wins where there is one: a bass of subtype "Sub Bass" shows that, while a pad
    // without a subtype shows "Pad".
    EXPECT_EQ(preset.GetPreset().secondColumn, id.subtype.empty() ? id.type : id.subtype) << "its type";
    const std::string product =
        JuceVelmaraLib::InstrumentRegistry::GetDisplayNameOrEmpty(GalleryPresetLibrary::kProduct);
    // An unregistered product would give an empty name, and an empty instrument text would then
    // match it.
    ASSERT_FALSE(product.empty());
    EXPECT_EQ(preset.GetInstrumentText(), product) << "the gallery's product";
    SaveWhenAsked("Preset browser playlist columns");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
