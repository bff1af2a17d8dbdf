// The XY pad and matrix part of the pads page driven by mouse events through the window: the pad's
// knob dragged to a new place, which the gliding pin over the same parameters takes up, and matrix
// cells clicked; each gesture is read back from the page's parameters. Unlocked, the knob shows only
// while pressed, opened or switched on by its on/off parameter.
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
    // The colour the window shows at a point of the pad, in pad coordinates.
    juce::Colour ShownOnPad(XYPad& pad, juce::Point<int> at)
    {
        const juce::Point<int> inView = mView->getLocalPoint(&pad, at);
        return Snapshot().getPixelAt(inView.x, inView.y);
    }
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

TEST_F(GalleryXYPadsTest, UnlockedThePadsKnobShowsOnlyWhilePressedOpenedOrSwitchedOn)
{
    OpenPage();
    auto& pad = dynamic_cast<XYPad&>(PageComponent("XY Pad"));
    juce::Component& knob = *pad.GetPin();
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    // The knob's corner: clear of its hover overlay.
    const auto knobShown = [&] {
        return ShownOnPad(pad, knob.getPosition() + juce::Point<int>(1, 1)) == accent;
    };
    ASSERT_TRUE(knobShown()) << "locked by force-lock=\"1\"";

    Click(PageComponent("XY Pin Unlock"));
    EXPECT_FALSE(knobShown()) << "\"XY Pin Shown\" is off";
    Mouse(pad, {40, 140}, false);
    Mouse(pad, {40, 140}, true);
    EXPECT_TRUE(knobShown()) << "shown while pressed";
    Mouse(pad, {40, 140}, false);
    EXPECT_FALSE(knobShown()) << "hidden on release";

    Click(PageComponent("XY Pin Open"));
    EXPECT_TRUE(knobShown());
    Click(PageComponent("XY Pin Close"));
    EXPECT_FALSE(knobShown());

    Host().SetPlain(Id("XY Pin Shown"), 1.0);
    EXPECT_TRUE(knobShown()) << "the on/off parameter shows it";
    Host().SetPlain(Id("XY Pin Shown"), 0.0);
    EXPECT_FALSE(knobShown());

    Click(PageComponent("XY Pin Lock"));
    EXPECT_TRUE(knobShown()) << "locked again, whatever the parameter";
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
