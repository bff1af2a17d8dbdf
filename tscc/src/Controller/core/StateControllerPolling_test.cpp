// The state controller of the open unit is replaced while the unit stays open: the unit goes on
// being polled for its successor.

#include "tscc/src/Controller/core/testing/SimulatedControllerTest.h"
#include "tscc/src/StateControllers/TessaroEx/TessaroExStateController.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/protocol/TessaroExProtocol.h"
#include "velmarausblib/src/testing/SteppedPollClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace Velmara::Tessaro {
namespace {

struct Replacement {
    std::string name;
    std::function<void(TessaroController&)> replace;
};

void PrintTo(const Replacement& replacement, std::ostream* out)
{
    *out << replacement.name;
}

// A 0xE50E unit opened with its real state controller; its poll thread runs on a clock the test
// steps.
class StateControllerPollingTest : public Testing::SimulatedControllerTest,
                                   public ::testing::WithParamInterface<Replacement> {
protected:
    void OpenUnit()
    {
        AddUnit("TSOctavo", "octavo");
        CreateController();
        mController->SetStateControllerFactory(
            kTSEX,
            [](TessaroController& owner, std::weak_ptr<TessaroLib::LegacyDevice> device,
               USBParameterSet& parameters) -> std::unique_ptr<IDeviceStateController> {
                return std::make_unique<TSEX::TessaroExStateController>(owner, std::move(device), parameters);
            });
        Initialise();
        const auto device = mController->LockCurrentDevice();
        ASSERT_TRUE(device);
        ASSERT_TRUE(device->WithAudioInterface(
            [this](const std::shared_ptr<USB::AudioInterface>& audio) { audio->SetPollClock(mClock); }));
    }

    // The memory reads of the entity that the unit answers during the next cycles of its poll
    // thread (the first step only ends the cycle in progress); fails when the thread was stopped.
    std::size_t ReadsOf(std::uint8_t entity, int cycles)
    {
        for (int step = 0; step <= cycles; ++step) {
            if (!mClock->StepCycle()) {
                ADD_FAILURE() << "the unit is no longer polled";
                return 0;
            }
            if (step == 0)
                mSim->ClearRequests();
        }
        std::size_t reads = 0;
        for (const Simulator::SimRequest& request : mSim->Requests())
            reads += request.operation == "AudioControlRequestGet" && request.Entity() == entity;
        return reads;
    }

    std::shared_ptr<USB::Testing::SteppedPollClock> mClock =
        std::make_shared<USB::Testing::SteppedPollClock>();
};

// The image is watched every fourth cycle, the meters every cycle.
TEST_P(StateControllerPollingTest, TheReplacedControllersUnitIsStillReadForImageAndMeters)
{
    using namespace USB::Protocol::TessaroEx;
    OpenUnit();
    ASSERT_EQ(ReadsOf(MeterEntity, 4), 4u);

    GetParam().replace(*mController);
    mGui->Drain();
    EXPECT_GE(ReadsOf(ImageEntity, 4), 1u);
    EXPECT_EQ(ReadsOf(MeterEntity, 4), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StateControllerPollingTest,
    ::testing::Values(
        // What a renamed unit's state controller asks for: the same unit is opened again.
        Replacement{"RenameReswitch",
                    [](TessaroController& controller) {
                        controller.OnDeviceConnectionChanged(controller.GetCurrentIdentifier(), true);
                    }},
        Replacement{"ReloadAllGui", [](TessaroController& controller) { controller.ReloadAllGui(); }}),
    [](const ::testing::TestParamInfo<Replacement>& info) { return info.param.name; });

}  // namespace
}  // namespace Velmara::Tessaro
