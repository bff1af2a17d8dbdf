// The wedges editor of the loops, wedges and presets page under the X server's pointer: the
// randomness marker of a point lies over it, a drag pressed there reaches the point through the
// marker and moves it, and the marker goes with the point.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/IMultiPointEnvelopeEditor.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::IMultiPointEnvelopeEditor;

class GalleryWedgesTest : public GalleryPointerTest {
protected:
    GalleryWedgesTest() : GalleryPointerTest("Loops, wedges and presets") {}
    IMultiPointEnvelopeEditor& Wedges()
    {
        return dynamic_cast<IMultiPointEnvelopeEditor&>(PageComponent("Wedges"));
    }
};

TEST_F(GalleryWedgesTest, APointIsDraggedThroughItsMarkerAndTheMarkerFollowsIt)
{
    // Point 1 ("Wedge X2", "Wedge Y2") carries the random amounts "RandX2" and "RandY2".
    IMultiPointEnvelopeEditor& wedges = Wedges();
    const juce::Component* marker = wedges.GetMarker(1);
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->isVisible());
    const juce::Point<int> from = wedges.GetPointCentre(1);
    ASSERT_TRUE(marker->getBounds().contains(from)) << "the marker lies over the point";
    const float before = Value("Wedge Y2");

    DragPointer(wedges, from, from + juce::Point<int>(0, 30), 6);
    EXPECT_NE(Value("Wedge Y2"), before) << "the press reached the point through the marker";
    const juce::Point<int> to = wedges.GetPointCentre(1);
    EXPECT_NEAR(to.y, from.y + 30, 1);
    EXPECT_NEAR(marker->getBounds().getCentreY(), to.y, 1) << "the marker goes with the point";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
