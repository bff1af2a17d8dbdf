// The open playlist of the preset browser page under the X server's pointer: a playlist clicked in
// the menu opens, and each preset row's name ends short of its type column, a long name shrunk or
// cut there, so that the two never run together.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/PresetWidgets/PlaylistComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistRowComponents.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistsMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::PresetsDetailComponent;

class GalleryPlaylistColumnsTest : public GalleryPointerTest {
protected:
    static constexpr int kGap = 4;

    GalleryPlaylistColumnsTest() : GalleryPointerTest("Preset browser") {}

    // Whether each line of the row's band between two columns has one colour: no text in it.
    static bool GapIsEmpty(PresetsDetailComponent& row, int left, int right)
    {
        const juce::Image picture = row.createComponentSnapshot(row.getLocalBounds());
        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = left; x < right; ++x)
                if (picture.getPixelAt(x, y) != picture.getPixelAt(left, y))
                    return false;
        return true;
    }
};

TEST_F(GalleryPlaylistColumnsTest, ANameEndsShortOfItsTypeColumn)
{
    auto& menu = dynamic_cast<JuceVelmaraLib::PlaylistsMenu&>(PageComponent("Playlists Menu"));
    auto& playlist = dynamic_cast<JuceVelmaraLib::PlaylistComponent&>(PageComponent("Playlist View"));
    juce::Component& first = *menu.GetItems().at(0);
    PointerTo(first, first.getLocalBounds().getCentre());
    ClickPointer();
    ASSERT_GT(playlist.GetItems().size(), 1u) << "the playlist opened";

    int rows = 0;
    for (const auto& item : playlist.GetItems()) {
        auto* row = dynamic_cast<PresetsDetailComponent*>(item.get());
        if (row == nullptr)
            continue;
        ++rows;
        SCOPED_TRACE(row->GetPreset().name);
        // The last pixels before the type and the instrument columns hold no text.
        for (const int column : {2, 3}) {
            const int start = row->GetColumnArea(column).getX();
            EXPECT_TRUE(GapIsEmpty(*row, start - kGap, start)) << "before column " << column;
        }
    }
    EXPECT_EQ(rows, 6) << "two songs of three presets";
    SaveWhenAsked("PresetBrowserPlaylistColumns");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
