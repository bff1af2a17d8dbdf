// The pad settings page under the X server's pointer: the vocal filter's "initcurrentxy" button, a
// matrix row that the highlight does not follow, a drop target that takes MIDI files by wildcard,
// cursors across and upright whose tracks keep their margins, and a modulable button's assignment pictures.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryPadSettingsTest : public GalleryPointerTest {
protected:
    GalleryPadSettingsTest() : GalleryPointerTest("Pad settings") {}

    juce::Image Shown(const std::string& title) { return ScreenPicture(PageComponent(title)); }
    // The combobox clicked and the item of that text chosen in its menu.
    void Choose(const std::string& combo, const std::string& item)
    {
        mMenus.Choose({item});
        ASSERT_TRUE(PointerClick(PageComponent(combo))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << PointerState();
    }
    // The matrix's picture along a row (20 pixels high from y).
    juce::Image MatrixBand(int y) { return Shown("Settings Matrix").getClippedImage({0, y, 320, 20}); }

    GalleryRealMenus mMenus{Pointer()};
};

// Both parameters at 0.5: the button moves the knob to 0.6 across and up (Y parameter 0.4); a
// second click finds it moved and does nothing.
TEST_F(GalleryPadSettingsTest, InitXYMovesTheCentredKnobOnce)
{
    const juce::Image centred = Shown("Init Vocal Filter");
    ASSERT_TRUE(PointerClick(PageComponent("Init Vocal XY"))) << PointerState();
    EXPECT_FLOAT_EQ(Value("Init Vowel X"), 0.6f);
    EXPECT_FLOAT_EQ(Value("Init Vowel Y"), 0.4f);
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(Shown("Init Vocal Filter"), centred) > 0; }));

    const juce::Image moved = Shown("Init Vocal Filter");
    ASSERT_TRUE(PointerClick(PageComponent("Init Vocal XY"))) << PointerState();
    EXPECT_FLOAT_EQ(Value("Init Vowel X"), 0.6f);
    EXPECT_FLOAT_EQ(Value("Init Vowel Y"), 0.4f);
    EXPECT_EQ(DifferentPixels(Shown("Init Vocal Filter"), moved), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The pointer over an off cell of each row: the highlight marks the first row's line, and nothing
// along the second, whose hover stays its own.
TEST_F(GalleryPadSettingsTest, TheHighlightFollowsOnlyTheRowThatSendsItsMouseToIt)
{
    const struct {
        const char* row;
        int bandY;
        bool marked;
    } cases[] = {{"Followed Row", 20, true}, {"Unfollowed Row", 80, false}};
    for (const auto& c : cases) {
        const juce::Image before = MatrixBand(c.bandY);
        // Eight cells of 20 share 320 pixels: column 1 (off in both rows) starts at x 42.
        PointerTo(PageComponent(c.row), {52, 10});
        PointerTo(PageComponent(c.row), {53, 10});
        if (c.marked)
            EXPECT_TRUE(RunUntil([&] { return DifferentPixels(MatrixBand(c.bandY), before) > 0; })) << c.row;
        else
            EXPECT_EQ(DifferentPixels(MatrixBand(c.bandY), before), 0) << c.row;
        PointerTo(PageComponent("Init Vocal XY"), {2, 2});
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// "*.mid" takes MIDI files and no others; a drag it takes shows its drag text.
TEST_F(GalleryPadSettingsTest, TheWildcardTargetTakesOnlyMidiFiles)
{
    auto& target = PageWidget<JuceVelmaraLib::DeclarativeUI::SmartComponent>("Midi Drop Target");
    auto& drop = dynamic_cast<juce::FileDragAndDropTarget&>(target);
    const Velmara::Testing::TempFolder folder;
    const struct {
        const char* name;
        bool taken;
    } cases[] = {{"song.mid", true}, {"kick.wav", false}, {"song.midi", false}};
    for (const auto& c : cases)
        EXPECT_EQ(drop.isInterestedInFileDrag({folder.WriteFile(c.name, "x")}), c.taken) << c.name;

    const juce::StringArray midi{folder.WriteFile("song.mid", "x")};
    drop.fileDragEnter(midi, 10, 10);
    EXPECT_EQ(target.Text().GetText(), "Release to drop");
    drop.fileDragExit(midi);
    EXPECT_EQ(target.Text().GetText(), "Drop MIDI files here");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Margins 20 and 40 on tracks 200 long. Across: the middle item's bar at (200 - 60) x 0.5 + 20 = 90,
// the overlay from it to the track's end at 160. Upright, value 0.75 counts from the top margin: the
// bar at (200 - 60) x 0.25 + 20 = 55, the overlay from it down to 160.
TEST_F(GalleryPadSettingsTest, TheCursorsTrackKeepsItsMargins)
{
    const juce::Colour bar = PageColour("COLOR_ACCENT");
    const juce::Colour overlay = PageColour("COLOR_PANEL");
    const juce::Image across = Shown("Margin Cursor");
    const juce::Image upright = Shown("Vertical Margin Cursor");
    const struct {
        const juce::Image& shown;
        juce::Point<int> at;
        bool isBar;
        bool isOverlay;
    } cases[] = {{across, {90, 20}, true, false},   {across, {100, 20}, false, true},
                 {across, {158, 20}, false, true},  {across, {170, 20}, false, false},
                 {across, {15, 20}, false, false},  {upright, {20, 55}, true, false},
                 {upright, {20, 40}, false, false}, {upright, {20, 65}, false, true},
                 {upright, {20, 158}, false, true}, {upright, {20, 170}, false, false},
                 {upright, {20, 15}, false, false}};
    for (const auto& c : cases) {
        const juce::Colour at = c.shown.getPixelAt(c.at.x, c.at.y);
        EXPECT_EQ(at == bar, c.isBar) << c.at.toString() << ": " << at.toString();
        EXPECT_EQ(at == overlay, c.isOverlay) << c.at.toString() << ": " << at.toString();
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// An assign source's state picked in the box: the button shows the assignment pictures in place of
// its own look, and its own look again once no source controls it.
TEST_F(GalleryPadSettingsTest, TheAssignedButtonShowsItsAssignmentPictures)
{
    const std::string size = JuceVelmaraLib::VelmaraImageManager::GetInstance()->GetCurrentImageSize();
    const auto centreOf = [&](const char* name) {
        const juce::File file(std::string(TESSARO_TEST_RESOURCES_DIR) + "/images/" + size + "/" + name);
        const juce::Image image = juce::ImageFileFormat::loadFrom(file);
        return image.getPixelAt(image.getWidth() / 2, image.getHeight() / 2);
    };
    juce::Component& button = PageComponent("Assigned Mod Button");
    const juce::Point<int> centre = button.getLocalBounds().getCentre();
    const juce::Image own = Shown("Assigned Mod Button");
    const struct {
        const char* item;
        const char* picture;
    } cases[] = {{"On, assigned", "logo.png"}, {"Off, assigned", "no_device.png"}};
    for (const auto& c : cases) {
        Choose("Assigned Feedback Combo", c.item);
        const juce::Colour expected = centreOf(c.picture);
        EXPECT_TRUE(RunUntil([&] {
            return Shown("Assigned Mod Button").getPixelAt(centre.x, centre.y) == expected;
        })) << c.item
            << ": " << Shown("Assigned Mod Button").getPixelAt(centre.x, centre.y).toString();
        EXPECT_GT(DifferentPixels(Shown("Assigned Mod Button"), own), 0) << c.item;
    }
    Choose("Assigned Feedback Combo", "On");
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(Shown("Assigned Mod Button"), own) == 0; }));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
