// The UI actions page on the widget clock: the Glide button sweeps a stand-in of the knob in from
// the middle over the real one, which keeps its value, and Stop holds the stand-in where it is; the
// Flash button tints a box and fades it back, and Finish puts it back at once.
#include "gallery/src/testing/GalleryClockedTest.h"
#include "gallery/src/testing/GalleryRealClicks.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/actions/KnobMover/KnobProxies.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryKnobMoverTest : public GalleryClockedTest {
protected:
    // A click of the X server's pointer on the page's component of that title.
    void RealClick(const std::string& title) { EXPECT_TRUE(mReal.Click(PageComponent(title))); }
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "UI actions");
    }
    JuceVelmaraLib::FakeSlider& StandIn()
    {
        juce::Component& overlay = PageComponent("Mover Overlay");
        EXPECT_EQ(overlay.getNumChildComponents(), 1);
        return dynamic_cast<JuceVelmaraLib::FakeSlider&>(*overlay.getChildComponent(0));
    }
    juce::Colour Background(const std::string& name)
    {
        auto& component = dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(name));
        return component.GetAttributeValue("bg-color").AsColour();
    }

    GalleryRealClicks mReal;
};

TEST_F(GalleryKnobMoverTest, GlideSweepsAStandInOfTheKnobAndLeavesTheKnobsValue)
{
    OpenPage();
    ParameterHost& host = mView->GetPage()->GetHost();
    const std::uint32_t depth = *host.FindId("Mover Depth");
    juce::Component& overlay = PageComponent("Mover Overlay");
    EXPECT_FALSE(overlay.isVisible());

    Click(PageComponent("Mover Glide"));
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_FLOAT_EQ(StandIn().currentValue, 0.5f);
    mClock.Advance(15 * 20);
    EXPECT_NEAR(StandIn().currentValue, 0.5f + 0.4f * 15.0f / 30.0f, 1e-4f)
        << "half way after 15 of 30 steps";
    mClock.Advance(15 * 20);
    EXPECT_FALSE(overlay.isVisible()) << "the real knob shows again";
    EXPECT_FLOAT_EQ(host.GetNormalised(depth), 0.9f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryKnobMoverTest, StopHoldsTheStandInWhereItIs)
{
    OpenPage();
    juce::Component& overlay = PageComponent("Mover Overlay");
    RealClick("Mover Glide");
    mClock.Advance(15 * 20);
    RealClick("Mover Stop");
    mClock.Advance(30 * 20);
    EXPECT_TRUE(overlay.isVisible()) << "the stand-in stays over the knob";
    EXPECT_NEAR(StandIn().currentValue, 0.5f + 0.4f * 15.0f / 30.0f, 1e-4f) << "where it was stopped";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryKnobMoverTest, FlashTintsTheBoxAndFadesItBack)
{
    OpenPage();
    const juce::Colour rest = Background("Flasher Box");
    Click(PageComponent("Flasher Flash"));
    mClock.Advance(100);
    const juce::Colour flashed = Background("Flasher Box");
    EXPECT_NE(flashed, rest);
    mClock.Advance(200);
    EXPECT_EQ(Background("Flasher Box"), flashed) << "held";
    mClock.Advance(700);
    EXPECT_EQ(Background("Flasher Box"), rest);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryKnobMoverTest, FinishPutsTheFlashedBoxBackAtOnce)
{
    OpenPage();
    const juce::Colour rest = Background("Flasher Box");
    Click(PageComponent("Flasher Flash"));
    mClock.Advance(100);
    ASSERT_NE(Background("Flasher Box"), rest);
    Click(PageComponent("Flasher Finish"));
    EXPECT_EQ(Background("Flasher Box"), rest);
    mClock.Advance(300);
    EXPECT_EQ(Background("Flasher Box"), rest) << "the flash does not go on";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
