// The envelope editors page: a point of the multi-segment editor dragged by mouse events through
// the window writes its parameters, and the editor draws its new curve.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"

namespace Velmara::Gallery::Testing {
namespace {

class GalleryEnvelopeEditorsTest : public GalleryTest {};

TEST_F(GalleryEnvelopeEditorsTest, ADraggedPointWritesItsParametersAndRedrawsTheCurve)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Envelope editors");
    ParameterHost& host = view.GetPage()->GetHost();
    const std::uint32_t x = *host.FindId("MSEG X3");
    const std::uint32_t y = *host.FindId("MSEG Y3");
    ASSERT_NEAR(host.GetPlain(x), 0.45, 1e-6);
    auto& editor = dynamic_cast<JuceVelmaraLib::BasicMultiPointEnvelopEditor&>(PageComponent("MSEG"));
    ASSERT_EQ(editor.GetPointCount(), 4);
    const juce::Image before = editor.createComponentSnapshot(editor.getLocalBounds());

    // In the editor's pixels: the point follows the pointer.
    const juce::Point<int> centre = editor.GetPointCentre(2);
    Mouse(editor, centre, false);
    Mouse(editor, centre, true);
    for (int step = 1; step <= 4; ++step)
        Mouse(editor, centre + juce::Point<int>(10 * step, -10 * step), true);
    Mouse(editor, centre + juce::Point<int>(40, -40), false);

    const double width = editor.getWidth();
    EXPECT_NEAR(host.GetPlain(x), 0.45 + 40.0 / width, 2.0 / width) << "40 pixels to the right";
    EXPECT_GT(host.GetPlain(y), 0.6) << "and up";
    const juce::Image after = editor.createComponentSnapshot(editor.getLocalBounds());
    EXPECT_GT(DifferentPixels(before, after), 100) << "the curve follows";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
