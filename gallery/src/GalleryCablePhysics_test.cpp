// The cable managers of the pad settings page, each differing from the first by one physics
// attribute: after the same number of integration steps their cables hang differently.
#include "gallery/src/testing/GalleryClockedTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/Pads/Cable.h"
#include "jucevelmaralib/src/widgets/Pads/CableManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryCablePhysicsTest : public GalleryClockedTest {
protected:
    // How far the cable's lowest drawn point hangs below its ends (laid at the same height).
    int Sag(const std::string& bay)
    {
        auto& manager = dynamic_cast<JuceVelmaraLib::CableManager&>(PageComponent(bay));
        const auto& points = manager.GetCable(0).GetStyle().GetScreenPoints();
        if (points.empty())
            return -1;
        int lowest = points.front().second;
        for (const auto& point : points)
            lowest = std::max(lowest, point.second);
        return lowest - points.front().second;
    }
};

// The widget clock starts at 1 s: its first 25 ms tick runs the most steps a tick may, 100, from
// the cables laid straight at the page's build. Without gravity the cable stays straight; three times
// the mass hangs lower; stiffer springs hold it higher; more air damping and a tenth of the time
// step leave it nearer its straight start.
TEST_F(GalleryCablePhysicsTest, AfterAHundredStepsEachAttributeHangsItsCableOtherwise)
{
    ShowPageTitled(OpenShipped(), "Pad settings");
    const std::vector<std::string> bays = {"Default Bay", "Weightless Bay", "Heavy Bay",
                                           "Stiff Bay",   "Damped Bay",     "Slow Bay"};
    for (const std::string& bay : bays)
        ASSERT_EQ(Sag(bay), 0) << bay << " laid straight";
    mClock.Advance(25);
    const int sag = Sag("Default Bay");
    ASSERT_GT(sag, 10);
    EXPECT_EQ(Sag("Weightless Bay"), 0);
    EXPECT_GT(Sag("Heavy Bay"), sag);
    for (const char* bay : {"Stiff Bay", "Damped Bay", "Slow Bay"}) {
        EXPECT_GT(Sag(bay), 0) << bay;
        EXPECT_LT(Sag(bay), sag) << bay;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
