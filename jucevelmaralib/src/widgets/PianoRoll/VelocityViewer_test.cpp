/*
 * Checks the velocity viewer by painting it and looking for its marks, and by asking LabelTops for
 * label positions directly. Heights are picked so that the expected pixels can be worked out by
 * hand.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/VelocityViewer.h"
#include "jucevelmaralib/src/widgets/PianoRoll/testing/PianoRollTest.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

class VelocityViewerTest : public Testing::PianoRollTest {
protected:
    // The border colour set here is the one marks are drawn in, and the one HasMark searches for.
    VelocityViewer& BuildViewer(int height)
    {
        EXPECT_TRUE(BuildComponents(R"(<velocityviewer title="V" x="0" y="0" w="40" h=")" +
                                    std::to_string(height) +
                                    R"(" notes-height="20" border-color="0xFFFF0000"/>)"));
        return dynamic_cast<VelocityViewer&>(Component("V"));
    }
    static bool HasMark(const juce::Image& image)
    {
        // Column 39 is the last of 40. Marks run from x = 32 to the right edge while the label box
        // ends before them, so text cannot be taken for a mark.
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt(39, y) == juce::Colour(0xFFFF0000))
                return true;
        return false;
    }
};

TEST_F(VelocityViewerTest, OnlyVelocitiesOfOneTo127AreDrawn)
{
    // 147 less the note height of 20 leaves 127 pixels, one per velocity step.
    VelocityViewer& viewer = BuildViewer(147);
    EXPECT_FALSE(HasMark(Paint(viewer))) << "(0, 0)";
    // One velocity out of range is enough to hide both, whichever end it is.
    for (const auto& [low, high] : {std::pair{0, 100}, {100, 128}}) {
        viewer.SetRange(low, high);
        EXPECT_FALSE(HasMark(Paint(viewer))) << low << ", " << high;
    }
    viewer.SetRange(1, 127);
    const juce::Image image = Paint(viewer);
    EXPECT_EQ(image.getPixelAt(39, 137), juce::Colour(0xFFFF0000)) << "147 - 20 / 2";
    EXPECT_EQ(image.getPixelAt(39, 137 - 126), juce::Colour(0xFFFF0000)) << "(147 - 20) x 126 / 127 higher";
}

TEST_F(VelocityViewerTest, CloseLabelsMoveApartAndStayInside)
{
    VelocityViewer& viewer = BuildViewer(143);
    viewer.SetRange(60, 62);
    // Tops int(128 - 128 x 59 / 127) = 68 and int(128 - 128 x 61 / 127) = 66: 2 apart, 15 wanted.
    EXPECT_EQ(viewer.LabelTops(14), (std::pair{74, 60}));
    // Tops 128 and 126 spread to 134 and 120; the low one passes the bottom limit 143 - 15 = 128
    // by 6, so both move up by 6.
    viewer.SetRange(1, 2);
    EXPECT_EQ(viewer.LabelTops(14), (std::pair{128, 114})) << "the low label kept at the bottom";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
