// The focus overlay drawn through OpenGL (its mask and outline beneath the cached texture) shows
// what its software painting shows.
#include "jucevelmaralib/src/Tutorials/TutoFocusComponent.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"

#include "declarativecore/SShared.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

class TutoFocusComponentGL : public Testing::GLViewTest {
protected:
    DeclarativeUI::SShared shared;
};

TEST_F(TutoFocusComponentGL, TheMaskAndOutlineRenderAsTheyPaintInSoftware)
{
    renderer.GetState().SetCaptureEnabled(true);
    auto* overlay = Add<TutoFocusComponent>(root, {0, 0, 200, 100}, "Tuto_Focus", shared);
    overlay->UpdateAfterChildrenLoading();
    TutoZone zone;
    zone.base = {60, 30, 80, 40};
    overlay->SetZones({zone});
    const juce::Image software =
        Testing::OverBlack(overlay->createComponentSnapshot(overlay->getLocalBounds()));

    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0 && overlay->GetCachedTexture() != nullptr; }));
    ASSERT_TRUE(RenderFrame());
    ASSERT_TRUE(RenderFrame());
    // The mask, the hole and the middle of the band above the hole's top edge, away from the
    // rounded corners.
    const juce::Point<int> samples[] = {{10, 10}, {180, 90}, {100, 50}, {80, 28}, {120, 28}, {100, 72}};
    int worst = 0;
    for (const juce::Point<int>& at : samples)
        worst = std::max(worst, Testing::LargestColourDifference(CapturedPixel(at.x, at.y),
                                                                 Testing::StoredPixel(software, at.x, at.y)));
    EXPECT_LE(worst, 8);
    EXPECT_EQ(Testing::StoredPixel(software, 80, 28).getRed(), 0xff) << "the band is yellow";
    EXPECT_EQ(Testing::StoredPixel(software, 100, 50).getRed(), 0) << "the hole is clear";
    EXPECT_GT(Testing::StoredPixel(software, 10, 10).getAlpha(), 0) << "the mask darkens";
    EXPECT_EQ(overlay->GetRebuildCount(), 1) << "frames draw the snapshot, they rebuild nothing";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
