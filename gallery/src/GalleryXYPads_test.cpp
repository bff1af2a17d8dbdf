// The XY pad and matrix part of the pads page driven by mouse events through the window: the pad's
// knob dragged to a new place, which the gliding pin over the same parameters takes up, and matrix
// cells clicked; each gesture is read back from the page's parameters.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/Pads/XYPad.h"
#include "jucevelmaralib/src/widgets/Pads/XYParameterPin.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::XYPad;
using JuceVelmaraLib::XYParameterPin;

class GalleryXYPadsTest : public GalleryTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Pads, cables and small controls");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    std::uint32_t Id(const std::string& name) { return *Host().FindId(name); }
    float Value(const std::string& name) { return Host().GetNormalised(Id(name)); }
};

TEST_F(GalleryXYPadsTest, DraggingThePadsKnobWritesBothAxesAndThePinFollows)
{
    OpenPage();
    auto& pad = dynamic_cast<XYPad&>(PageComponent("XY Pad"));
    juce::Component& knob = *pad.GetPin();
    ASSERT_EQ(knob.getBounds(), juce::Rectangle<int>(80, 80, 20, 20)) << "placed at (0.5, 0.5)";
    // The knob's centre travels over 160 pixels each way.
    Drag(pad, knob.getBounds().getCentre(), {170, 50}, juce::ModifierKeys::leftButtonModifier, 4);
    EXPECT_FLOAT_EQ(Value("XY X"), 1.0f);
    EXPECT_FLOAT_EQ(Value("XY Y"), 0.75f) << "Y runs from the bottom";
    EXPECT_EQ(knob.getPosition(), juce::Point<int>(160, 40));

    auto& pin = dynamic_cast<XYParameterPin&>(PageComponent("XY Pin"));
    EXPECT_FLOAT_EQ(pin.GetValues().x, 1.0f) << "the pin heads for the pad's values";
    EXPECT_FLOAT_EQ(pin.GetValues().y, 0.75f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryXYPadsTest, AClickedMatrixCellTogglesItsBit)
{
    OpenPage();
    juce::Component& row = PageComponent("Matrix Row 1");
    EXPECT_EQ(Host().GetPlain(Id("Matrix Row 1")), 5.0) << "columns 0 and 2 on";
    // Eight cells of 20 share 320 pixels: column 1 starts at x 42.
    Mouse(row, {52, 10}, false);
    Mouse(row, {52, 10}, true);
    Mouse(row, {52, 10}, false);
    EXPECT_EQ(Host().GetPlain(Id("Matrix Row 1")), 7.0);

    juce::Component& masked = PageComponent("Matrix Row 2");
    Mouse(masked, {52 + 5 * 43, 10}, false);
    Mouse(masked, {52 + 5 * 43, 10}, true);
    Mouse(masked, {52 + 5 * 43, 10}, false);
    EXPECT_EQ(Host().GetPlain(Id("Matrix Row 2")), 9.0) << "column 6 is masked out";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
