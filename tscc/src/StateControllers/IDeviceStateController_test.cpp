/*
 * Runs the shared part of the state controllers against a simulated unit. The set-up loads a small
 * parameter set from two files, opens the unit and builds a minimal model on it. The host only
 * records, so a test compares what the controller published and asks the simulator what reached
 * the unit. Since published values do not change the parameter set, tests store the values they
 * need themselves.
 */
#include "tscc/src/StateControllers/IDeviceStateController.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "simulator/testing/DeviceTestSupport.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/testing/QuietStateController.h"
#include "velmarausblib/src/devices/LegacyModels.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

namespace Velmara::Tessaro {
namespace {

struct Post {
    std::int32_t id;
    float value;
    // Lets whole lists be compared, order included. The floats have to be equal to the last bit,
    // which works because the expected values come from the same GetNormalisedValue call that the
    // controller uses.
    bool operator==(const Post&) const = default;
};

// Records what the state controller publishes.
class RecordingHost : public IStateControllerHost {
public:
    bool SetParameterInGuiThread(std::int32_t id, const std::string&, bool doNotApply, float value) override
    {
        // Without the flag, a value that came from the unit would be taken for a change by the
        // user and written back to it.
        EXPECT_TRUE(doNotApply);
        posts.push_back({id, value});
        return true;
    }
    // Kept apart from the posts, so a test can tell a value stored at once from one sent through
    // the GUI thread.
    void SetParameterValue(float value, std::int32_t id, const std::string&, bool doNotApply) override
    {
        EXPECT_TRUE(doNotApply);
        stored.push_back({id, value});
    }
    bool IsPresetImportRunning() const override { return importRunning; }
    // There is no message loop here, so the call runs at once on the calling thread.
    bool CallInGuiThread(const std::function<bool()>& call) override { return call(); }

    std::vector<Post> posts;
    std::vector<Post> stored;
    bool importRunning = false;
};

// The smallest model: no writes of its own, the base's reaction to changed controls.
class PlainModel : public Testing::QuietStateController {
public:
    PlainModel(USBParameterSet& parameters, IStateControllerHost& host,
               std::weak_ptr<TessaroLib::LegacyDevice> device)
        : QuietStateController(parameters, host, std::move(device))
    {
        // The counter below is already 0 here, since member initialisers run before the
        // constructor's body, and the virtual call made inside reaches this class's override.
        AttachToDevice();
    }
    ~PlainModel() override { StopPolling(); }

    void OnControlChanged(std::uint8_t iface, std::uint8_t entity, std::uint16_t control,
                          std::uint8_t channel, std::int32_t value) override
    {
        ControlChanged(iface, entity, control, channel, value);
    }
    void RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>&) override { ++registrations; }

    using IDeviceStateController::UpdateCurrentAsioDevice;
    int registrations = 0;
};

class StateControllerBaseTest : public TessaroLib::Testing::SimulatedUnits {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            mParameters.LoadBaseParametersFrom(mFolder.WriteFile("param_base.xml", R"(<rootnode><internal>
            <param name="BASE_Show_Loading_Screen" paramid="next" valtype="bitfield"/>
          </internal></rootnode>)")));
        // The ASIO interface id 6 and the entity id 0 of Buffer Size are the unit and setting that
        // the tests report later. The item texts give the real values that rates and sizes are
        // scaled to.
        ASSERT_TRUE(mParameters.LoadDeviceParameters(mFolder.WriteFile("loft/param.xml", R"(<rootnode>
            <usb vendor-id="0x7E55" product-id="0xE504" sku="L" velmara-product-id="4">
              <interface interface-id="0" type="audio-control">
                <param name="Gain" paramid="next" entity-id="10" control-selector="FU_VOLUME_CONTROL" channel-number="1"/>
                <param name="Sample Rate" paramid="next" type="sample-rate" entity-id="41">
                  <item text="44100"/><item text="48000"/><item text="96000"/></param>
              </interface>
              <interface interface-id="6" type="ASIO">
                <param name="Buffer Size" paramid="next" entity-id="0"><item text="64"/><item text="128"/><item text="256"/></param>
              </interface>
            </usb>
            <internal>
              <param name="IsInit" paramid="next" valtype="bitfield"/>
              <param name="SetCurrentAsioDevice" paramid="next" valtype="bitfield"/>
              <param name="Channel Name" paramid="next" valtype="string" data-size="16"/>
            </internal></rootnode>)")));
        // The unit starts at 48000, a rate that neither of the sample rate cases asks for, so each
        // of them is a real change.
        AddUnit("TSLoft", "u", 48000);
        mAudio = OpenInterface(0);
        mDevice = std::make_shared<TessaroLib::TS4Device>(mAudio);
        mModel = std::make_unique<PlainModel>(mParameters, mHost, mDevice);
    }

    // The files give no fixed numbers for the ids, so tests look them up by name.
    std::int32_t IdOf(const std::string& name) { return mParameters.GetParam(name).mId; }
    USBParameter& Param(const std::string& name) { return mParameters.GetParam(name); }

    ::Velmara::Testing::LogCapture mLog{"TSDevice", "parameters"};
    ::Velmara::Testing::TempFolder mFolder;
    USBParameterSet mParameters;
    RecordingHost mHost;
    std::shared_ptr<USB::TUSBAudioInterface> mAudio;
    std::shared_ptr<TessaroLib::TS4Device> mDevice;
    // Declared last and so destroyed first, while the parameters, the host and the device it
    // refers to still exist.
    std::unique_ptr<PlainModel> mModel;
};

// During an import the loading screen is the import's: a rate write that reaches the unit after the
// import hid it must not show it again.
TEST_F(StateControllerBaseTest, SampleRateWriteShowsTheLoadingScreenUnlessAnImportKeepsIt)
{
    const struct {
        bool importRunning;
        std::uint32_t rate;
    } cases[] = {{false, 96000}, {true, 44100}};
    for (const auto& [importRunning, rate] : cases) {
        mHost.posts.clear();
        mHost.importRunning = importRunning;
        sim->ClearRequests();
        // The write takes a normalised value and scales it back, so 96000 has to survive both
        // conversions to arrive at the simulator as 96000.
        const float normalised = Param("Sample Rate").GetNormalisedValue(static_cast<float>(rate));
        // The qualified call goes past any override, so it is the base's write that is tested.
        ASSERT_TRUE(mModel->IDeviceStateController::ApplyParamChange(IdOf("Sample Rate"), normalised, ""));

        const std::int32_t screen = IdOf("BASE_Show_Loading_Screen");
        std::vector<Post> expected;
        // Shown once and hidden once, in this order; during an import the list has to stay empty.
        if (!importRunning)
            expected = {{screen, 1.0f}, {screen, 0.0f}};
        EXPECT_EQ(mHost.posts, expected) << "import " << importRunning;
        bool rateSet = false;
        // The write may lead to other requests too, so one matching request among them is enough.
        for (const auto& request : sim->Requests())
            rateSet = rateSet || (request.operation == "SetSampleRate" && request.argument == rate);
        EXPECT_TRUE(rateSet) << "import " << importRunning;
    }
}

TEST_F(StateControllerBaseTest, BufferSizeIsWrittenFromTheStoredValue)
{
    USBParameter& size = Param("Buffer Size");
    // Stored first, because the write reads the parameter and not its argument; the 0 passed below
    // must have no influence on the 256 that the driver reports.
    mParameters.SetFloatValue(size.mId, size.GetNormalisedValue(256.0f), false);
    ASSERT_TRUE(mModel->IDeviceStateController::ApplyParamChange(size.mId, 0.0f, ""));
    USB::DriverAsioInstanceInfo info;
    sim->GetAsioInstanceInfo(0, info);
    EXPECT_EQ(info.preferredBufferSize, 256u);
}

TEST_F(StateControllerBaseTest, OnlyTheCommonParametersAreWrittenHere)
{
    // Gain has an address on the unit, but writing it is left to a model. IsInit below takes the
    // full path: the plain model does not handle it, and neither does the generic write.
    EXPECT_FALSE(mModel->IDeviceStateController::ApplyParamChange(IdOf("Gain"), 0.5f, ""));
    EXPECT_FALSE(mModel->OnParamChanged(IdOf("IsInit"), 1.0f, ""));
}

TEST_F(StateControllerBaseTest, PreferredAsioDeviceIsSetAndReadBack)
{
    // The first read finds the unit not preferred and posts 0, the one after the write posts 1.
    // The write itself posts nothing, hence exactly two posts.
    mModel->UpdateCurrentAsioDevice();
    ASSERT_TRUE(mModel->IDeviceStateController::ApplyParamChange(IdOf("SetCurrentAsioDevice"), 1.0f, ""));
    mModel->UpdateCurrentAsioDevice();
    const std::int32_t id = IdOf("SetCurrentAsioDevice");
    EXPECT_EQ(mHost.posts, (std::vector<Post>{{id, 0.0f}, {id, 1.0f}}));
}

TEST_F(StateControllerBaseTest, AsioSettingsAndControlsPublishOnlyChanges)
{
    USBParameter& size = Param("Buffer Size");
    mParameters.SetFloatValue(size.mId, size.GetNormalisedValue(128.0f), false);
    mModel->OnAsioSettingChanged(6, 0, 128);
    EXPECT_TRUE(mHost.posts.empty());
    // 128 is still the stored value, so 256 counts as a change and is posted once.
    mModel->OnAsioSettingChanged(6, 0, 256);
    EXPECT_EQ(mHost.posts, (std::vector<Post>{{size.mId, size.GetNormalisedValue(256.0f)}}));

    // The set has an interface 0 but no entity 99 on it, so the lookup finds nothing and the
    // handler returns before it stores a value.
    mModel->OnControlChanged(0, 99, 0x0202, 1, 5);  // no parameter there
    EXPECT_TRUE(mHost.stored.empty());
}

TEST_F(StateControllerBaseTest, AGoneDeviceIsNotWrittenAndDestructionStillCompletes)
{
    EXPECT_EQ(mModel->registrations, 1);
    // The model holds the device only weakly, so dropping the fixture's pointer ends it, although
    // the audio interface itself is still referenced by mAudio.
    mDevice.reset();
    EXPECT_FALSE(mModel->IDeviceStateController::ApplyParamChange(IdOf("Sample Rate"), 1.0f, ""));
    EXPECT_FALSE(mModel->DetachFromDevice());
    // Destruction takes the branch without a device, which logs the line checked below; the
    // scheduler is stopped before that in either case.
    mModel.reset();
    EXPECT_EQ(mLog.LinesWith("TSDevice is already expired").size(), 1u);
}

// The GUI thread stores a name the user types while the parameter worker hands the change before
// it to the state controller, which copies the parameter.
TEST_F(StateControllerBaseTest, ATextStoredOnTheGuiThreadWhileTheWorkerAppliesTheOneBefore)
{
    const std::int32_t id = IdOf("Channel Name");
    const std::string names[] = {"Vocals", "Overheads left"};
    constexpr int kRounds = 200;
    // Neither loop starts until both threads have arrived, which makes them overlap.
    std::latch start(2);
    std::thread worker([&] {
        start.arrive_and_wait();
        // False is the expected answer, since a channel name is not among the parameters the base
        // writes. What matters is the copy of the parameter made on the way there, while the other
        // thread replaces its text.
        for (int round = 0; round < kRounds; ++round)
            EXPECT_FALSE(mModel->OnParamChanged(id, 0.0f, names[round % 2]));
    });
    start.arrive_and_wait();
    for (int round = 0; round < kRounds; ++round) {
        mParameters.SetTextValue(id, names[round % 2], true);
        const std::string copied = mParameters.GetValueAsString(id);
        // The names have 6 and 14 characters and share no beginning, so a text caught half
        // replaced would match neither.
        EXPECT_TRUE(copied == names[0] || copied == names[1]) << copied;
    }
    worker.join();
    // The last round is 199, an odd number, so the second name is the one that remains.
    EXPECT_EQ(mParameters.CopyParam(id).GetValueAsString(), names[1]);
}

}  // namespace
}  // namespace Velmara::Tessaro
