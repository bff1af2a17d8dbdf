// The preset information menu of the preset toolbar page under the X server's pointer: once a preset
// is loaded, the page's "Preset info..." button opens it on the desktop; a tag chosen in it is given to the
// current preset (and taken back when chosen ticked), "Add To Playlist" adds the preset to the playlist
// chosen, and "Discover Similar Presets" asks the result list for a recommendation.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;

class GalleryPresetInfoMenuTest : public GalleryPointerTest {
protected:
    GalleryPresetInfoMenuTest() : GalleryPointerTest("Preset toolbar") {}

    // The toolbar's next button clicked with the pointer, the preset it steps to loaded.
    void SetUp() override
    {
        GalleryPointerTest::SetUp();
        ASSERT_TRUE(PointerClick(PageComponent("Toolbar_Preset_Next"))) << PointerState();
        mClock.Advance(20);
        ASSERT_FALSE(CurrentId().name.empty());
    }

    // The page's button clicked with the pointer, the path chosen in the menu it opens.
    void ChooseInPresetInfoMenu(std::vector<std::string> path)
    {
        mMenus.Choose(std::move(path));
        const int before = mMenus.menusShown;
        ASSERT_TRUE(PointerClick(PageComponent("Preset Info Button"))) << PointerState();
        ASSERT_EQ(mMenus.menusShown, before + 1) << "the button opens the menu";
        EXPECT_TRUE(mMenus.chosen) << PointerState();
    }
    JuceVelmaraLib::PresetBrowserController& Browser() { return mView->GetPresetLibrary().GetBrowser(); }
    std::string CurrentPath() { return Browser().GetPresetFilePath(CurrentId()); }
    JuceVelmaraLib::PresetDataId CurrentId()
    {
        return mView->GetPresetLibrary().GetPresetManager().GetCurrentPreset().id;
    }
    std::set<std::string> CurrentTags() { return Browser().GetModel().GetTagsOfPresets({CurrentPath()}); }
    // The names of the presets of the playlist, song after song.
    std::vector<std::string> PlaylistPresets(const std::string& playlist)
    {
        std::vector<JuceVelmaraLib::PlaylistSong> songs;
        mView->GetPresetLibrary().GetPlaylists().GetSongs({playlist, -1}, songs);
        std::vector<std::string> names;
        for (const auto& song : songs)
            for (const auto& preset : song.presets)
                names.push_back(preset.name);
        return names;
    }

    GalleryRealMenus mMenus{Pointer()};
};

TEST_F(GalleryPresetInfoMenuTest, ATagChosenInTheMenuIsGivenToThePresetAndTakenBackWhenChosenTicked)
{
    ASSERT_EQ(CurrentTags(), std::set<std::string>{"Blue"}) << CurrentId().name;

    ChooseInPresetInfoMenu({"Red"});
    EXPECT_THAT(
        JuceVelmaraLib::Testing::MenuLines(mMenus.shown),
        IsSupersetOf(std::vector<std::string>{
            "Save Preset", "Save Preset As...", "Discover Similar Presets", "Red", "[x] Blue",
            "Add To Playlist", "  " + std::string(GalleryPresetLibrary::kPlaylist), "  + New Playlist"}));
    EXPECT_EQ(CurrentTags(), (std::set<std::string>{"Blue", "Red"}));

    ChooseInPresetInfoMenu({"Red"});
    EXPECT_THAT(JuceVelmaraLib::Testing::MenuLines(mMenus.shown), Contains("[x] Red"));
    EXPECT_EQ(CurrentTags(), std::set<std::string>{"Blue"}) << "a ticked tag is taken back";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetInfoMenuTest, AddToPlaylistAddsThePresetToThePlaylistChosen)
{
    const std::string name = CurrentId().name;
    const std::vector<std::string> before = PlaylistPresets(GalleryPresetLibrary::kPlaylist);
    ASSERT_THAT(before, Not(Contains(name)));

    ChooseInPresetInfoMenu({"Add To Playlist", GalleryPresetLibrary::kPlaylist});
    std::vector<std::string> expected = before;
    expected.push_back(name);
    EXPECT_EQ(PlaylistPresets(GalleryPresetLibrary::kPlaylist), expected);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetInfoMenuTest, DiscoverSimilarPresetsAsksTheResultListForARecommendation)
{
    juce::Component& shown = PageComponent("Recommendation");
    EXPECT_FALSE(HoldsMoreThanOneColour(shown.createComponentSnapshot(shown.getLocalBounds()), 1));

    ChooseInPresetInfoMenu({"Discover Similar Presets"});
    EXPECT_EQ(Text("Recommendation"), "Similar presets asked");
    EXPECT_TRUE(HoldsMoreThanOneColour(shown.createComponentSnapshot(shown.getLocalBounds()), 1))
        << "the label shows it";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
