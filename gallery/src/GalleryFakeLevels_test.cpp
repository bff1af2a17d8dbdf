// The meters page on the widget clock: its fake levels move the meters, the readout and, on the
// beat at full scale, the clip lamps.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/FakeLevels.h"
#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterClip.h"

namespace Velmara::Gallery::Testing {
namespace {

class GalleryFakeLevelsTest : public GalleryClockedTest {
protected:
    juce::Image PictureOf(juce::Component& component)
    {
        return component.createComponentSnapshot(component.getLocalBounds());
    }
};

TEST_F(GalleryFakeLevelsTest, TheMetersFollowTheFakeLevelsAndTheLampsLightOnTheFullScaleBeat)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Meters");
    ParameterHost& host = view.GetPage()->GetHost();
    const std::uint32_t left = *host.FindId("Level L");
    auto& lamp = dynamic_cast<JuceVelmaraLib::VuMeterClip&>(PageComponent("Soft Clip L"));
    juce::Component& meter = PageComponent("Soft Meter L");
    EXPECT_FLOAT_EQ(host.GetNormalised(left), FakeLevelAt(0, 0));
    EXPECT_FALSE(lamp.IsClipped());
    const juce::Image first = PictureOf(meter);

    // Into the eighth beat, the one at full scale: the first tick there sees its peak.
    mClock.Advance(static_cast<std::uint32_t>(7 * kFakeBeatMs + 40));
    EXPECT_FLOAT_EQ(host.GetNormalised(left), 1.0f);
    EXPECT_TRUE(view.GetReadoutText().contains("Level L: 1.00")) << view.GetReadoutText();
    EXPECT_TRUE(lamp.IsClipped());
    EXPECT_GT(DifferentPixels(first, PictureOf(meter)), 20) << "the bar stands higher";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
