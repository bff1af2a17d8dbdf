// The "GUI file building blocks" page as built and worked under the X server's pointer: the
// constants of a <with>, the values of stepped and open-ended <for> loops, the branch an
// if/elseif/else chain takes, the repetitions of "replace", "array" and "group", the chips of an
// inheriting template with a colour parameter, a connection broadcast by "subname" and a
// multi_connect without self connections.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryBuildingBlocksTest : public GalleryPointerTest {
protected:
    GalleryBuildingBlocksTest() : GalleryPointerTest("GUI file building blocks") {}

    // The texts of the labels of those titles, in order.
    std::vector<std::string> Texts(const std::vector<std::string>& titles)
    {
        std::vector<std::string> texts;
        for (const std::string& title : titles)
            texts.push_back(Text(title));
        return texts;
    }
    // The colour drawn at the middle of the component on the display.
    juce::Colour MiddleColour(juce::Component& component)
    {
        const juce::Image picture = ScreenPicture(component);
        return JuceVelmaraLib::Testing::ImagePixels(picture).At(picture.getWidth() / 2, 2);
    }
};

TEST_F(GalleryBuildingBlocksTest, EachBlockBuildsWhatItSays)
{
    EXPECT_EQ(Text("With Label"), "scoped 2") << "2.7 reads 2 in a text";
    EXPECT_EQ(PageComponent("With Label").getWidth(), 108) << "and 2.7 in a width: 40*2.7";
    EXPECT_EQ(Texts({"Step 1", "Step 5", "Step 9"}), (std::vector<std::string>{"1", "5", "9"}));
    EXPECT_EQ(Texts({"Upto 0", "Upto 1", "Upto 2"}), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(Text("Level Branch"), "elseif");
    EXPECT_EQ(Texts({"Replace A", "Replace B", "Replace C"}), (std::vector<std::string>{"A1", "B2", "C3"}));
    EXPECT_EQ(Texts({"Array 3", "Array 2", "Array 1"}), (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(Texts({"Group x", "Group y", "Group End"}), (std::vector<std::string>{"x", "y", "end"}));
    const juce::Component& row = PageComponent("Replace Row");
    EXPECT_LT(PageComponent("Replace A").getX(), PageComponent("Replace C").getX()) << "side by side";
    EXPECT_EQ(&row, PageComponent("Replace B").getParentComponent());

    EXPECT_EQ(MiddleColour(PageComponent("Plain Chip")), PageColour("COLOR_BUTTON"));
    EXPECT_EQ(MiddleColour(PageComponent("Accent Chip")), PageColour("COLOR_ACCENT"))
        << "the derived default";
    EXPECT_EQ(MiddleColour(PageComponent("Given Chip")), juce::Colour(0xFF3070B0u));
    EXPECT_EQ(MiddleColour(PageComponent("With Label")), PageColour("COLOR_ACCENT")) << "the scoped colour";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryBuildingBlocksTest, ABroadcastReachesEveryLampAndEachPadSetsOnlyTheOther)
{
    EXPECT_EQ(Texts({"Lamp 1", "Lamp 2", "Lamp 3"}), (std::vector<std::string>{"off", "off", "off"}));
    ASSERT_TRUE(PointerClick(PageComponent("Light All"))) << PointerState();
    EXPECT_EQ(Texts({"Lamp 1", "Lamp 2", "Lamp 3"}), (std::vector<std::string>{"on", "on", "on"}));
    EXPECT_EQ(Text("Light All"), "Light") << "its own name holds no Lamp";

    ASSERT_TRUE(PointerClick(PageComponent("Pad A"))) << PointerState();
    EXPECT_EQ(Texts({"Pad A", "Pad B"}), (std::vector<std::string>{"A", "hit"}));
    ASSERT_TRUE(PointerClick(PageComponent("Pad B"))) << PointerState();
    EXPECT_EQ(Texts({"Pad A", "Pad B"}), (std::vector<std::string>{"hit", "hit"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
