// The patch bay of the pads page driven through the window: a cable pulled from an output jack onto
// an input patches that input, and the cable hangs and settles as the widget clock runs.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/Pads/Cable.h"
#include "jucevelmaralib/src/widgets/Pads/CableManager.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::CableManager;

class GalleryCablesTest : public GalleryClockedTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Pads, cables and small controls");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
    // Advances the clock a tick at a time until the cable's drawing stops changing; the ticks run.
    int TicksUntilSettled(JuceVelmaraLib::Cable& cable)
    {
        int ticks = 0;
        for (int still = 0; still < 40 && ticks < 4000; ++ticks) {
            const auto before = cable.GetStyle().GetScreenPoints();
            mClock.Advance(25);
            still = cable.GetStyle().GetScreenPoints() == before ? still + 1 : 0;
        }
        return ticks;
    }
};

TEST_F(GalleryCablesTest, ACablePulledFromAnOutputOntoAnInputPatchesItAndSettles)
{
    OpenPage();
    auto& manager = dynamic_cast<CableManager&>(PageComponent("Patch Bay"));
    juce::Component& envelope = PageComponent("Patch Bay Out 3");
    juce::Component& filter = PageComponent("Patch Bay In 2");
    ASSERT_EQ(Value("Cable Filter"), 0.0f);
    const juce::Point<int> from = envelope.getLocalBounds().getCentre();
    const juce::Point<int> onto = envelope.getLocalPoint(&filter, filter.getLocalBounds().getCentre());
    Drag(envelope, from, onto, juce::ModifierKeys::leftButtonModifier, 8);
    EXPECT_FLOAT_EQ(Value("Cable Filter"), 2.0f / 3) << "Envelope, item 2 of 4";
    EXPECT_FLOAT_EQ(Value("Cable Pan"), 1.0f / 3) << "untouched";

    JuceVelmaraLib::Cable& cable = manager.GetCable(1);
    ASSERT_TRUE(cable.GetStyle().isShowing());
    EXPECT_LT(TicksUntilSettled(cable), 4000) << "settles";
    const auto& points = cable.GetStyle().GetScreenPoints();
    const std::pair<int, int> first = points.front();
    const std::pair<int, int> last = points.back();
    const int straightMiddle = (first.second + last.second) / 2;
    EXPECT_GT(points[20].second, straightMiddle + 10) << "it hangs below the straight line";
    EXPECT_EQ(first, std::make_pair(manager.getLocalPoint(&filter, filter.getLocalBounds().getCentre()).x,
                                    manager.getLocalPoint(&filter, filter.getLocalBounds().getCentre()).y));
    SaveWhenAsked("Pads, cables and small controls");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
