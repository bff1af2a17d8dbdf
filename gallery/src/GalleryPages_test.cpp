// Every page the gallery lists, opened in the window in each skin at 100 %, then at 200 %: it builds,
// logs no error and draws; its picture is saved (to $TESSARO_GALLERY_SCREENSHOTS when set).
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/GalleryBuilder.h"

#include "basictools/testing/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;

// Whether the image holds more than one colour: a page that drew nothing is one fill.
bool HasDrawing(const juce::Image& image)
{
    const juce::Colour first = image.getPixelAt(0, 0);
    for (int y = 0; y < image.getHeight(); y += 2)
        for (int x = 0; x < image.getWidth(); x += 2)
            if (image.getPixelAt(x, y) != first)
                return true;
    return false;
}

class GalleryPagesTest : public GalleryTest {
protected:
    fs::path ShotsFolder() const
    {
        const char* chosen = std::getenv("TESSARO_GALLERY_SCREENSHOTS");
        const fs::path folder = chosen != nullptr && *chosen != '\0' ? fs::path(chosen) : mShots.Path();
        fs::create_directories(folder);
        return folder;
    }

    Velmara::Testing::TempFolder mShots;
};

// The looks every page is opened in: each skin at the reference size, then the largest size.
std::vector<PageLook> Looks(const std::vector<std::string>& skins)
{
    std::vector<PageLook> looks;
    for (const std::string& skin : skins) {
        PageLook look;
        look.skin = skin;
        looks.push_back(look);
    }
    PageLook large;
    large.size = PageSizes().front();
    large.skin = skins.front();
    looks.push_back(large);
    return looks;
}

TEST_F(GalleryPagesTest, EveryListedPageBuildsWithoutAnErrorInEachSkinAndAt200Percent)
{
    GalleryView& first = OpenShipped();
    ASSERT_GT(first.GetPageCount(), 0);
    first.ShowPage(0);
    ASSERT_NE(first.GetPage(), nullptr);
    std::vector<std::string> skins;
    for (const auto& skin : first.GetPage()->GetBuilder().GetSkins())
        skins.push_back(skin.name);
    ASSERT_FALSE(skins.empty());
    const fs::path shots = ShotsFolder();

    for (const PageLook& look : Looks(skins)) {
        GalleryView& view = OpenShipped(look);
        for (int index = 0; index < view.GetPageCount(); ++index) {
            const PageEntry& entry = view.GetPages()[static_cast<std::size_t>(index)];
            const std::string what = entry.description.title + " at " + look.size + " in " + look.skin;
            EXPECT_TRUE(entry.error.empty()) << what << ": " << entry.error;
            const std::size_t errorsBefore = Errors().size();
            view.ShowPage(index);
            // A page's log view took the logger's output: the capture takes it back for the pages after it.
            TakeBackTheLog();
            ASSERT_NE(view.GetPage(), nullptr) << what;
            EXPECT_TRUE(view.GetPage()->IsBuilt()) << what << ": " << view.GetPage()->GetError();
            const std::vector<std::string> errors = Errors();
            EXPECT_EQ(errors.size(), errorsBefore) << what << " logged: " << errors.back();
            const juce::Image picture = Snapshot();
            EXPECT_TRUE(HasDrawing(picture)) << what << " drew nothing";
            const std::string percent = look.size.substr(0, look.size.size() - 1);
            SavePng(picture, shots / (entry.description.title + " " + percent + " " + look.skin + ".png"));
        }
    }
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
