// The filter and LFO screens page driven by mouse events through the window: a bar turned or a
// screen dragged changes its parameter and the curve the screens draw.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"

namespace Velmara::Gallery::Testing {
namespace {

constexpr const char* kFilterPage = "Filter and LFO screens";

class GalleryFilterScreensTest : public GalleryTest {
protected:
    void OpenPage() { ShowPageTitled(OpenShipped(), kFilterPage); }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    float Normalised(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
    static juce::Image Picture(juce::Component& component)
    {
        return component.createComponentSnapshot(component.getLocalBounds());
    }
    // Drags a horizontal bar from its middle to `fraction` of its width.
    void TurnBar(const std::string& title, float fraction)
    {
        juce::Component& bar = PageComponent(title);
        const int y = bar.getHeight() / 2;
        Drag(bar, {bar.getWidth() / 2, y},
             {static_cast<int>(fraction * static_cast<float>(bar.getWidth())), y},
             juce::ModifierKeys::leftButtonModifier, 4);
    }
};

TEST_F(GalleryFilterScreensTest, TurningTheCutoffMovesEveryFilterCurve)
{
    OpenPage();
    SaveWhenAsked(kFilterPage);
    juce::Component& biquad = PageComponent("Multi-mode eBP24 Screen");
    juce::Component& rage = PageComponent("Rage Screen");
    const juce::Image biquadBefore = Picture(biquad);
    const juce::Image rageBefore = Picture(rage);
    const float cutoff = Normalised("Cutoff");
    TurnBar("Cutoff Bar", 0.2f);
    EXPECT_LT(Normalised("Cutoff"), cutoff);
    EXPECT_GT(DifferentPixels(biquadBefore, Picture(biquad)), 100);
    EXPECT_GT(DifferentPixels(rageBefore, Picture(rage)), 100);
}

TEST_F(GalleryFilterScreensTest, DraggingAScreenAcrossMovesItsCutoff)
{
    OpenPage();
    juce::Component& screen = PageComponent("State variable Screen");
    const juce::Image before = Picture(screen);
    const float cutoff = Normalised("Cutoff");
    const int y = screen.getHeight() / 2;
    Drag(screen, {20, y}, {170, y}, juce::ModifierKeys::leftButtonModifier, 10);
    // The first 15 pixels are the dead zone, the move that leaves it only locks the axis.
    EXPECT_NEAR(Normalised("Cutoff"), cutoff + 120.0f / 750.0f, 1e-3f);
    EXPECT_GT(DifferentPixels(before, Picture(screen)), 100);
}

TEST_F(GalleryFilterScreensTest, TheShapeScreensFollowTheirKnobs)
{
    OpenPage();
    for (const auto& [screenTitle, barTitle] : {std::pair{"Grain Screen", "Grain Bar"},
                                                {"Gate Screen", "Gate Bar"},
                                                {"LFO Screen", "LFO Bar"},
                                                {"Comb Screen", "Comb Bar"}}) {
        SCOPED_TRACE(screenTitle);
        juce::Component& screen = PageComponent(screenTitle);
        const juce::Image before = Picture(screen);
        TurnBar(barTitle, 0.95f);
        EXPECT_GT(DifferentPixels(before, Picture(screen)), 50);
    }
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
