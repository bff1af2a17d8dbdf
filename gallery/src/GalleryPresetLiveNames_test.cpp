// The live playlist page under the X server's pointer and keyboard: the loaded preset's name that
// the panel announces ("preset-name-changed") follows the playlist chosen, a preset clicked, the
// arrow keys into the next song and the song buttons.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistLivePanel.h"
#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryPresetLiveNamesTest : public GalleryPointerTest {
protected:
    GalleryPresetLiveNamesTest() : GalleryPointerTest("Live playlist") {}

    JuceVelmaraLib::PlaylistLivePanel& Panel()
    {
        return PageWidget<JuceVelmaraLib::PlaylistLivePanel>("Live Songs");
    }
    juce::Component& PresetButton(std::size_t index)
    {
        return *PageWidget<JuceVelmaraLib::PlaylistLiveComponent>("Live Playlist Component")
                    .GetPresetButtons()
                    .at(index);
    }
    void ClickOn(juce::Component& component) { ASSERT_TRUE(PointerClick(component)) << PointerState(); }

    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
    GalleryRealMenus mMenus{Pointer()};
};

TEST_F(GalleryPresetLiveNamesTest, TheAnnouncedPresetNameFollowsEveryWayOfLoadingOne)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    EXPECT_EQ(Text("Preset Name"), "") << "no preset loaded";
    struct Case {
        const char* step;
        std::function<void()> act;
        const char* presetName;
        const char* nowPlaying;
    };
    const Case cases[] = {
        {"the playlist chosen",
         [&] {
             mMenus.Choose({GalleryPresetLibrary::kPlaylist});
             ClickOn(PageComponent("Stage Choose Playlist Menu Button"));
             ASSERT_TRUE(mMenus.chosen) << PointerState();
         },
         "Warm Analog Pad", "Song 1 : Warm Analog Pad"},
        {"the second preset clicked", [&] { ClickOn(PresetButton(1)); }, "Glass Choir",
         "Song 1 : Glass Choir"},
        {"Down twice, into the next song",
         [&] {
             // The window takes the keys at the first click after the menu; the next click on the
             // column gives them to the panel.
             ASSERT_TRUE(RunUntil([&] { return mView->getPeer()->isFocused(); }));
             ClickOn(PresetButton(1));
             ASSERT_TRUE(RunUntil([&] { return Panel().hasKeyboardFocus(false); }));
             mKeyboard.TypeChord({"Down"});
             ASSERT_TRUE(RunUntil([&] { return Text("Preset Name") != "Glass Choir"; }));
             mKeyboard.TypeChord({"Down"});
         },
         "Cold Digital Lead", "Song 2 : Cold Digital Lead"},
        {"Previous song", [&] { ClickOn(PageComponent("Previous Song")); }, "Warm Analog Pad",
         "Song 1 : Warm Analog Pad"},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(RunUntil([&] { return Text("Preset Name") == c.presetName; }))
            << c.step << ": " << Text("Preset Name");
        EXPECT_EQ(Text("Now Playing"), c.nowPlaying) << c.step;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
