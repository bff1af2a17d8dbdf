/*
 * Runs the image manager on real image files that the fixture writes into a temporary resource
 * folder. Each frame or variant has its own plain colour, so the colour of the centre pixel tells
 * which file or frame was loaded. Log lines are captured where a failure shows up as a message as
 * well as a null image. The manager is a singleton with caches, so each fixture test destroys the
 * old one and starts with a new one.
 */
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/imagefiles/testing/ImageBytes.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace Bytes = ImageFiles::ImageBytes;

// Fully opaque and far apart. PNG keeps them exactly, so the tests can compare for equality.
const juce::Colour kFrameColours[] = {juce::Colour(0xffff0000u), juce::Colour(0xff00ff00u),
                                      juce::Colour(0xff0000ffu)};

std::string Encode(juce::ImageFileFormat& format, juce::Colour colour, int width = 4, int height = 3)
{
    juce::Image image(juce::Image::ARGB, width, height, false);
    image.clear(image.getBounds(), colour);
    juce::MemoryOutputStream stream;
    format.writeImageToStream(image, stream);
    return std::string(static_cast<const char*>(stream.getData()), stream.getDataSize());
}

std::string Png(juce::Colour colour, int width = 4, int height = 3)
{
    juce::PNGImageFormat png;
    return Encode(png, colour, width, height);
}

// A resource folder of images, first in the search list, and a fresh image manager.
class ImageManagerTest : public ::testing::Test {
protected:
    ImageManagerTest()
    {
        std::vector<std::string> frames;
        for (const juce::Colour colour : kFrameColours)
            frames.push_back(Png(colour));
        // There is a knobs.astr but no knob.astr, so "knobs" names read the strip file and "knob"
        // names the numbered files.
        stripPath = folder.WriteFile("knobs.astr", Bytes::BuildStrip(frames, 4, 3, 0x12345678));
        folder.WriteFile("knob1.png", Png(kFrameColours[0]));
        folder.WriteFile("knob2.png", Png(kFrameColours[1]));
        folder.WriteFile("100%/a.png", Png(kFrameColours[0]));
        folder.WriteFile("150%/a.png", Png(kFrameColours[2]));
        // The slash matters: the manager puts folder and name together without adding one.
        Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/");
        // Drops the caches, the size and the shared folder that an earlier test may have left.
        VelmaraImageManager::DestroyInstance();
        manager = VelmaraImageManager::GetInstance();
    }
    // Runs before the members go, so the manager is gone before its folder is deleted.
    ~ImageManagerTest() override { VelmaraImageManager::DestroyInstance(); }

    static juce::uint32 CentreOf(const juce::Image& image)
    {
        // A null image gives 0, which equals none of the opaque frame colours. For 4 by 3 images
        // the pixel read is (2, 1).
        return image.isValid() ? image.getPixelAt(image.getWidth() / 2, image.getHeight() / 2).getARGB() : 0;
    }

    Testing::TempFolder folder;
    std::string stripPath;
    VelmaraImageManager* manager = nullptr;
};

TEST_F(ImageManagerTest, AStripOfThreeFramesDecodesEachAndRefusesTheFourth)
{
    Testing::LogCapture log({"gui"});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CentreOf(VelmaraImageManager::LoadStripFrame(i, stripPath)), kFrameColours[i].getARGB())
            << i;
    // Three frames have the indexes 0 to 2, so 3 is the first bad one.
    EXPECT_FALSE(VelmaraImageManager::LoadStripFrame(3, stripPath).isValid());
    EXPECT_EQ(
        log.LinesWith("Trying to read bad strip index 3 in file '" + stripPath + "' containing 3 images.")
            .size(),
        1u);
    EXPECT_FALSE(VelmaraImageManager::LoadStripFrame(-1, stripPath).isValid());
}

TEST_F(ImageManagerTest, BrokenStripFilesGiveTheNullImageWithTheirMessages)
{
    const std::string whole = Testing::ReadFile(stripPath);
    // Ten bytes end within the header. The next file has 26, which end before the table entry of
    // frame 2, the one asked for below.
    const std::string shortFile = folder.WriteFile("short.astr", whole.substr(0, 10));
    const std::string cutTable = folder.WriteFile("cut.astr", whole.substr(0, 26));
    // Only the first four bytes differ from a good strip.
    const std::string notStrip = folder.WriteFile("other.astr", "ASTX" + whole.substr(4));
    Testing::LogCapture log({"gui"});
    EXPECT_FALSE(VelmaraImageManager::LoadStripFrame(0, shortFile).isValid());
    EXPECT_EQ(log.LinesWith("Failed to read image strip file '" + shortFile + "': truncated header").size(),
              1u);
    EXPECT_FALSE(VelmaraImageManager::LoadStripFrame(2, cutTable).isValid());
    EXPECT_EQ(log.LinesWith("Failed to read image strip file '" + cutTable + "': truncated header").size(),
              1u);
    // A file that isn't a strip must add no line at all, so the total is compared.
    const std::size_t before = log.Lines().size();
    EXPECT_FALSE(VelmaraImageManager::LoadStripFrame(0, notStrip).isValid());
    EXPECT_EQ(log.Lines().size(), before);
    EXPECT_FALSE(VelmaraImageManager::LoadStripFrame(0, folder / "missing.astr").isValid());
    // Matches just the start, as the rest is the system's own error text.
    EXPECT_EQ(log.LinesWith("Failed to read image strip file '" + folder / "missing.astr" + "': ").size(),
              1u);
}

TEST_F(ImageManagerTest, StripFramesComeFromTheStripFileOrTheNumberedSeries)
{
    // Index 1 is the first frame here, while LoadStripFrame counts from 0.
    EXPECT_EQ(CentreOf(manager->GetImageFromStrip("knobs.astr", 1)), kFrameColours[0].getARGB());
    EXPECT_EQ(CentreOf(manager->GetImageFromStrip("knobs.astr", 3)), kFrameColours[2].getARGB());
    EXPECT_EQ(CentreOf(manager->GetImageFromStrip("knob.png", 2)), kFrameColours[1].getARGB());
    // knobs.png has its strip file beside it: the frames come from knobs.astr.
    EXPECT_EQ(CentreOf(manager->GetImageFromStrip("knobs.png", 2)), kFrameColours[1].getARGB());
}

TEST_F(ImageManagerTest, AFrameThatFailedIsTriedAgainOnTheNextCall)
{
    Testing::LogCapture log({"gui"});
    // Names the file that was tried and then the key the caller used.
    const std::string notFound = "image was not found : knob5.png(knob.png)";
    EXPECT_FALSE(manager->GetImageFromStrip("knob.png", 5).isValid());
    EXPECT_FALSE(manager->GetImageFromStrip("knob.png", 5).isValid());
    // Two lines for two calls show that the failure wasn't remembered.
    EXPECT_EQ(log.LinesWith(notFound).size(), 2u);
    // Once the file is there, the next call loads it.
    folder.WriteFile("knob5.png", Png(kFrameColours[2]));
    EXPECT_EQ(CentreOf(manager->GetImageFromStrip("knob.png", 5)), kFrameColours[2].getARGB());
}

TEST_F(ImageManagerTest, LoadImageReadsAFrameSuffix)
{
    Testing::LogCapture log({"gui"});
    EXPECT_EQ(CentreOf(manager->LoadImage("knobs.astr[2]")), kFrameColours[1].getARGB());
    // A closing bracket without an opening one.
    EXPECT_FALSE(manager->LoadImage("knobs.astr]").isValid());
    EXPECT_EQ(
        log.LinesWith("Cannot load specific image from strip file defined as \"knobs.astr]\" : missing [ ")
            .size(),
        1u);
    // "x" isn't a number, so the conversion throws and LoadImage logs it.
    EXPECT_FALSE(manager->LoadImage("knobs.astr[x]").isValid());
    EXPECT_EQ(log.LinesWith("Cannot load specific image from strip file defined as knobs.astr[x]").size(),
              1u);
}

TEST_F(ImageManagerTest, ProbesSizesOfEveryFormat)
{
    juce::JPEGImageFormat jpeg;
    // Width and height differ in each file, so a mix-up of the two would show.
    const std::string files[][2] = {
        {"p.png", Png(kFrameColours[0], 7, 5)}, {"j.jpg", Encode(jpeg, kFrameColours[0], 9, 6)},
        {"g.gif", Bytes::GifHeader(11, 2)},     {"s.astr", Bytes::BuildStrip({Png(kFrameColours[0])}, 4, 3)},
        {"tiny.png", std::string(23, 'x')},
    };
    for (const auto& file : files)
        folder.WriteFile(file[0], file[1]);
    EXPECT_EQ(VelmaraImageManager::ProbeImageFile(folder / "p.png"), std::pair(7, 5));
    EXPECT_EQ(VelmaraImageManager::ProbeImageFile(folder / "j.jpg"), std::pair(9, 6));
    EXPECT_EQ(VelmaraImageManager::ProbeImageFile(folder / "g.gif"), std::pair(11, 2));
    EXPECT_EQ(VelmaraImageManager::ProbeImageFile(folder / "s.astr"), std::pair(4, 3));
    EXPECT_FALSE(VelmaraImageManager::ProbeImageFile(folder / "tiny.png"));
    int width = 0;
    int height = 0;
    // No knob.astr exists, so this measures knob2.png.
    EXPECT_TRUE(manager->GetStripFrameSize("knob.png", 2, width, height));
    EXPECT_EQ(std::pair(width, height), std::pair(4, 3));
}

TEST_F(ImageManagerTest, TheSizePlaceholderFindsAndReloadsTheVariant)
{
    manager->SetImageSize("100%");
    std::string path;
    ASSERT_TRUE(manager->FindImageFile("__SIZE__/a.png", path, false, true));
    // The path keeps the placeholder although the file was found in "100%".
    EXPECT_EQ(path, folder.Path().string() + "/__SIZE__/a.png");
    manager->ReloadImage("__SIZE__/a.png");
    EXPECT_EQ(CentreOf(manager->FindImage("__SIZE__/a.png")), kFrameColours[0].getARGB());
    // The new size alone reloads the image; ReloadImage isn't called again.
    manager->SetImageSize("150%");
    EXPECT_EQ(CentreOf(manager->FindImage("__SIZE__/a.png")), kFrameColours[2].getARGB());
    EXPECT_FALSE(manager->FindImage("other.png").isValid());
}

TEST_F(ImageManagerTest, SizesAreCachedUntilTheImageIsForgotten)
{
    int width = 0;
    int height = 0;
    const std::string path = folder / "knob1.png";
    ASSERT_TRUE(manager->GetImageSize(path, width, height, true));
    EXPECT_EQ(std::pair(width, height), std::pair(4, 3));
    // The file is now 8 by 8, but the next call must still give the cached 4 by 3.
    folder.WriteFile("knob1.png", Png(kFrameColours[0], 8, 8));
    ASSERT_TRUE(manager->GetImageSize(path, width, height, true));
    EXPECT_EQ(std::pair(width, height), std::pair(4, 3));
    // Another folder, same file name: that is enough to drop the entry.
    manager->ForgetImage("elsewhere/knob1.png");
    ASSERT_TRUE(manager->GetImageSize(path, width, height, true));
    EXPECT_EQ(std::pair(width, height), std::pair(8, 8));
}

TEST_F(ImageManagerTest, TheSharedFolderSitsBesideTheResourcesFolder)
{
    Testing::TempFolder data;
    data.MakeFolder("res");
    Resources::GetInstance()->SetResourcesFolder(data / "res");
    // The Shared folder doesn't exist yet, so the unchecked fallback beside "res" is used.
    manager->SetImageFolders();
    EXPECT_EQ(manager->GetSharedFolder(), data.Path().string() + "/Shared");  // taken without a check
    // Writing the file also creates the folder, so the second call finds it and keeps the spelling
    // with "/../".
    data.WriteFile("Shared/images/s.png", Png(kFrameColours[1]));
    manager->SetImageFolders();
    EXPECT_EQ(manager->GetSharedFolder(), data / "res" + "/../Shared");
    std::string path;
    EXPECT_TRUE(manager->FindImageFile("__SHARED__/images/s.png", path, false, true));
    EXPECT_EQ(path, "__SHARED__/images/s.png");  // absolute once substituted: no folder in front
    manager->ReloadImage("__SHARED__/images/s.png");
    EXPECT_EQ(CentreOf(manager->FindImage("__SHARED__/images/s.png")), kFrameColours[1].getARGB());
}

TEST_F(ImageManagerTest, AbsoluteNamesAreNotSearched)
{
    // Comes back unchanged although there is no such file.
    EXPECT_EQ(manager->ResolvePath("/no/such/image.png"), "/no/such/image.png");
    EXPECT_EQ(manager->ResolvePath("knob1.png"), folder / "knob1.png");
    // The frame suffix isn't part of the file's path.
    EXPECT_EQ(manager->ResolvePath("knobs.astr[3]"), folder / "knobs.astr");
}

TEST_F(ImageManagerTest, SvgDrawablesAreLoadedOnce)
{
    folder.WriteFile(
        "icon.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
    juce::Drawable* drawable = manager->GetDrawable("icon.svg");
    ASSERT_NE(drawable, nullptr);
    // The same pointer shows that the drawable came from the cache.
    EXPECT_EQ(manager->GetDrawable("icon.svg"), drawable);
    // The file exists but isn't XML, so there is no drawable.
    EXPECT_EQ(manager->GetDrawable("knob1.png"), nullptr);
}

TEST(ImageTests, SvgNamesAndTransparency)
{
    EXPECT_TRUE(VelmaraImageManager::IsSvgName(".svg"));
    // The dot is needed, and the next line shows that case counts.
    EXPECT_FALSE(VelmaraImageManager::IsSvgName("svg"));
    EXPECT_FALSE(VelmaraImageManager::IsSvgName("a.SVG"));
    juce::Image image(juce::Image::ARGB, 3, 3, true);
    EXPECT_TRUE(VelmaraImageManager::IsFullyTransparent(image));
    // An alpha of 1 out of 255 in a single pixel is enough.
    image.setPixelAt(1, 1, juce::Colour(0x01000000u));
    EXPECT_FALSE(VelmaraImageManager::IsFullyTransparent(image));
    EXPECT_TRUE(VelmaraImageManager::IsFullyTransparent(juce::Image()));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
