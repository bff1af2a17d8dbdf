// The 0xE504 unit polled at its real periods while the GUI thread unloads and rebuilds the device
// GUI: the job thread reads only what the view published, never the view (run under
// ThreadSanitizer, a read of the view would be a race with the unload).

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "simulator/testing/DeviceTestSupport.h"
#include "tscc/src/Controller/core/JuceGuiTimers.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"
#include "tscc/src/StateControllers/testing/ManualGuiTimers.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"
#include "tscc/src/gui/testing/ViewTestSupport.h"
#include "velmarausblib/src/devices/LegacyModels.h"
#include "velmarausblib/src/protocol/Tessaro4Protocol.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Velmara::Tessaro {
namespace {

using TS4::Tessaro4StateController;

// Small, so that the repaints after each rebuild cost little.
constexpr const char* kPolledBaseGui = R"(<components w="120" h="30">
    <smartcomponent title="Device View" x="0" y="0" w="PW" h="PH"/>
  </components>)";
constexpr const char* kPolledDeviceGui = R"(<components w="120" h="30">
    <smartcomponent title="Speakers A Output Level" x="0" y="0" w="50" h="20"/>
    <smartcomponent title="Speakers B Output Level" x="60" y="0" w="50" h="20"/>
  </components>)";
constexpr int kRebuilds = 1000;

// Counts, on any thread, the values the state controller posts to one parameter.
class PostCounter : public IStateControllerHost {
public:
    bool SetParameterInGuiThread(std::int32_t id, const std::string&, bool, float) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mCount += id == mWatched;
        return true;
    }
    void SetParameterValue(float, std::int32_t, const std::string&, bool) override {}
    bool IsPresetImportRunning() const override { return false; }
    bool CallInGuiThread(const std::function<bool()>& call) override { return call(); }

    void Watch(std::int32_t id)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mWatched = id;
    }
    int Count() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mCount;
    }

private:
    mutable std::mutex mMutex;
    std::int32_t mWatched = -1;
    int mCount = 0;
};

class TessaroViewPollingTest : public Testing::ViewTest {
protected:
    void SetUp() override
    {
        CreateController();
        ASSERT_TRUE(mView->BuildBaseGui(Write("gui_base.xml", kPolledBaseGui)));
        ASSERT_TRUE(mView->BuildDeviceGui(mDeviceGui));
        mView->addToDesktop(0);
        mView->setVisible(true);

        Testing::LoadShippedDescription(mParameters, "TSLoft");
        mHost.Watch(mParameters.GetParam("Analog Output 1 Level").mId);
        TessaroLib::Testing::AddSimulatedUnit(*mSim, TessaroLib::Testing::SimulatedUnit("TSLoft", "L1"));
        mAudio = TessaroLib::Testing::OpenSimulatedInterface(*mSim, 0);
        mDevice = std::make_shared<TessaroLib::TS4Device>(mAudio);
        TS4::Tessaro4Services services;
        services.pollTimers = std::make_shared<JuceGuiTimers>();
        services.holdTimers = mHoldTimers;
        services.showing = &mController->GetShowingComponents();
        mStateController = std::make_unique<Tessaro4StateController>(mHost, mDevice, mParameters, services);
        // Initialised before its first read: output 1's level is read back only while the GUI does
        // not show it.
        mStateController->OnInitialised();
    }

    void TearDown() override { mStateController.reset(); }

    // Ends an analog-output hold as its timer would: the controller looks at the speakers' level again.
    void EndOutputHold()
    {
        mHoldTimers->Start(Tessaro4StateController::kAnalogOutputHold, 1);
        mHoldTimers->Advance(1);
    }

    int ImageReads() const
    {
        int reads = 0;
        for (const Simulator::SimRequest& request : mSim->Requests())
            reads += request.operation == "AudioControlRequestGet" &&
                     request.Entity() == USB::Protocol::Tessaro4::ImageEntity;
        return reads;
    }

    // Runs the message loop, and with it the poll timers, until `count` more image reads were
    // applied (the reads run one at a time, so a read has been applied once the next one starts).
    bool AwaitAppliedReads(int count)
    {
        const int target = ImageReads() + count + 1;
        return JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return ImageReads() >= target; });
    }

    const std::string mDeviceGui = Write("gui.xml", kPolledDeviceGui);
    USBParameterSet mParameters;
    PostCounter mHost;
    std::shared_ptr<Simulator::Simulator> mSim = std::make_shared<Simulator::Simulator>();
    std::shared_ptr<USB::TUSBAudioInterface> mAudio;
    std::shared_ptr<TessaroLib::TS4Device> mDevice;
    std::shared_ptr<Testing::ManualGuiTimers> mHoldTimers = std::make_shared<Testing::ManualGuiTimers>();
    std::unique_ptr<Tessaro4StateController> mStateController;
};

TEST_F(TessaroViewPollingTest, TheJobThreadReadsOnlyWhatTheViewPublishedWhileTheDeviceGuiIsRebuilt)
{
    // The first read may post the level as a change from the empty image; later ones do not while
    // the level shows.
    ASSERT_TRUE(AwaitAppliedReads(1));
    const int shownPosts = mHost.Count();
    ASSERT_TRUE(AwaitAppliedReads(2));
    EXPECT_EQ(mHost.Count(), shownPosts);

    // A read that falls between an unload and the rebuild posts the level; the hold's end lets the
    // next one look again.
    int seenUnloaded = mHost.Count();
    for (int rebuild = 0; rebuild < kRebuilds; ++rebuild) {
        mView->UnloadDeviceGui();
        ASSERT_TRUE(mView->BuildDeviceGui(mDeviceGui));
        juce::MessageManager::getInstance()->runDispatchLoopUntil(0);
        if (mHost.Count() != seenUnloaded) {
            seenUnloaded = mHost.Count();
            EndOutputHold();
        }
    }

    ASSERT_TRUE(AwaitAppliedReads(1));  // the read under way may have seen the GUI unloaded
    EndOutputHold();
    const int rebuiltPosts = mHost.Count();
    ASSERT_TRUE(AwaitAppliedReads(2));
    EXPECT_EQ(mHost.Count(), rebuiltPosts);  // the rebuilt level shows
    mView->UnloadDeviceGui();
    EXPECT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return mHost.Count() > rebuiltPosts; }));
}

}  // namespace
}  // namespace Velmara::Tessaro
