// Every page the gallery lists, opened in the window in each skin at 100 %, then at 200 %, drawn in
// software, and through OpenGL at 100 %: it builds, logs no error (no OpenGL error either) and
// draws; its picture is saved to $TESSARO_GALLERY_SCREENSHOTS when set.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/GalleryBuilder.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;

// The parameter: whether the pages are drawn through OpenGL. Through OpenGL the widgets' clock
// stands still: moving displays rasterised on the CPU (Mesa's llvmpipe under Xvfb) would ask for
// frames faster than a small machine draws them; the program test runs them moving.
class GalleryPagesTest : public GalleryTest, public ::testing::WithParamInterface<bool> {
protected:
    GalleryPagesTest()
    {
        if (GetParam())
            mClock.emplace();
    }
    ~GalleryPagesTest() override { mView.reset(); }  // its widgets' timers may run on mClock

    // The folder $TESSARO_GALLERY_SCREENSHOTS names for the pages' pictures; none when it is unset.
    static std::optional<fs::path> ShotsFolder()
    {
        const char* chosen = std::getenv("TESSARO_GALLERY_SCREENSHOTS");
        if (chosen == nullptr || *chosen == '\0')
            return std::nullopt;
        fs::create_directories(chosen);
        return fs::path(chosen);
    }
    // The page's picture file: "<title> <percent> <skin>.png", with " OpenGL" before the extension
    // when drawn so.
    static std::string ShotName(const std::string& title, const PageLook& look)
    {
        const std::string percent = look.size.substr(0, look.size.size() - 1);
        return title + " " + percent + " " + look.skin + (GetParam() ? " OpenGL" : "") + ".png";
    }

    std::optional<JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock> mClock;
};

// The looks every page is opened in: each skin at the reference size, then the largest size in
// the first skin. Through OpenGL the first skin at the reference size alone: a skin changes colours
// and images, not what draws through OpenGL, and the OpenGL pictures test draws at the largest size.
std::vector<PageLook> Looks(const std::vector<std::string>& skins, bool openGL)
{
    std::vector<PageLook> looks;
    for (const std::string& skin : skins) {
        PageLook look;
        look.skin = skin;
        looks.push_back(look);
        if (openGL)
            return looks;
    }
    PageLook large;
    large.size = PageSizes().front();
    large.skin = skins.front();
    looks.push_back(large);
    return looks;
}

TEST_P(GalleryPagesTest, EveryListedPageBuildsDrawsAndLogsNoErrorInItsLooks)
{
    GalleryView& first = OpenShipped();
    ASSERT_GT(first.GetPageCount(), 0);
    first.ShowPage(0);
    ASSERT_NE(first.GetPage(), nullptr);
    std::vector<std::string> skins;
    for (const auto& skin : first.GetPage()->GetBuilder().GetSkins())
        skins.push_back(skin.name);
    ASSERT_FALSE(skins.empty());
    const std::optional<fs::path> shots = ShotsFolder();

    for (const PageLook& look : Looks(skins, GetParam())) {
        GalleryView& view = OpenShipped(look, GetParam());
        EXPECT_EQ(view.GetPageFrame().DrawsThroughOpenGL(), GetParam());
        EXPECT_EQ(view.GetLookBar().GetDrawingText(),
                  GetParam() ? "Drawn through OpenGL" : "Drawn in software");
        for (int index = 0; index < view.GetPageCount(); ++index) {
            const PageEntry& entry = view.GetPages()[static_cast<std::size_t>(index)];
            const std::string what = entry.description.title + " at " + look.size + " in " + look.skin;
            EXPECT_TRUE(entry.error.empty()) << what << ": " << entry.error;
            const std::size_t errorsBefore = Errors().size();
            const std::size_t openGLErrorsBefore = mLog.LinesWith("[OpenGL Error]").size();
            view.ShowPage(index);
            // A page's log view took the logger's output: the capture takes it back for the pages after it.
            TakeBackTheLog();
            // The page has its turn on the screen, as a user looking at it gives it.
            ASSERT_TRUE(JuceVelmaraLib::Testing::PumpPostedMessages()) << what;
            ASSERT_NE(view.GetPage(), nullptr) << what;
            EXPECT_TRUE(view.GetPage()->IsBuilt()) << what << ": " << view.GetPage()->GetError();
            const juce::Image picture = Snapshot();
            const std::vector<std::string> errors = Errors();
            EXPECT_EQ(errors.size(), errorsBefore) << what << " logged: " << errors.back();
            const std::vector<std::string> openGLErrors = mLog.LinesWith("[OpenGL Error]");
            EXPECT_EQ(openGLErrors.size(), openGLErrorsBefore) << what << " logged: " << openGLErrors.back();
            ASSERT_TRUE(picture.isValid()) << what << " shows nothing";
            EXPECT_TRUE(HoldsMoreThanOneColour(picture.getClippedImage(view.GetPageFrame().getBounds()), 2))
                << what << " drew nothing";
            if (shots)
                SavePng(picture, *shots / ShotName(entry.description.title, look));
        }
    }
}

// Two suites, so that CTest runs them side by side.
INSTANTIATE_TEST_SUITE_P(Software, GalleryPagesTest, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(OpenGL, GalleryPagesTest, ::testing::Values(true));

}  // namespace
}  // namespace Velmara::Gallery::Testing
