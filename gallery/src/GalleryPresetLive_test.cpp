// The live playlist page driven through the window: the fixture playlist chosen with the menu
// button, its presets stepped through with the arrow keys into the next song, a preset and a song
// loaded by clicks, and the announced texts in the page's labels.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistLivePanel.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls;

class GalleryPresetLiveTest : public GalleryTest {
protected:
    JuceVelmaraLib::PlaylistLivePanel& OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Live playlist");
        return dynamic_cast<JuceVelmaraLib::PlaylistLivePanel&>(PageComponent("Live Songs"));
    }
    JuceVelmaraLib::PlaylistLiveComponent& Presets()
    {
        return dynamic_cast<JuceVelmaraLib::PlaylistLiveComponent&>(PageComponent("Live Playlist Component"));
    }
    // A key handed to the window, as the display would: it reaches the focused component.
    static void Key(juce::Component& shown, int code)
    {
        shown.getPeer()->handleKeyPress(juce::KeyPress(code));
        DeliverPostedCalls();
    }
    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title)).GetText();
    }
    // The caption of the one button of the column that is on; empty when none is.
    template <typename Item>
    static std::string OnButton(const std::vector<std::unique_ptr<Item>>& buttons)
    {
        std::string on;
        for (const auto& button : buttons)
            if (button->GetToggleState())
                on += button->GetText();
        return on;
    }
};

TEST_F(GalleryPresetLiveTest, TheArrowKeysAndClicksStepThroughTheSongsAndPresets)
{
    JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
        [](juce::PopupMenu&, const juce::PopupMenu::Options&) { return 1; });
    JuceVelmaraLib::PlaylistLivePanel& panel = OpenPage();
    EXPECT_FALSE(panel.isVisible()) << "no playlist open yet";
    Click(PageComponent("Stage Choose Playlist Menu Button"));
    DeliverPostedCalls();
    ASSERT_EQ(panel.GetSongButtons().size(), 2u) << GalleryPresetLibrary::kPlaylist;
    EXPECT_EQ(OnButton(panel.GetSongButtons()), "Song 1");
    EXPECT_EQ(OnButton(Presets().GetPresetButtons()), "Warm Analog Pad");
    EXPECT_EQ(TextOf("Now Playing"), "Song 1 : Warm Analog Pad");

    Click(*Presets().GetPresetButtons()[1]);
    EXPECT_EQ(TextOf("Now Playing"), "Song 1 : Glass Choir");
    ASSERT_TRUE(panel.hasKeyboardFocus(false)) << "a click in the panel's columns gives it the keys";
    Key(panel, juce::KeyPress::downKey);
    Key(panel, juce::KeyPress::downKey);
    EXPECT_EQ(OnButton(panel.GetSongButtons()), "Song 2") << "past the last preset of the first song";
    EXPECT_EQ(OnButton(Presets().GetPresetButtons()), "Cold Digital Lead");
    EXPECT_EQ(TextOf("Now Playing"), "Song 2 : Cold Digital Lead");
    EXPECT_EQ(TextOf("Song Name"), "Song 2");
    SaveWhenAsked("Live playlist stepping");
    Key(panel, juce::KeyPress::upKey);
    EXPECT_EQ(TextOf("Now Playing"), "Song 1 : Slow Horizon");

    Click(*panel.GetSongButtons()[1]);
    DeliverPostedCalls();
    EXPECT_EQ(OnButton(panel.GetSongButtons()), "Song 2");
    EXPECT_EQ(TextOf("Now Playing"), "Song 2 : Cold Digital Lead");
    Click(PageComponent("Previous Song"));
    DeliverPostedCalls();
    EXPECT_EQ(TextOf("Now Playing"), "Song 1 : Warm Analog Pad");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
