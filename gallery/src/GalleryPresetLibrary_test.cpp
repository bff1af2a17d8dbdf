// The gallery's fixture presets: listed by the browser, some tagged, two songs in the playlist, and
// nothing left on disk afterwards.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/GalleryUndoSystem.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

#include "basictools/testing/LogCapture.h"

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <fstream>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::PresetBrowserController;

// Filters the browser and counts the results its model then holds. The count is read straight
// after the call, and the filter stays in force on the browser until the next one replaces it.
std::size_t Listed(PresetBrowserController& browser, PresetBrowserController::Filter filter)
{
    browser.FilterPresetList(filter);
    return browser.GetModel().Results().size();
}

TEST(GalleryPresetLibraryTest, TheBrowserListsTheFixtureWithTagsAndAPlaylist)
{
    // Declared first, so destroyed last: JUCE is up for the whole life of the library and its
    // controllers.
    const juce::ScopedJuceInitialiser_GUI juce;
    Velmara::Testing::LogCapture log{{"gallery", "preset", "database", "playlists"}, "error"};
    // Kept outside the block, so the path can still be checked once the library is gone.
    std::filesystem::path folder;
    {
        // The library holds a reference to the undo system, so the undo system is declared before
        // it and destroyed after it.
        GalleryUndoSystem undo;
        GalleryPresetLibrary library(undo);
        folder = library.GetProductFolder();
        PresetBrowserController& browser = library.GetBrowser();
        EXPECT_EQ(library.GetPresetManager().GetPresetBrowserController(), &browser);
        EXPECT_EQ(browser.GetPlaylistController(), &library.GetPlaylists());
        EXPECT_EQ(JuceVelmaraLib::CurrentProductId(), GalleryPresetLibrary::kProduct);

        PresetBrowserController::Filter pads;
        pads.banks = {"Pads"};
        pads.types = {"Pad"};
        EXPECT_EQ(Listed(browser, pads), 5u);
        std::vector<std::string> shown;
        for (const auto& tag : browser.GetTagsController().GetTags())
            shown.push_back(tag.name);
        EXPECT_EQ(shown, (std::vector<std::string>{"Red", "Orange", "Blue"})) << "the tags with presets";
        // The preset browser lists sixteen presets; positions 0, 3, 6, 9, 12 and 15 carry the tag,
        // which makes six.
        PresetBrowserController::Filter tagged;
        tagged.viewMode = 2;
        tagged.tag = "Red";
        tagged.banks = {"Pads", "Leads", "Basses", "Keys"};
        EXPECT_EQ(Listed(browser, tagged), 6u) << "every third preset from the first";

        JuceVelmaraLib::PlaylistController& playlists = library.GetPlaylists();
        ASSERT_EQ(playlists.GetPlaylists().size(), 1u);
        playlists.OpenPlaylist(GalleryPresetLibrary::kPlaylist);
        EXPECT_EQ(playlists.GetSongs().size(), 2u);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{});
    }
    // The closing brace above ran the library's destructor, which must take away both its folder
    // and its product registration.
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(JuceVelmaraLib::InstrumentRegistry::Contains(GalleryPresetLibrary::kProduct));
}

// Deleting a bank drops its image from the image cache as well as from the disk.
TEST(GalleryPresetLibraryTest, ADeletedBanksImageLeavesTheImageCache)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    GalleryUndoSystem undo;
    GalleryPresetLibrary library(undo);
    PresetBrowserController& browser = library.GetBrowser();
    const std::filesystem::path image = browser.BankImagePath("Pads");
    // An output stream creates no folders, so the image's folder has to exist before the file is
    // written.
    std::filesystem::create_directories(image.parent_path());
    {
        // A real, decodable PNG is needed: with arbitrary bytes the image manager would have no
        // valid image to hold.
        juce::Image picture(juce::Image::ARGB, 4, 4, true);
        picture.clear(picture.getBounds(), juce::Colours::red);
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream(picture, png);
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the image manager reads it.
        std::ofstream(image, std::ios::binary)
            .write(static_cast<const char*>(png.getData()), static_cast<std::streamsize>(png.getDataSize()));
    }
    auto& images = *JuceVelmaraLib::VelmaraImageManager::GetInstance();
    images.ReloadImage(image.generic_string());
    // Shows that the image was cached under this same path string. Without it, the last lookup
    // could come back invalid merely because nothing had ever been loaded.
    ASSERT_TRUE(images.FindImage(image.generic_string()).isValid());

    ASSERT_TRUE(browser.DeleteBank("Pads"));
    EXPECT_FALSE(std::filesystem::exists(image));
    EXPECT_FALSE(images.FindImage(image.generic_string()).isValid());
    // Ends the image manager while JUCE is still up, so no cached image passes into another test.
    // The reference `images` dangles from here on.
    JuceVelmaraLib::VelmaraImageManager::DestroyInstance();
}

}  // namespace
}  // namespace Velmara::Gallery
