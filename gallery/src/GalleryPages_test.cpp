// Every page the gallery lists, opened in the window at each size step and in each skin: it builds,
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

void SavePng(const juce::Image& image, const fs::path& file)
{
    juce::File target(file.string());
    target.deleteFile();
    juce::FileOutputStream stream(target);
    ASSERT_TRUE(stream.openedOk()) << file;
    juce::PNGImageFormat().writeImageToStream(image, stream);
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

TEST_F(GalleryPagesTest, EveryListedPageBuildsWithoutAnErrorAtEachSizeAndInEachSkin)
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

    for (const std::string& size : PageSizes()) {
        for (const std::string& skin : skins) {
            PageLook look;
            look.size = size;
            look.skin = skin;
            GalleryView& view = OpenShipped(look);
            for (int index = 0; index < view.GetPageCount(); ++index) {
                const PageEntry& entry = view.GetPages()[static_cast<std::size_t>(index)];
                const std::string what = entry.description.title + " at " + size + " in " + skin;
                EXPECT_TRUE(entry.error.empty()) << what << ": " << entry.error;
                const std::size_t errorsBefore = Errors().size();
                view.ShowPage(index);
                ASSERT_NE(view.GetPage(), nullptr) << what;
                EXPECT_TRUE(view.GetPage()->IsBuilt()) << what << ": " << view.GetPage()->GetError();
                const std::vector<std::string> errors = Errors();
                EXPECT_EQ(errors.size(), errorsBefore) << what << " logged: " << errors.back();
                const juce::Image picture = Snapshot();
                EXPECT_TRUE(HasDrawing(picture)) << what << " drew nothing";
                SavePng(picture, shots / (entry.description.title + " " + size.substr(0, size.size() - 1) + " " +
                                          skin + ".png"));
            }
        }
    }
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
