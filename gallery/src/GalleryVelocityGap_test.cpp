// The function and curve editors page's velocity curve editor (the older kind, the page being in
// compatibility mode) leaves its line 20 pixels short of
// every point ("gap-size"): around each point the display shows no line, between them it does.
#include "gallery/src/testing/GalleryPageTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "gallery/src/testing/InkColumns.h"

#include "jucevelmaralib/src/widgets/legacy/DeprecatedBasicCurveEditor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryVelocityGapTest : public GalleryPageTest {
protected:
    GalleryVelocityGapTest() : GalleryPageTest("Function and curve editors") {}
};

TEST_F(GalleryVelocityGapTest, TheLineStopsShortOfEveryPoint)
{
    auto& editor = PageWidget<JuceVelmaraLib::DeprecatedBasicCurveEditor>("Velocity Curve");
    ASSERT_GE(editor.GetPointCount(), 3);
    const juce::Image picture = ScreenPicture(editor);
    ASSERT_TRUE(picture.isValid());
    const juce::Colour line = PageColour("COLOR_ACCENT");
    const auto inkAround = [&](int x, int y, int radius) {
        const auto [first, last] =
            InkColumns(picture, line, y - radius, 2 * radius + 1, x - radius, x + radius + 1);
        return first <= last;
    };
    for (int point = 1; point + 1 < editor.GetPointCount(); ++point) {
        SCOPED_TRACE(point);
        const juce::Point<int> centre = editor.GetPoint(point).getBounds().getCentre();
        EXPECT_FALSE(inkAround(centre.x, centre.y, 8)) << "the gap around the point";
        const juce::Point<int> next = editor.GetPoint(point + 1).getBounds().getCentre();
        EXPECT_TRUE(inkAround((centre.x + next.x) / 2, (centre.y + next.y) / 2, 2)) << "the line between";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
