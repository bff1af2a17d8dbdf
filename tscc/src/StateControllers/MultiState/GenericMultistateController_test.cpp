/*
 * Runs the multi-state controller against a simulated rack unit and checks both the vendor
 * requests that reach the unit and the bindings that get notified. The fixture joins a simulator,
 * a device object and a small controller through one stepped clock, so polling moves only when a
 * test steps it and request times are exact. Some tests let the polling task run the update
 * passes, others call RunUpdateCycle directly. The usual course is to read all records, discard
 * the requests and notifications so far, change something on the unit, run a pass and compare what
 * was recorded.
 */
#include "tscc/src/StateControllers/MultiState/GenericMultistateController.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "simulator/models/Rack16Layout.h"
#include "simulator/models/Rack16Panel.h"
#include "simulator/testing/DeviceTestSupport.h"
#include "tscc/src/StateControllers/TsRack16/Ts16StateHandlers.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"
#include "tscc/src/StateControllers/testing/PollingSimClock.h"
#include "velmarausblib/src/devices/TSZeta8Device.h"
#include "velmarausblib/src/testing/SteppedPollClock.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using namespace std::chrono_literals;
using namespace Ts16Fw;
namespace StateRequest = USB::Protocol::StateRequest;
namespace Rack = Simulator::Rack16;
constexpr const char* Serial = "R1";

// A multi-state controller over the rack's four records with a few bindings, which record the
// parameters they were notified for; its update cycle runs every 25 ms.
class RackProtocolController : public GenericMultistateController {
public:
    RackProtocolController(USBParameterSet& parameters, IStateControllerHost& host,
                           std::weak_ptr<TessaroLib::LegacyDevice> device,
                           std::shared_ptr<USB::PollClock> clock)
        : GenericMultistateController(parameters, host, std::move(device), std::move(clock))
    {
        // The first argument after the parameter is the field and the next its sub-index, so
        // channel 5 and channel 17 watch one element each of their arrays. The order of the binds
        // within a record is the order in which a full refresh notifies them.
        handlers.state.Bind(GetParam("MainMixLevelChannel_5"), iMAINMIXLEVELCHANNEL, 5, Notify(), nullptr);
        handlers.state.Bind(GetParam("MainMixMuteChannel_17"), iMAINMIXMUTECHANNEL, 17, Notify(), nullptr);
        handlers.names.Bind(GetParam("AnalogInName1"), iANALOGINNAME1, 0, Notify(), nullptr);
        handlers.globals.Bind(GetParam("DeviceName"), iDEVICENAME, 0, Notify(), nullptr);
        // The handlers have to be registered before AttachToDevice and before any polling, since
        // the exchanges walk the handler list without a lock of its own.
        handlers.RegisterWith(*this);
        AttachToDevice();
    }
    // Polling has to end here, not in the base class: the polling task uses the handlers and the
    // notified list, which are destroyed before the base destructor runs.
    ~RackProtocolController() override { StopPolling(); }

    void RefreshAll() override { RequestAllStates(); }
    void RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>&) override
    {
        // The pass runs as a polling task, so the notifies arrive on the polling thread while the
        // test reads the results on its own.
        AddPollingTask([this] { RunUpdateCycle(); }, 25);
    }

    std::vector<std::string> TakeNotified()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Empties the list, so each call returns what was notified since the call before.
        return std::exchange(mNotified, {});
    }

    TsRack16::Ts16StateHandlers handlers;

private:
    template <typename Binding>
    std::function<void(Binding*)> NotifyOf()
    {
        // One generic body serves every binding type, as it needs nothing but the binding's
        // default parameter. Its own mutex is held just for the append, so a test reading the list
        // never waits for an exchange.
        return [this](Binding* binding) {
            std::lock_guard<std::mutex> lock(mMutex);
            mNotified.push_back(binding->GetNamedParam("default")->mName);
        };
    }
    // A notify function for any of the four binding types.
    struct AnyNotify {
        // Bind expects a std::function for its own binding type. The conversion operator below
        // deduces that type from the parameter it is passed to, so the one expression Notify()
        // fits all the handlers.
        RackProtocolController* owner;
        template <typename Binding>
        operator std::function<void(Binding*)>() const
        {
            return owner->NotifyOf<Binding>();
        }
    };
    AnyNotify Notify() { return {this}; }

    std::mutex mMutex;
    std::vector<std::string> mNotified;
};

struct VendorRequest {
    std::uint8_t request;
    std::uint16_t wIndex;
    std::size_t bytes;
    std::int64_t timeMs;
    // Compares the time as well, so an expected request also fixes the simulated millisecond at
    // which it was sent.
    bool operator==(const VendorRequest&) const = default;
};

std::ostream& operator<<(std::ostream& out, const VendorRequest& r)
{
    // Lets a failed comparison print readable requests. The switch back to decimal matters because
    // the hex setting would otherwise stay on the stream for the numbers after it.
    return out << "{0x" << std::hex << int{r.request} << std::dec << " wIndex " << r.wIndex << ", " << r.bytes
               << " bytes, at " << r.timeMs << " ms}";
}

class GenericMultistateControllerTest : public TessaroLib::Testing::SimulatedUnits {
protected:
    void SetUp() override
    {
        // The simulator takes its time from the same clock that drives polling, which is what
        // makes the recorded request times line up with the steps.
        sim = std::make_shared<Simulator::Simulator>(std::make_shared<Testing::PollingSimClock>(clock));
        ASSERT_TRUE(parameters.LoadBaseParametersFrom(folder.WriteFile("param_base.xml", "<rootnode/>")));
        // The controller's constructor looks its parameters up by name, so the four bound names
        // have to be declared here before it is created. The data sizes are in bytes: the 14 of
        // DeviceName are the seven words an update of that field delivers.
        ASSERT_TRUE(parameters.LoadDeviceParameters(folder.WriteFile("rack/param.xml", R"(<rootnode>
            <usb vendor-id="0x7E55" product-id="0xE520" sku="R" velmara-product-id="20"/>
            <internal>
              <param name="IsInit" paramid="next" valtype="bitfield"/>
              <param name="SetCurrentAsioDevice" paramid="next" valtype="bitfield"/>
              <param name="MainMixLevelChannel_5" paramid="next" valtype="level"/>
              <param name="MainMixMuteChannel_17" paramid="next" valtype="bitfield"/>
              <param name="AnalogInName1" paramid="next" valtype="string" datasize="12"/>
              <param name="DeviceName" paramid="next" valtype="string" datasize="14"/>
            </internal></rootnode>)")));
        AddUnit("TSRack16", Serial);
        // Any GenericUsbDevice sends the protocol's vendor requests to the interface it is given, here
        // the rack's communication device; the rack's own device object finds it through a device manager.
        comm = OpenInterface(1);
        device = std::make_shared<TessaroLib::TSZeta8Device>(comm);
        // The controller gets the device as a weak pointer, so the fixture's member is what keeps
        // the device alive.
        controller = std::make_unique<RackProtocolController>(parameters, host, device, clock);
    }
    // Ends polling while the clock, the device, the host and the parameters it uses still exist.
    void TearDown() override { controller.reset(); }

    // The state requests the unit received since the last call (the driver's own requests left out).
    std::vector<VendorRequest> Requests()
    {
        // Each call also clears the simulator's record, so tests call it without using the result
        // just to drop the requests made so far.
        std::vector<VendorRequest> found;
        for (const Simulator::SimRequest& request : sim->Requests())
            if (request.kind == USB::DriverRequestKind::Vendor)
                found.push_back({request.request, request.wIndex, request.data.size(), request.timeMs});
        sim->ClearRequests();
        return found;
    }
    // Reduces requests to their codes, for tests that care about the order of the requests and not
    // their size or time. A code is the base of the request plus the state id: 0x80 + 2 reads
    // record 2 whole, 0x88 + 2 asks for its updates.
    std::vector<std::uint8_t> Codes(const std::vector<VendorRequest>& requests)
    {
        std::vector<std::uint8_t> codes;
        for (const VendorRequest& request : requests)
            codes.push_back(request.request);
        return codes;
    }
    // RefreshAll, then polling started; returns once the first update pass ran.
    void StartPolling()
    {
        // The full read comes before polling starts, so the first pass finds records that are
        // already filled and an index of 0. That pass raises it to 1, and a test begins with empty
        // lists of requests and notifications.
        controller->RefreshAll();
        controller->TakeNotified();
        controller->OnInitialised();
        ASSERT_TRUE(clock->StepCycle());
        Requests();
    }
    void Step(int periods = 1)
    {
        // One step is one polling period of 25 ms and so one update pass.
        for (int i = 0; i < periods; ++i)
            ASSERT_TRUE(clock->StepCycle());
    }

    // Captures from warning upwards, so the debug lines of the exchanges do not show up in the
    // searches for errors.
    Velmara::Testing::LogCapture log = Velmara::Testing::LogCapture({"state"}, "warning");
    Velmara::Testing::TempFolder folder;
    std::shared_ptr<USB::Testing::SteppedPollClock> clock =
        std::make_shared<USB::Testing::SteppedPollClock>();
    // Declared before the host and the controller, which hold references to it, so that it
    // outlives both.
    USBParameterSet parameters;
    Testing::StoringHost host{parameters};
    std::shared_ptr<USB::TUSBAudioInterface> comm;  // the device object holds it weakly
    std::shared_ptr<TessaroLib::GenericUsbDevice> device;
    std::unique_ptr<RackProtocolController> controller;
};

TEST_F(GenericMultistateControllerTest, RefreshAllReadsEveryRecordWholeAndNotifiesEveryBinding)
{
    controller->RefreshAll();
    // One read per record in the order of the state ids, each for the record's full size. The time
    // is 0 because the clock has not been stepped yet.
    EXPECT_EQ(Requests(), (std::vector<VendorRequest>{
                              {0x80, 0, 136, 0}, {0x81, 0, 1672, 0}, {0x82, 0, 912, 0}, {0x83, 0, 312, 0}}));
    EXPECT_EQ(controller->TakeNotified(),
              (std::vector<std::string>{"MainMixLevelChannel_5", "MainMixMuteChannel_17", "AnalogInName1",
                                        "DeviceName"}));
    // Starts at a value the unit does not have, so the 0 below can only come from the record.
    std::uint16_t level = 1;
    ASSERT_TRUE(
        controller->handlers.state.GetParamValue(parameters.GetParam("MainMixLevelChannel_5").mId, level));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(controller->handlers.globals.ReadText(controller->handlers.globals.Bindings()[0]), "TSRack16");
}

TEST_F(GenericMultistateControllerTest, UpdatesEvery25MillisecondsWithARunningIndex)
{
    controller->RefreshAll();
    controller->TakeNotified();
    // Drops the four whole reads, which leaves the three update requests to be counted.
    Requests();
    controller->OnInitialised();
    Step(3);
    const std::vector<VendorRequest> requests = Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The expected times are 0, 25 and 50 ms after the first request, with indexes 0, 1 and 2. The
    // index the controller holds afterwards is the one for the next request, 3.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].request, 0x88);
        EXPECT_EQ(requests[i].wIndex, i);
        EXPECT_EQ(requests[i].bytes, 4u);  // nothing changed: the header and a spare word
        EXPECT_EQ(requests[i].timeMs, requests[0].timeMs + 25 * static_cast<std::int64_t>(i));
    }
    EXPECT_TRUE(controller->TakeNotified().empty());
    EXPECT_EQ(controller->UpdateIndex(), 3);
}

TEST_F(GenericMultistateControllerTest, AWriteIsConfirmedByItsEcho)
{
    StartPolling();
    // Read as a signed number 0xFA00 is -1536, which is -6 in steps of 1/256 dB.
    std::uint16_t level = 0xFA00;  // -6 dB
    // Writes through the device and not through a handler, so the controller's record still has
    // the old level until an update reply brings the new one.
    ASSERT_TRUE(device->SetParam(iMAINMIXLEVELCHANNEL, 5, &level, 1));
    std::uint16_t mute = 1;
    ASSERT_TRUE(device->SetParam(iMAINMIXMUTECHANNEL, 17, &mute, 1));
    // Drops the two writes themselves, so that only the requests of the next pass are compared.
    Requests();
    Step();
    // The main record's echo, then the globals (the preset is marked as changed) in the same pass.
    EXPECT_EQ(Codes(Requests()), (std::vector<std::uint8_t>{0x88, 0x89, 0x8B}));
    // The globals were updated in this pass too, but the one field bound there is the device name,
    // so they add no notification.
    EXPECT_EQ(controller->TakeNotified(),
              (std::vector<std::string>{"MainMixLevelChannel_5", "MainMixMuteChannel_17"}));
    std::uint16_t value = 0;
    ASSERT_TRUE(
        controller->handlers.state.GetParamValue(parameters.GetParam("MainMixLevelChannel_5").mId, value));
    EXPECT_EQ(value, 0xFA00);
    ASSERT_TRUE(
        controller->handlers.state.GetParamValue(parameters.GetParam("MainMixMuteChannel_17").mId, value));
    EXPECT_EQ(value, 1);
}

TEST_F(GenericMultistateControllerTest, MoreAsksTheNamedRecordInTheSamePass)
{
    StartPolling();
    // Changes the name on the unit's side, as someone at its panel would; the controller can learn
    // of it only by asking.
    ASSERT_TRUE(Rack::SetPanelText(*sim, Serial, Rack::GlobalsState, iDEVICENAME, "Stage Rack"));
    Step();
    const std::vector<VendorRequest> requests = Requests();
    EXPECT_EQ(Codes(requests), (std::vector<std::uint8_t>{0x88, 0x8B}));
    ASSERT_EQ(requests.size(), 2u);
    // Equal times show that the second request belongs to the same pass and did not wait for the
    // next period. The index goes up by one although the record is another, since all records
    // share it.
    EXPECT_EQ(requests[1].timeMs, requests[0].timeMs);
    EXPECT_EQ(requests[1].wIndex, requests[0].wIndex + 1);
    // The name's field changes word by word: each of its seven words is stored and notified, so the
    // last notify reads the whole name.
    EXPECT_EQ(controller->TakeNotified(), std::vector<std::string>(7, "DeviceName"));
    EXPECT_EQ(controller->handlers.globals.ReadText(controller->handlers.globals.Bindings()[0]),
              "Stage Rack");
}

TEST_F(GenericMultistateControllerTest, AUnitThatAlwaysAsksForMoreIsAskedABoundedNumberOfTimesAPass)
{
    constexpr auto bound = static_cast<std::size_t>(GenericMultistateController::kMaxUpdateRequestsPerCycle);
    // Contains the bound as text, so a change of kMaxUpdateRequestsPerCycle has to be followed
    // here.
    const char* const cut = "GET_UPDATE chain stopped after 16 requests: the device still asks for more.";
    controller->RefreshAll();
    controller->TakeNotified();
    ASSERT_TRUE(Rack::AnswerMoreAlways(*sim, Serial, true));
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::MainState, iMAINMIXLEVELCHANNEL, 5, 0xFA00));
    Requests();
    // Called on the test's own thread; polling was never started, so no other pass can add
    // requests.
    controller->RunUpdateCycle();
    EXPECT_EQ(Requests().size(), bound);
    // The level is delivered once, although the unit is asked 16 times: the extra replies carry no
    // further change of a bound field.
    EXPECT_EQ(controller->TakeNotified(), std::vector<std::string>{"MainMixLevelChannel_5"});
    EXPECT_EQ(log.LinesWith(cut).size(), 1u);

    // The next pass asks again, record after record; the unit's fault is logged once while it lasts.
    controller->RunUpdateCycle();
    std::vector<std::uint8_t> expected;
    // The simulated unit names the four records in turn, so 16 requests are four rounds of 0x88,
    // 0x89, 0x8A and 0x8B.
    for (std::size_t i = 0; i < bound; ++i)
        expected.push_back(static_cast<std::uint8_t>(StateRequest::GetUpdate + i % 4));
    EXPECT_EQ(Codes(Requests()), expected);
    EXPECT_EQ(log.LinesWith(cut).size(), 1u);
    // A pass that ends by itself clears the memory of the cut. Only because of it does the next
    // endless chain log a second warning.
    ASSERT_TRUE(Rack::AnswerMoreAlways(*sim, Serial, false));
    controller->RunUpdateCycle();
    EXPECT_EQ(Codes(Requests()), std::vector<std::uint8_t>{0x88});
    ASSERT_TRUE(Rack::AnswerMoreAlways(*sim, Serial, true));
    controller->RunUpdateCycle();
    EXPECT_EQ(Requests().size(), bound);
    EXPECT_EQ(log.LinesWith(cut).size(), 2u);
}

TEST_F(GenericMultistateControllerTest, FlagSeventeenReadsTheRecordAgainAndRestartsTheIndex)
{
    StartPolling();
    // Brings the index to 3, so that its restart at 0 can be told apart from an index that never
    // moved.
    Step(2);
    ASSERT_TRUE(Rack::LoseUpdates(*sim, Serial, Rack::NamesState));
    ASSERT_TRUE(Rack::SetPanelText(*sim, Serial, Rack::NamesState, iANALOGINNAME1, "Kick"));
    Requests();
    Step();
    const std::vector<VendorRequest> pass = Requests();
    // The volatiles name record 2, its update request is answered with the flag, and the whole
    // read 0x82 follows at once in the same pass.
    ASSERT_EQ(Codes(pass), (std::vector<std::uint8_t>{0x88, 0x8A, 0x82}));
    EXPECT_EQ(pass[2].bytes, 912u);
    // Only what changed is notified, and the silent flag logs no error.
    EXPECT_EQ(controller->TakeNotified(), std::vector<std::string>{"AnalogInName1"});
    EXPECT_EQ(controller->handlers.names.ReadText(controller->handlers.names.Bindings()[0]), "Kick");
    EXPECT_TRUE(log.LinesWith("ERROR").empty());
    Step();
    const std::vector<VendorRequest> next = Requests();
    ASSERT_EQ(Codes(next), std::vector<std::uint8_t>{0x88});
    // Without the restart this request would carry on from the old count.
    EXPECT_EQ(next[0].wIndex, 0);
}

TEST_F(GenericMultistateControllerTest, AFailingRequestEndsTheCycle)
{
    controller->RefreshAll();
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::GlobalsState, iCURRENTPRESET, 0, 4));
    // The failure is limited to the update request of the globals, 0x88 + 3 = 0x8B, and its count
    // of 100 outlasts both passes. The volatiles still answer and name record 3, so the chain
    // breaks at its second request.
    sim->FailNextRequests(100, USB::DriverCode::Timeout, StateRequest::GetUpdate + Rack::GlobalsState);
    Requests();
    controller->RunUpdateCycle();
    EXPECT_EQ(Codes(Requests()), (std::vector<std::uint8_t>{0x88, 0x8B}));
    EXPECT_EQ(log.LinesWith("Didn't receive GET_UPDATE response for state 3").size(), 1u);
    // The next pass starts again from the volatiles.
    controller->RunUpdateCycle();
    // The globals are asked for again because the unit still has the unread preset change to
    // report.
    EXPECT_EQ(Codes(Requests()), (std::vector<std::uint8_t>{0x88, 0x8B}));
}

TEST_F(GenericMultistateControllerTest, ErrorFlagsAreLoggedAndOnlyTheReadAgainFlagsReadTheRecord)
{
    struct Case {
        std::uint8_t flag;
        std::vector<std::uint8_t> pass;  // the requests of the pass
        std::uint16_t nextIndex;         // the wIndex of the next pass
        const char* error;
    };
    // An unknown state leaves the index at 3, as that reply is not counted. The two other flags
    // cause a whole read of record 0, 0x80, after which the index is 0.
    const Case cases[] = {
        {StateRequest::FlagUnknownState,
         {0x88},
         3,
         "RECEIVED UPDATE ERROR : State Id doesn't exist. STATE_ID = 0"},
        {StateRequest::FlagStateError,
         {0x88, 0x80},
         0,
         "RECEIVED UPDATE ERROR : Device asks for a GET_STATE. STATE_ID = 0"},
        {StateRequest::FlagStateFault,
         {0x88, 0x80},
         0,
         "RECEIVED UPDATE ERROR : Device asks for a GET_STATE. STATE_ID = 0"},
    };
    for (const Case& c : cases) {
        // Each case begins with a full read, which puts the index back to 0 whatever the case
        // before left; the three passes then raise it to 3.
        controller->RefreshAll();
        controller->RunUpdateCycle();
        controller->RunUpdateCycle();
        controller->RunUpdateCycle();  // the index is 3 now
        ASSERT_TRUE(Rack::AnswerNextUpdateWith(*sim, Serial, Rack::VolatilesState, c.flag));
        Requests();
        // The last two cases share one message and the log keeps its lines between cases, so the
        // test compares the increase and not the total.
        const std::size_t errors = log.LinesWith(c.error).size();
        controller->RunUpdateCycle();
        EXPECT_EQ(Codes(Requests()), c.pass) << int{c.flag};
        EXPECT_EQ(log.LinesWith(c.error).size(), errors + 1) << int{c.flag};
        // The index is not part of the flagged reply; it shows in the first request of the pass
        // after it.
        controller->RunUpdateCycle();
        EXPECT_EQ(Requests().at(0).wIndex, c.nextIndex) << int{c.flag};
    }
}

TEST_F(GenericMultistateControllerTest, APresetImportPausesTheUpdates)
{
    host.importRunning = true;
    // The pass gives up before its first request. It also has to release its busy flag on that way
    // out, which the second call confirms by sending a request again.
    controller->RunUpdateCycle();
    EXPECT_TRUE(Requests().empty());
    host.importRunning = false;
    controller->RunUpdateCycle();
    EXPECT_EQ(Codes(Requests()), std::vector<std::uint8_t>{0x88});
}

TEST_F(GenericMultistateControllerTest, TextsAndPresetsAreWrittenWhole)
{
    std::string empty;
    // An empty text still sends its NUL: the request carries one zero byte, not an empty payload.
    ASSERT_TRUE(controller->WriteStateText(iANALOGINNAME1, empty, Rack::NamesState));
    std::string kick = "Kick";
    ASSERT_TRUE(controller->WriteStateText(iANALOGINNAME1, kick, Rack::NamesState));
    // The explicit length of 5 takes in the literal's closing NUL; a plain comparison with "Kick"
    // would fail.
    EXPECT_EQ(kick, std::string("Kick", 5));  // the caller's text keeps the NUL
    ASSERT_TRUE(controller->StorePreset(3));
    // Reads the simulator's own list, because the reduced VendorRequest keeps neither wValue nor
    // the data.
    const std::vector<Simulator::SimRequest> requests = sim->Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The request code is the SET_TEXT base plus the state id of the names, 0x18 + 2, and wValue
    // carries the field.
    EXPECT_EQ(requests[0].request, 0x1A);
    EXPECT_EQ(requests[0].wValue, iANALOGINNAME1);
    EXPECT_EQ(requests[0].data, std::vector<std::uint8_t>{0});
    EXPECT_EQ(requests[1].data, (std::vector<std::uint8_t>{'K', 'i', 'c', 'k', 0}));
    // A preset request has the operation in wValue and the slot in wIndex, with a single zero byte
    // as its data.
    EXPECT_EQ(requests[2].request, 0x48);
    EXPECT_EQ(requests[2].wValue, 1);
    EXPECT_EQ(requests[2].wIndex, 3);
    EXPECT_EQ(requests[2].data, std::vector<std::uint8_t>{0});
    EXPECT_EQ(Rack::GetText(*sim, Serial, Rack::NamesState, iANALOGINNAME1), "Kick");
}

TEST_F(GenericMultistateControllerTest, WithoutADeviceNothingIsSent)
{
    // Drops the last owner of the device object, so the controller's weak pointer can no longer be
    // locked. Both calls below then return without a request and without failing.
    device.reset();
    controller->RunUpdateCycle();
    controller->RefreshAll();
    EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace Velmara::Tessaro
