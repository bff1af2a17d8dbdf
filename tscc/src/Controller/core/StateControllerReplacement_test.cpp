// The GUI thread replaces the state controller while the worker hands it device changes: each
// record reaches a live controller, in order, and none is used after its deletion (run under a
// sanitizer to see every such use).

#include "tscc/src/Controller/core/TessaroController.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "simulator/src/SimBackend.h"
#include "simulator/testing/DeviceTestSupport.h"
#include "tscc/src/Controller/core/testing/ControllerTestDoubles.h"
#include "tscc/src/Controller/core/testing/ManualGuiDispatcher.h"
#include "tscc/src/StateControllers/testing/QuietStateController.h"
#include "velmarausblib/src/devices/LegacyModels.h"
#include "velmarausblib/src/testing/SteppedPollClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Velmara::Tessaro {
namespace {

// How many changes the models wrote.
class WriteCount {
public:
    void Add()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ++mCount;
        mChanged.notify_all();
    }
    int WaitFor(int count)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [&] { return mCount >= count; });
        return mCount;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    int mCount = 0;
};

// Counts the changes it writes and checks that it is alive while it writes them.
class CountingModel : public Testing::QuietStateController {
public:
    CountingModel(USBParameterSet& parameters, IStateControllerHost& host,
                  std::weak_ptr<TessaroLib::LegacyDevice> device, WriteCount& written)
        : QuietStateController(parameters, host, std::move(device)), mWritten(written)
    {
        AttachToDevice();
    }
    ~CountingModel() override
    {
        StopPolling();
        mAlive = kDead;
        if (onDestruction)
            onDestruction();
    }

    // The unit's poll thread reports its ASIO settings to every listener.
    void OnAsioSettingChanged(std::uint8_t, std::uint8_t, std::uint32_t) override
    {
        if (mAlive != kAliveMark)
            ++heardWhileDeleted;
    }

    // Runs while the model is being deleted.
    std::function<void()> onDestruction;
    static inline std::atomic<int> heardWhileDeleted{0};

    bool HandleParamChange(std::int32_t, float, const std::string&) override
    {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(mAlive, kAliveMark) << "used after deletion";
            std::this_thread::yield();
        }
        mWritten.Add();
        return true;
    }

private:
    static constexpr unsigned kAliveMark = 0xA11CE;
    static constexpr unsigned kDead = 0xDEAD;
    volatile unsigned mAlive = kAliveMark;
    WriteCount& mWritten;
};

class StateControllerReplacement : public TessaroLib::Testing::SimulatedUnits {
protected:
    void SetUp() override
    {
        Resources::GetInstance()->SetResourcesFolder(TESSARO_TEST_RESOURCES_DIR);
        mEnvironment.Set("TESSARO_DRIVER", "sim");
        // The device manager sees no unit; the test opens its own.
        Simulator::RegisterSimulatorBackend(std::make_shared<Simulator::Simulator>());
        AddUnit("TSLoft", "loft");
        mAudio = OpenInterface(0);
        mDevice = std::make_shared<TessaroLib::TS4Device>(mAudio);

        auto gui = std::make_unique<TestDoubles::ManualGuiDispatcher>();
        mGui = gui.get();
        mController = std::make_unique<TessaroController>(
            std::set<std::uint16_t>{0xE504}, 1,
            TessaroController::Services{std::move(gui), mProcesses, mPrompts}, false);
        mController->SetStateControllerFactory(0xE504, [this](TessaroController& controller,
                                                              std::weak_ptr<TessaroLib::LegacyDevice> device,
                                                              USBParameterSet& parameters) {
            auto model = std::make_unique<CountingModel>(parameters, controller, std::move(device), mWritten);
            mModel = model.get();
            return model;
        });
        mController->Initialise({}, false, false);
        mGui->Drain();
        mController->LoadUsbParameters(std::string(TESSARO_TEST_RESOURCES_DIR) + "/devices/TSLoft", true,
                                       mDevice);
        mGui->Drain();
    }

    // A numeric device parameter that goes to the device.
    std::int32_t DeviceParameterId()
    {
        for (const auto& [id, parameter] : mController->Parameters().GetDeviceParams())
            if (parameter.mSendToDevice && parameter.GetType() != USBParameterType::Dfu &&
                parameter.mValue.GetType() == ParamValue::kType_Float)
                return id;
        return -1;
    }

    ::Velmara::Testing::LogCapture mLog{"param"};
    ::Velmara::Testing::IsolatedHome mHome;
    ::Velmara::Testing::ScopedEnvironment mEnvironment;
    TestDoubles::NoProcesses mProcesses;
    TestDoubles::NoPrompts mPrompts;
    std::shared_ptr<USB::TUSBAudioInterface> mAudio;
    std::shared_ptr<TessaroLib::TS4Device> mDevice;
    WriteCount mWritten;
    TestDoubles::ManualGuiDispatcher* mGui = nullptr;
    CountingModel* mModel = nullptr;  // the last one made
    std::unique_ptr<TessaroController> mController;
};

TEST_F(StateControllerReplacement, RecordsInFlightNeverReachADeletedStateController)
{
    const std::int32_t id = DeviceParameterId();
    ASSERT_GE(id, 100);
    constexpr int kRecords = 3000;
    std::thread widgets([&] {
        for (int i = 0; i < kRecords; ++i)
            mController->ApplyParameterChange(static_cast<float>(i % 2), id, "", false);
    });
    for (int i = 0; i < 100; ++i)
        mController->LoadUsbParameters(std::string(TESSARO_TEST_RESOURCES_DIR) + "/devices/TSLoft", false,
                                       mDevice);
    widgets.join();
    EXPECT_EQ(mWritten.WaitFor(kRecords), kRecords);
    EXPECT_TRUE(mLog.LinesWith("could not be sent").empty());
    EXPECT_TRUE(mLog.LinesWith("No device state controller").empty());
}

// The unit's poll thread keeps polling while the controller deletes its state controller: the
// state controller is off the unit's listeners before any of it is destroyed.
TEST_F(StateControllerReplacement, TheUnitsPollThreadNeverCallsAStateControllerBeingDeleted)
{
    auto clock = std::make_shared<USB::Testing::SteppedPollClock>();
    mAudio->SetPollClock(clock);
    ASSERT_NE(mModel, nullptr);
    // Enough cycles for the ASIO settings to be polled again.
    mModel->onDestruction = [clock] {
        for (int cycle = 0; cycle < 20; ++cycle)
            clock->StepCycle();
    };
    CountingModel::heardWhileDeleted = 0;
    mController.reset();
    EXPECT_EQ(CountingModel::heardWhileDeleted, 0);
    mAudio->StopPolling();
}

}  // namespace
}  // namespace Velmara::Tessaro
