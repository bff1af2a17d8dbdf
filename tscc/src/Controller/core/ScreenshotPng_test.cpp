/*
 * Saves small screenshots into a temporary folder, then checks the colours read back from the file
 * and the two ways a save is refused.
 */
#include "tscc/src/Controller/core/ScreenshotPng.h"

#include "basictools/testing/TestEnvironment.h"
#include "velmarausblib/src/devices/GenericUsbDevice.h"

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

TEST(ScreenshotPng, TheScreensRedIsPureRedInTheFile)
{
    const TessaroLib::GenericUsbDevice::PixelRgb565StreamConverter converter;
    StateScreenshot shot;
    shot.width = 2;
    shot.height = 1;
    // Each byte pair is one RGB565 pixel, low byte first: 0x00, 0xF8 is 0xF800, the five red bits.
    for (std::uint32_t pixel : converter.Convert({0x00, 0xF8, 0x1F, 0x00}))  // red, blue
        shot.argb.push_back(ArgbOfScreenPixel(pixel));
    Velmara::Testing::TempFolder folder;
    const std::string path = folder / "shot.png";
    ASSERT_TRUE(SaveScreenshotPng(shot, path));

    const juce::Image image = juce::ImageFileFormat::loadFrom(juce::File(path));
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getPixelAt(0, 0).getARGB(), 0xFFFF0000u);
    EXPECT_EQ(image.getPixelAt(1, 0).getARGB(), 0xFF0000FFu);
}

TEST(ScreenshotPng, AnEmptyScreenshotOrAMissingFolderWritesNothing)
{
    Velmara::Testing::TempFolder folder;
    // The empty shot is refused before encoding; the next one has its single pixel, so only its
    // missing folder can fail it.
    EXPECT_FALSE(SaveScreenshotPng({}, folder / "empty.png"));
    StateScreenshot shot{1, 1, {0xFFFF0000u}};
    EXPECT_FALSE(SaveScreenshotPng(shot, folder / "missing/shot.png"));
}

}  // namespace
}  // namespace Velmara::Tessaro
