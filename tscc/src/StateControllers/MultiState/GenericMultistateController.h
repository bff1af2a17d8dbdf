#pragma once

#include "tscc/src/StateControllers/MultiState/IStateHandler.h"
#include "tscc/src/StateControllers/SilentStateController.h"
#include "velmarausblib/src/protocol/StateProtocol.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::TessaroLib {
class GenericUsbDevice;
}

namespace Velmara::Tessaro {

// A picture of the unit's screen: width x height pixels, row after row, each 0xAARRGGBB.
struct StateScreenshot {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::vector<std::uint32_t> argb;
};

// A pixel of the device's screen reader (bytes 255, red, green, blue in memory order) as 0xAARRGGBB.
std::uint32_t ArgbOfScreenPixel(std::uint32_t pixel);

// The state controller of a device that keeps its state in whole records (the rack model): it
// reads a record whole (GET_STATE), asks at a short period for the changes since (GET_UPDATE) and
// hands every change to the record's state handler. The model controller owns the handlers,
// registers them in state-id order, supplies RefreshAll and the polling tasks, and writes single
// fields with the device's SetParam (SET_PARAM 0x10 + state id) and WriteStateText.
// The handlers' notify functions run on the thread of the exchange (the polling thread, or the
// caller of RefreshAll) while the exchange holds its lock: they post to the GUI thread and never
// wait for a thread that may start an exchange.
class GenericMultistateController : public SilentStateController {
public:
    using UpdateReplyHeader = USB::Protocol::StateRequest::UpdateReplyHeader;

    GenericMultistateController(
        USBParameterSet& parameters, IStateControllerHost& host,
        std::weak_ptr<TessaroLib::LegacyDevice> device,
        std::shared_ptr<USB::PollClock> clock = std::make_shared<USB::SteadyPollClock>());

    // Offers the change to every handler; true when one took it.
    bool HandleParamChange(std::int32_t id, float value, const std::string& text) override;

    // Before polling starts; the handler outlives the controller's polling.
    void AddStateHandler(IStateHandler* handler);
    // The device object while it is there and speaks vendor requests.
    std::shared_ptr<TessaroLib::GenericUsbDevice> LockBulkDevice() const;

    // Reads the record whole; on success the handler notifies its bindings (all of them, or those
    // whose fields changed) and the update index restarts at 0.
    void RequestState(std::uint8_t stateId, bool notifyAll);
    // One GET_UPDATE of the record; the reply's header, or nothing when no reply came.
    std::optional<UpdateReplyHeader> RequestUpdate(std::uint8_t stateId);
    // GET_UPDATE requests of one pass at most: a unit that keeps saying more is asked again by the
    // next pass.
    static constexpr int kMaxUpdateRequestsPerCycle = 16;

    // One pass of updates: the volatiles first, then while a reply says more, the record it names.
    // A request that yields no header ends the pass, and so does the bound of requests; that is
    // logged when a pass hits it after one that did not.
    void RunUpdateCycle();

    // SET_TEXT of a text field: the text with a NUL appended (the caller's text keeps it).
    bool WriteStateText(std::uint16_t paramIndex, std::string& text, std::uint8_t stateId);
    // Stores the unit's current state in its preset slot.
    bool StorePreset(int slot);
    // Reads the unit's screen; false (logged) when the unit does not describe it or a page is missing.
    bool TakeScreenshot(StateScreenshot& shot);
    // Makes the preset slot the unit's current state (slot 0: the factory preset).
    bool RecallPreset(int slot);

    std::uint16_t UpdateIndex() const { return mUpdateIndex; }

protected:
    // Every record read whole in registration order, every binding notified: the body of a model's
    // RefreshAll.
    void RequestAllStates();
    // After an update cycle or RequestAllStates, outside the exchange: for the work a model does once
    // for all the changes the notifies saw.
    virtual void OnStatesNotified() {}

private:
    IStateHandler* FindHandler(std::uint8_t stateId) const;
    bool SendPresetRequest(std::uint16_t operation, int slot);
    // With mExchangeMutex held.
    void RequestStateLocked(std::uint8_t stateId, bool notifyAll);
    std::optional<UpdateReplyHeader> RequestUpdateLocked(std::uint8_t stateId);

    std::vector<IStateHandler*> mHandlers;  // not owned
    std::mutex mExchangeMutex;              // one state exchange at a time; mUpdateIndex
    std::atomic<std::uint16_t> mUpdateIndex{0};
    bool mChainCut = false;  // the last pass hit the bound; with mExchangeMutex
    std::atomic<bool> mUpdating{false};
};

}  // namespace Velmara::Tessaro
