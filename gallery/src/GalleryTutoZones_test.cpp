// The zone selection of the tutorials page driven through the window: a zone drawn with the mouse
// is read back in unscaled units, and a drag inside it moves it.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/Tutorials/TutoZoneSelection.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::TutoZoneSelection;
using JuceVelmaraLib::ZoneRect;

class GalleryTutoZonesTest : public GalleryTest {};

TEST_F(GalleryTutoZonesTest, AZoneDrawnWithTheMouseIsReadBackAndMoves)
{
    GalleryView& view = OpenShipped();
    HaveBeenWelcomed(view);
    ShowPageTitled(view, "Tutorials");
    auto& overlay = dynamic_cast<TutoZoneSelection&>(PageComponent("Zone Selection"));
    ASSERT_TRUE(overlay.GetZones().empty());
    Drag(overlay, {100, 60}, {300, 120}, juce::ModifierKeys::leftButtonModifier, 4);
    ASSERT_EQ(overlay.GetZones().size(), 1u);
    const float scale = overlay.GetScaleFactor();
    EXPECT_EQ(overlay.GetZones()[0].rect, JuceVelmaraLib::MakeDrawnZone(100, 60, 300, 120, 0, scale).rect);
    EXPECT_EQ(overlay.GetZones()[0].display, (ZoneRect{100, 60, 200, 60}));

    Drag(overlay, {200, 90}, {220, 100}, juce::ModifierKeys::leftButtonModifier, 2);
    ASSERT_EQ(overlay.GetZones().size(), 1u) << "a drag inside a zone draws none";
    EXPECT_EQ(overlay.GetZones()[0].display, (ZoneRect{120, 70, 200, 60}));
    SaveWhenAsked("Tutorials");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
