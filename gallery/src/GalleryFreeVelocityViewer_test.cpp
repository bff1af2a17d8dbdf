// The keyboards and piano rolls page under the X server's pointer: the free velocity roll tells the
// viewer beside the free roll the velocities of the selected notes, and that none is selected.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryFreeVelocityViewerTest : public GalleryPointerTest {
protected:
    GalleryFreeVelocityViewerTest() : GalleryPointerTest("Keyboards and piano rolls") {}

    // Whether the screen shows anything but the viewer's background where it lies (one grab: a
    // blank viewer is what ScreenPicture waits to pass).
    bool ViewerMarks()
    {
        const juce::Image shown =
            JuceVelmaraLib::Testing::ScreenPixels().Grab(PageComponent("Free Velocity Viewer"));
        return shown.isValid() && HoldsMoreThanOneColour(shown, 1);
    }
};

TEST_F(GalleryFreeVelocityViewerTest, TheViewerMarksTheSelectedNotesVelocitiesUntilNoneIsSelected)
{
    ASSERT_TRUE(PointerClick(PageComponent("Free Roll Import"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return !ViewerMarks(); })) << "nothing selected";

    // The imported melody's first note, pitch 72 at step 0 (50 pixels a step, 5 a row from 79).
    juce::Component& roll = PageComponent("Free Roll");
    PointerTo(roll, {10, (79 - 72) * 5 + 2});
    ClickPointer();
    EXPECT_TRUE(RunUntil([&] { return ViewerMarks(); })) << "the selected note's velocity";

    // An empty place: the selection is emptied (128 and -1), the viewer blank again.
    PointerTo(roll, {790, 140});
    ClickPointer();
    EXPECT_TRUE(RunUntil([&] { return !ViewerMarks(); }));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
