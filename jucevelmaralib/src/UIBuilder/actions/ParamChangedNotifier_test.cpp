/*
 * Checks the burst logic and the default interval on a notifier built from GUI text. Time comes
 * from a manual clock, and changes are reported by calling UpdateViewFromModel directly, so the
 * timing does not depend on the speed of the machine.
 */
#include "jucevelmaralib/src/UIBuilder/actions/ParamChangedNotifier.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

class ParamChangedNotifierTest : public ActionsTest {
protected:
    ParamChangedNotifierTest()
    {
        // The entries must exist before the build, since TestBuilder returns no controller for an
        // id it does not know.
        builder->parameterItems[7] = {};
        builder->parameterItems[8] = {};
    }
    // The built timer uses the clock: it goes first.
    ~ParamChangedNotifierTest() override { DestroyComponents(); }
    // The lookup goes by title, so a test has to name its element "N".
    ParamChangedNotifier& Notifier()
    {
        return *builder->GetShared().GetRequiredComponentListenerAs<ParamChangedNotifier>("N");
    }

    ManualWidgetClock clock;
};

TEST_F(ParamChangedNotifierTest, TheFirstChangeOfABurstEmitsAndTheNextAfterAQuietInterval)
{
    // The signal carries no value, so the connection supplies the 1 and the probe's ints grow by
    // one per emission.
    ASSERT_TRUE(BuildActions(R"xml(<probe w="FILL" h="FILL" x="0" y="0" title="P"/>
        <param_changed_notifier w="FILL" h="FILL" x="0" y="0" title="N" param="7" param2="8" timer-interval="250"/>
        <connect src="N" signal="oneParamChanged" dest="P" slot="In(1)"/>)xml"))
        << builder->GetLastError();
    EXPECT_EQ(Notifier().GetInterval(), 250);
    Notifier().UpdateViewFromModel(7);
    clock.Advance(200);
    Notifier().UpdateViewFromModel(8);
    // Now 400 ms have passed since the first change but 200 since the second, which is less than
    // the interval of 250.
    clock.Advance(200);
    Notifier().UpdateViewFromModel(7);
    EXPECT_EQ(Probe("P").ints.size(), 1u) << "each change restarts the interval";
    // Advancing by exactly the interval is enough to end the burst.
    clock.Advance(250);
    Notifier().UpdateViewFromModel(8);
    EXPECT_EQ(Probe("P").ints.size(), 2u) << "after a quiet interval";
}

TEST_F(ParamChangedNotifierTest, TheIntervalDefaultsToOneAndAHalfSeconds)
{
    ASSERT_TRUE(
        BuildActions(R"(<param_changed_notifier w="FILL" h="FILL" x="0" y="0" title="N" param="7"/>)"))
        << builder->GetLastError();
    EXPECT_EQ(Notifier().GetInterval(), 1500);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
