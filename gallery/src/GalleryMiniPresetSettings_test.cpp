// The mini preset settings page under the X server's pointer: the file chosen in the browser loads
// into both managers (a key declared in a keys file among them), a second load of the file loaded
// last is skipped, each load flashes a lamp, a load is undone in the order of its values, and the
// colour is saved in two of the three modes only.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryMiniPresetSettingsTest : public GalleryPointerTest {
protected:
    GalleryMiniPresetSettingsTest() : GalleryPointerTest("Mini preset settings") {}

    void ClickOn(const std::string& title)
    {
        ASSERT_TRUE(PointerClick(PageComponent(title))) << title << ": " << PointerState();
    }
    // Drags the bar from its middle to the fraction of its width (it moves by the distance dragged);
    // the value it then holds.
    float DragBar(const std::string& parameter, float fraction)
    {
        juce::Component& bar = PageComponent(parameter + " Bar");
        const int y = bar.getHeight() / 2;
        DragPointer(bar, {bar.getWidth() / 2, y},
                    {static_cast<int>(fraction * static_cast<float>(bar.getWidth())), y});
        return Value(parameter);
    }
    // The colour the loading lamp draws in its middle.
    juce::Colour LampColour()
    {
        juce::Component& lamp = PageComponent("Loading Lamp");
        const juce::Image picture = lamp.createComponentSnapshot(lamp.getLocalBounds());
        return JuceVelmaraLib::Testing::ImagePixels(picture).At(picture.getWidth() / 2,
                                                                picture.getHeight() / 2);
    }
    std::map<std::string, float> Tone()
    {
        std::map<std::string, float> values;
        for (const char* name : {"Tone Level", "Tone Colour", "Tone Drive", "Pad Width"})
            values[name] = Value(name);
        return values;
    }

    Velmara::Testing::IsolatedHome mHome;  // the saved mini preset goes to the user data folder
};

using ToneValues = std::map<std::string, float>;

const ToneValues kHard = {
    {"Tone Level", 0.9f}, {"Tone Colour", 0.8f}, {"Tone Drive", 0.7f}, {"Pad Width", 0.6f}};
const ToneValues kSoft = {
    {"Tone Level", 0.2f}, {"Tone Colour", 0.3f}, {"Tone Drive", 0.1f}, {"Pad Width", 0.4f}};

TEST_F(GalleryMiniPresetSettingsTest, TheFileChosenLoadsIntoBothManagersAndIsNotLoadedTwice)
{
    ClickOn("Tone Next");
    EXPECT_EQ(Tone(), kHard) << "the browser's first file, drive read by its key from the keys file";

    ToneValues moved = kHard;
    moved["Tone Level"] = DragBar("Tone Level", 0.3f);
    moved["Pad Width"] = DragBar("Pad Width", 0.2f);
    ASSERT_NE(moved, kHard);
    ClickOn("Tone Load Hard");
    EXPECT_EQ(Tone(), moved) << "the file loaded last is not loaded again";

    ClickOn("Tone Next");
    EXPECT_EQ(Tone(), kSoft);
    ClickOn("Tone Load Hard");
    EXPECT_EQ(Tone(), kHard) << "another file was loaded since";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Each load sets the fixed manager's preset-loading parameter for its run, whose change flashes the
// lamp.
TEST_F(GalleryMiniPresetSettingsTest, EachLoadFlashesTheLamp)
{
    const juce::Colour rest = PageColour("COLOR_PANEL_ALT");
    ASSERT_EQ(LampColour(), rest);
    for (const ToneValues& loaded : {kHard, kSoft}) {
        ClickOn("Tone Next");
        EXPECT_EQ(Tone(), loaded);
        EXPECT_EQ(LampColour(), PageColour("COLOR_ACCENT")) << "flashed";
        mClock.Advance(300);
        EXPECT_EQ(LampColour(), rest);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The load writes the lead, which the copy follows, then the copy's own value; Undo gives back the
// values from before in the same order, so the copy keeps its own value.
TEST_F(GalleryMiniPresetSettingsTest, UndoGivesTheLeadBackBeforeTheCopyThatFollowsIt)
{
    const float lead = DragBar("Follow Lead", 0.3f);
    ASSERT_EQ(Value("Follow Copy"), lead) << "the copy follows the lead";
    const float copy = DragBar("Follow Copy", 0.8f);
    ASSERT_NE(copy, lead);
    ClickOn("Follow Load");
    EXPECT_EQ(Value("Follow Lead"), 0.8f);
    EXPECT_EQ(Value("Follow Copy"), 0.3f);
    ClickOn("Undo");
    EXPECT_NEAR(Value("Follow Lead"), lead, 1e-6f);  // restored from six decimals
    EXPECT_NEAR(Value("Follow Copy"), copy, 1e-6f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Each saved file is loaded back after a file of the browser, since the file loaded last is not
// loaded again.
TEST_F(GalleryMiniPresetSettingsTest, TheColourIsSavedOnlyInBrightAndWarm)
{
    const struct {
        const char* mode;
        bool saved;
    } cases[] = {{"Mode Bright", true}, {"Mode Warm", true}, {"Mode Dark", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ClickOn(c.mode);
        const float colour = DragBar("Tone Colour", 0.6f);
        ClickOn("Tone Save");
        ClickOn("Tone Next");
        ASSERT_NE(Value("Tone Colour"), colour);
        ClickOn("Tone Load Saved");
        // The file keeps six decimals.
        EXPECT_NEAR(Value("Tone Colour"), c.saved ? colour : 0.5f, 1e-6f)
            << "unsaved, the load resets it to its default";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
