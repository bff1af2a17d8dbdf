// A slider of a page dragged by mouse events through the window: its bound value, the readout and
// its drawing follow.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/ModulationEditSwitch.h"
#include "gallery/src/model/ParameterHost.h"

#include <optional>

namespace Velmara::Gallery::Testing {
namespace {

// Sends mouse events to components of a shipped page and compares snapshots taken before and after
// them. The first test follows one drag into the host's value, the readout text and the bar's
// pixels; the second clicks a switch and watches another component, the knob, change its drawing
// and return to it. In both, the page must be shown before its components are looked up, and the
// first snapshot must precede the events, or there is nothing to compare with.
class GallerySliderDragTest : public GalleryTest {};

TEST_F(GallerySliderDragTest, ADraggedBarMovesItsValueItsReadoutAndItsDrawing)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Slider types");
    ParameterHost& host = view.GetPage()->GetHost();
    const std::uint32_t value = *host.FindId("Value 3");
    // The later checks lean on this start: the drag has to pass 55, and the readout has to lose
    // its 50.00 text.
    ASSERT_NEAR(host.GetPlain(value), 50.0, 1e-3);
    ASSERT_TRUE(view.GetReadoutText().contains("Value 3: 50.00 %")) << view.GetReadoutText();
    juce::Component& bar = PageComponent("(no type) Bar");
    const juce::Image before = bar.createComponentSnapshot(bar.getLocalBounds());

    const juce::Point<int> centre = bar.getLocalBounds().getCentre();
    // The pointer arrives with the button up before the press at the same point, so the drag
    // starts from the centre.
    Mouse(bar, centre, false);
    Mouse(bar, centre, true);
    // Four moves of 10 pixels end 40 to the right of the centre. The release below happens at that
    // same point and so adds no travel.
    for (int step = 1; step <= 4; ++step)
        Mouse(bar, centre + juce::Point<int>(10 * step, 0), true);
    Mouse(bar, centre + juce::Point<int>(40, 0), false);

    EXPECT_GT(host.GetPlain(value), 55.0) << "a drag to the right raises the value";
    EXPECT_FALSE(view.GetReadoutText().contains("Value 3: 50.00 %")) << view.GetReadoutText();
    // Compared with the host's own text for the value, so the test needs no exact figure for where
    // 40 pixels lead.
    EXPECT_TRUE(view.GetReadoutText().contains(juce::String("Value 3: ") + host.GetValueText(value)))
        << view.GetReadoutText();
    const juce::Image after = bar.createComponentSnapshot(bar.getLocalBounds());
    EXPECT_GT(DifferentPixels(before, after), 20) << "the bar draws its new value";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySliderDragTest, TheModulationSwitchPutsThePagesDestinationsInEditModeAndOut)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Magnetism and modulation");
    auto& modulationSwitch = dynamic_cast<ModulationEditSwitch&>(PageComponent("Modulation Switch"));
    juce::Component& knob = PageComponent("Resonance Destination");
    const juce::Image plain = knob.createComponentSnapshot(knob.getLocalBounds());

    const juce::Point<int> centre = modulationSwitch.getLocalBounds().getCentre();
    // Arriving, pressing and releasing at one point makes a click without any drag.
    Mouse(modulationSwitch, centre, false);
    Mouse(modulationSwitch, centre, true);
    Mouse(modulationSwitch, centre, false);
    EXPECT_TRUE(modulationSwitch.IsEditing());
    EXPECT_EQ(modulationSwitch.GetText(), "Modulation edit: on");
    const juce::Image editing = knob.createComponentSnapshot(knob.getLocalBounds());
    EXPECT_GT(DifferentPixels(plain, editing), 20) << "the destination draws its amount";

    // Editing is left by a direct call here, not a second click, because the call returns the
    // count being checked.
    EXPECT_EQ(modulationSwitch.SetEditing(false), 3) << "the three destinations of the page";
    // No pixel may differ from the first snapshot, so nothing of the edit drawing may linger on
    // the knob.
    EXPECT_EQ(DifferentPixels(plain, knob.createComponentSnapshot(knob.getLocalBounds())), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
