// Values the unit reports reach the window unless the user changed the parameter after they were
// read: a stale value would undo the user's change.

#include "tscc/src/Controller/core/testing/SimulatedControllerTest.h"
#include "tscc/src/StateControllers/testing/QuietStateController.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using Testing::SimulatedControllerTest;

// Holds each change at a gate until the test opens it; while holding one it may report a corrected
// value of the parameter, as a model's state controller does when the unit takes another value.
class GatedStateController : public Testing::QuietStateController {
public:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
        std::vector<std::int32_t> held;  // the ids of the changes that came to the gate
        std::optional<float> correction;
    };

    GatedStateController(TessaroController& host, std::weak_ptr<TessaroLib::LegacyDevice> device,
                         USBParameterSet& parameters, Gate& gate)
        : QuietStateController(parameters, host, std::move(device)), mGate(gate)
    {}
    ~GatedStateController() override { StopPolling(); }

    bool HandleParamChange(std::int32_t id, float, const std::string&) override
    {
        std::unique_lock<std::mutex> lock(mGate.mutex);
        mGate.held.push_back(id);
        mGate.changed.notify_all();
        mGate.changed.wait(lock, [&] { return mGate.open; });
        if (mGate.correction)
            Host().SetParameterInGuiThread(id, "", true, *mGate.correction);
        return true;
    }

private:
    Gate& mGate;
};

class PostedValuesTest : public SimulatedControllerTest {
protected:
    void SetUp() override
    {
        AddUnit("TSLoft", "loft");
        CreateController();
        mController->SetStateControllerFactory(
            kTS4, [this](TessaroController& owner, std::weak_ptr<TessaroLib::LegacyDevice> device,
                         USBParameterSet& parameters) {
                return std::make_unique<GatedStateController>(owner, std::move(device), parameters, mGate);
            });
        Initialise();
        mLevel = IdOf("Mixer 1 Analog 1 Level");
        mPan = IdOf("Mixer 1 Analog 1 Pan");
    }
    // The controller's worker may still hand changes to the gate: it goes before the gate.
    void TearDown() override
    {
        Open();
        mController.reset();
    }

    void Open()
    {
        std::lock_guard<std::mutex> lock(mGate.mutex);
        mGate.open = true;
        mGate.changed.notify_all();
    }
    // Waits until count changes came to the gate.
    void WaitForGate(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(mGate.mutex);
        ASSERT_TRUE(mGate.changed.wait_for(lock, std::chrono::seconds(10),
                                           [&] { return mGate.held.size() >= count; }));
    }
    // The user's change, made on the GUI thread and queued for the unit.
    void Change(std::int32_t id, float value) { mController->SetParameterValue(value, id, "", false); }
    // A value of the unit, posted from a thread of the state controller's.
    void Report(std::int32_t id, float value)
    {
        std::thread reader([&] { mController->SetParameterInGuiThread(id, "", true, value); });
        reader.join();
    }
    float Value(std::int32_t id) { return mController->Parameters().GetParam(id).mValue.GetFloat(); }

    GatedStateController::Gate mGate;
    std::int32_t mLevel = 0;
    std::int32_t mPan = 0;
};

TEST_F(PostedValuesTest, AValueReadBeforeTheUsersChangeReachedTheUnitIsDropped)
{
    Change(mLevel, 0.25f);
    WaitForGate(1);
    Report(mLevel, 0.75f);  // read while the change waits
    Report(mPan, 0.1f);     // another parameter's value still shows
    mGui->Drain();
    EXPECT_EQ(Value(mLevel), 0.25f);
    EXPECT_EQ(Value(mPan), 0.1f);

    // Read before, shown after the change was handed on: still stale.
    Report(mLevel, 0.75f);
    Open();
    Change(mPan, 0.2f);
    WaitForGate(2);  // the level's change is done
    mGui->Drain();
    EXPECT_EQ(Value(mLevel), 0.25f);

    // A value the unit reports after the change is shown.
    Report(mLevel, 0.5f);
    mGui->Drain();
    EXPECT_EQ(Value(mLevel), 0.5f);
}

TEST_F(PostedValuesTest, AValueTheStateControllerReportsWhileHandlingTheChangeIsShown)
{
    mGate.correction = 0.3f;
    Change(mLevel, 0.25f);
    WaitForGate(1);
    Open();
    Change(mPan, 0.2f);
    WaitForGate(2);
    mGui->Drain();
    EXPECT_EQ(Value(mLevel), 0.3f);
}

TEST_F(PostedValuesTest, AValuePostedToBeAppliedWhileAChangeWaitsIsAppliedNotDropped)
{
    // A preset import's write of the parameter, then its restore of the value before.
    Change(mLevel, 0.25f);
    WaitForGate(1);
    std::thread import([&] { mController->SetParameterInGuiThread(mLevel, "", false, 0.6f); });
    import.join();
    mGui->Drain();
    EXPECT_EQ(Value(mLevel), 0.6f);
    Open();
    WaitForGate(2);  // and it goes to the unit
}

}  // namespace
}  // namespace Velmara::Tessaro
