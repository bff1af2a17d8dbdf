#pragma once

// A controller over simulated units, with the test thread as its GUI thread.

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "simulator/src/SimBackend.h"
#include "simulator/src/Simulator.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/core/testing/ControllerTestDoubles.h"
#include "tscc/src/Controller/core/testing/ManualGuiDispatcher.h"
#include "tscc/src/Controller/core/testing/RecordingView.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Velmara::Tessaro::Testing {

class SimulatedControllerTest : public ::testing::Test {
protected:
    static constexpr std::uint16_t kTS2 = TessaroLib::ProductId::TS2;
    static constexpr std::uint16_t kTS4 = TessaroLib::ProductId::TS4;
    static constexpr std::uint16_t kTSEX = TessaroLib::ProductId::TSEX;

    SimulatedControllerTest()
    {
        Resources::GetInstance()->SetResourcesFolder(TESSARO_TEST_RESOURCES_DIR);
        mEnvironment.Set("TESSARO_DRIVER", "sim");
        Simulator::RegisterSimulatorBackend(mSim);
    }
    ~SimulatedControllerTest() override
    {
        StopController();
        USB::DriverBackends::Unregister("sim");
    }

    // The controller goes. A unit that restarts (after a firmware transfer) may still be announced
    // meanwhile: the connection counter stops waking the dispatcher the controller owns first.
    void StopController()
    {
        mConnections.SetOnChange(nullptr);
        mController.reset();
    }

    // A unit of the model ("TS2", "TSLoft", "TSOctavo"), plugged unless told otherwise.
    void AddUnit(const std::string& model, const std::string& serial, bool plugged = true)
    {
        Simulator::SimUnit unit;
        unit.model = model;
        unit.serial = serial;
        ASSERT_TRUE(mSim->AddUnit(unit));
        if (plugged) {
            ASSERT_TRUE(mSim->Plug(serial));
        }
    }

    // A controller of the models of mProductIds (by default the three with counted state
    // controllers).
    void CreateController(bool serveIpc = false)
    {
        auto gui = std::make_unique<TestDoubles::ManualGuiDispatcher>();
        mGui = gui.get();
        mController = std::make_unique<TessaroController>(
            mProductIds, 0, TessaroController::Services{std::move(gui), mProcesses, mPrompts}, serveIpc);
        mController->SetView(&mView);
        mController->SetPresetFiles(&mPresetFiles);
        TestDoubles::RegisterCountedStateControllers(*mController, mCensus, {kTS2, kTS4, kTSEX});
    }

    void Start(const CommandLineOptions& options = {}, bool serveIpc = false)
    {
        CreateController(serveIpc);
        Initialise(options);
    }

    // Initialises the created controller, which opens the start unit.
    void Initialise(const CommandLineOptions& options = {})
    {
        mController->Initialise(options, false, false);
        mGui->Drain();
        mConnections.count = 0;
        mConnections.SetOnChange([gui = mGui] { gui->Wake(); });
        mController->DeviceManager()->AddListener(&mConnections);
    }

    // Runs the GUI thread until the controller has handled the change the action makes.
    void Settle(const std::function<bool()>& action)
    {
        const std::size_t target = mConnections.count + 1;
        ASSERT_TRUE(action());
        ASSERT_TRUE(mGui->DrainUntil([&] { return mConnections.count >= target; }));
        mGui->Drain();
    }

    void Plug(const std::string& serial)
    {
        Settle([&] { return mSim->Plug(serial); });
    }
    void Unplug(const std::string& serial)
    {
        Settle([&] { return mSim->Unplug(serial); });
    }

    // The identifier under which the device manager knows the unit.
    USB::UniqueDeviceIdentifier IdentifierOf(const std::string& serial)
    {
        for (const USB::UniqueDeviceIdentifier& unit : mController->ConnectedDevices())
            if (unit.serial == serial)
                return unit;
        ADD_FAILURE() << "no unit " << serial;
        return {};
    }

    float ValueOf(const std::string& name)
    {
        return mController->Parameters().GetParam(name).mValue.GetFloat();
    }
    std::int32_t IdOf(const std::string& name) { return mController->Parameters().GetParam(name).mId; }
    const std::vector<std::string>& DeviceList()
    {
        return mController->Parameters().GetParam(std::string("BASE_Device Selection")).mItems;
    }

    std::set<std::uint16_t> mProductIds{kTS2, kTS4, kTSEX};
    ::Velmara::Testing::LogCapture mLog{"init", "parameters", "usb", "internal"};
    ::Velmara::Testing::IsolatedHome mHome;
    ::Velmara::Testing::ScopedEnvironment mEnvironment;
    std::shared_ptr<Simulator::Simulator> mSim = std::make_shared<Simulator::Simulator>();
    TestDoubles::NoProcesses mProcesses;
    TestDoubles::NoPrompts mPrompts;
    TestDoubles::RecordingView mView;
    TestDoubles::RecordingPresetFiles mPresetFiles;
    TestDoubles::StateControllerCensus mCensus;
    TestDoubles::ConnectionCounter mConnections;
    TestDoubles::ManualGuiDispatcher* mGui = nullptr;
    std::unique_ptr<TessaroController> mController;
};

}  // namespace Velmara::Tessaro::Testing
