// The preset browser page's playlists under the X server's pointer: a press that moves a few
// pixels before its release is still a click (a playlist of the menu opens, a preset of the open
// playlist is chosen), and one that moves farther than 6 pixels, across or aslant, drags the menu's
// playlist.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/PresetWidgets/PlaylistComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistRowComponents.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistsMenu.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::PlaylistComponent;
using JuceVelmaraLib::PlaylistsMenu;

// The pixels a hand may move a click, and the first distance that drags.
constexpr int kClickMove = 5, kDragMove = 7;

class GalleryPlaylistPressesTest : public GalleryPointerTest {
protected:
    GalleryPlaylistPressesTest() : GalleryPointerTest("Preset browser") {}

    PlaylistsMenu& Menu() { return dynamic_cast<PlaylistsMenu&>(PageComponent("Playlists Menu")); }
    PlaylistComponent& View() { return dynamic_cast<PlaylistComponent&>(PageComponent("Playlist View")); }
    JuceVelmaraLib::PlaylistController& Playlists() { return mView->GetPresetLibrary().GetPlaylists(); }
    juce::DragAndDropContainer& Container()
    {
        juce::DragAndDropContainer* container =
            juce::DragAndDropContainer::findParentDragContainerFor(&Menu());
        if (container == nullptr)
            throw std::runtime_error("the menu has no drag container");
        return *container;
    }
    // A press at the component's centre, moved sideways pixel by pixel, then released.
    void PressMovedBy(juce::Component& component, int pixels)
    {
        const juce::Point<int> centre = component.getLocalBounds().getCentre();
        PointerTo(component, centre);
        PressPointer();
        for (int x = 1; x <= pixels; ++x)
            PointerTo(component, centre.translated(x, 0));
        ReleasePointer();
    }
};

TEST_F(GalleryPlaylistPressesTest, APressMovedFivePixelsClicksAndOneMovedSevenDrags)
{
    juce::Component& playlist = *Menu().GetItems().at(0);
    const juce::Point<int> centre = playlist.getLocalBounds().getCentre();
    PointerTo(playlist, centre);
    PressPointer();
    for (int x = 1; x <= kDragMove; ++x)
        PointerTo(playlist, centre.translated(x, 0));
    EXPECT_TRUE(RunUntil([this] { return Container().isDragAndDropActive(); })) << "the playlist is dragged";
    ReleasePointer();
    EXPECT_TRUE(RunUntil([this] { return !Container().isDragAndDropActive(); }));
    EXPECT_EQ(Playlists().GetCurrentPlaylist(), "") << "a drag opens nothing";

    PressMovedBy(*Menu().GetItems().at(0), kClickMove);
    EXPECT_FALSE(Container().isDragAndDropActive());
    ASSERT_EQ(Playlists().GetCurrentPlaylist(), GalleryPresetLibrary::kPlaylist);
    ASSERT_TRUE(RunUntil([this] { return View().GetItems().size() > 1; })) << "the playlist shows";

    int row = -1;
    for (std::size_t i = 0; i < View().GetItems().size() && row < 0; ++i)
        if (dynamic_cast<JuceVelmaraLib::PresetsDetailComponent*>(View().GetItems()[i].get()) != nullptr)
            row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    ASSERT_NE(Playlists().GetCurrentRow(), row);
    PressMovedBy(*View().GetItems()[static_cast<std::size_t>(row)], kClickMove);
    EXPECT_TRUE(RunUntil([&] { return Playlists().GetCurrentRow() == row; }))
        << "the playlist's preset is chosen";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The distance that counts is the exact one: (5, 4) is 6.4 pixels, more than 6, though JUCE's
// whole-pixel distance says 6.
TEST_F(GalleryPlaylistPressesTest, APressMovedFiveAcrossAndFourDownDragsThePlaylist)
{
    juce::Component& playlist = *Menu().GetItems().at(0);
    const juce::Point<int> centre = playlist.getLocalBounds().getCentre();
    const juce::Point<int> move{5, 4};
    PointerTo(playlist, centre);
    PressPointer();
    for (int step = 1; step <= move.x; ++step)
        PointerTo(playlist, centre + move * step / move.x);
    EXPECT_TRUE(RunUntil([this] { return Container().isDragAndDropActive(); })) << "the playlist is dragged";
    ReleasePointer();
    EXPECT_TRUE(RunUntil([this] { return !Container().isDragAndDropActive(); }));
    EXPECT_EQ(Playlists().GetCurrentPlaylist(), "") << "a drag opens nothing";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
