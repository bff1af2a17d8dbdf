/*
 * Keeps copies of a unit's state records current over USB vendor requests. A record is either read
 * whole or patched with the entries of an update reply, and both paths hand the data to the
 * handler registered for that state id, which notifies its bindings. The two kinds of exchange run
 * under one mutex because they share the running update index, which a whole read sets back to 0.
 * An update pass starts at record 0 and follows the replies from record to record. Texts, presets
 * and screenshots go straight to the device without taking that mutex.
 */
#include "tscc/src/StateControllers/MultiState/GenericMultistateController.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/devices/GenericUsbDevice.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

#include <algorithm>
#include <cstring>

namespace Velmara::Tessaro {

namespace {

namespace StateRequest = USB::Protocol::StateRequest;

// Words are little-endian and counted from the start of the reply: bytes 00 FA at word 0 give
// 0xFA00. The caller makes sure that byte 2 * word + 1 exists.
std::uint16_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t word)
{
    return static_cast<std::uint16_t>(bytes[2 * word] | (bytes[2 * word + 1] << 8));
}

// All three flags lead to the same whole read of the record; they differ in that
// FlagReadStateAgain is a normal answer and is not logged as an error.
bool IsReadAgainFlag(std::uint8_t flag)
{
    return flag == StateRequest::FlagReadStateAgain || flag == StateRequest::FlagStateError ||
           flag == StateRequest::FlagStateFault;
}

void LogReply(std::uint8_t stateId, std::size_t words,
              const USB::Protocol::StateRequest::UpdateReplyHeader& header,
              const std::vector<std::uint8_t>& bytes)
{
    LOG_DEBUG("state", "Received GET_UPDATE data. STATE_ID = ", int{stateId}, ", LEN = ", words,
              ", FLAG = ", int{header.flag}, " - ", int{header.reserved}, " - ", int{header.more}, " - ",
              int{header.nextStateId});
    // Word 0 is the header, so the entries start at word 1; an incomplete entry at the end is left
    // out.
    for (std::size_t word = 1; word + StateRequest::UpdateEntryWords <= words;
         word += StateRequest::UpdateEntryWords)
        LOG_DEBUG("state", "  - ParamId = ", WordAt(bytes, word), " SubIdx = ", WordAt(bytes, word + 1),
                  " Value = ", WordAt(bytes, word + 2));
}

}  // namespace

GenericMultistateController::GenericMultistateController(USBParameterSet& parameters,
                                                         IStateControllerHost& host,
                                                         std::weak_ptr<TessaroLib::LegacyDevice> device,
                                                         std::shared_ptr<USB::PollClock> clock)
    : SilentStateController(parameters, host, std::move(device), std::move(clock))
{}

void GenericMultistateController::AddStateHandler(IStateHandler* handler)
{
    // No lock guards this list while the exchanges walk it, which is why registration has to be
    // over before polling starts. The order here is also the order in which RequestAllStates reads
    // the records.
    mHandlers.push_back(handler);
}

std::shared_ptr<TessaroLib::GenericUsbDevice> GenericMultistateController::LockBulkDevice() const
{
    // Null covers both a device that is gone and one of another type. The returned pointer keeps
    // the device object alive for as long as the caller's exchange lasts.
    return std::dynamic_pointer_cast<TessaroLib::GenericUsbDevice>(LockDevice());
}

IStateHandler* GenericMultistateController::FindHandler(std::uint8_t stateId) const
{
    // With two handlers for one state id, the one registered first gets all the data.
    for (IStateHandler* handler : mHandlers)
        if (handler->GetStateId() == stateId)
            return handler;
    return nullptr;
}

void GenericMultistateController::RequestState(std::uint8_t stateId, bool notifyAll)
{
    // The mutex is not recursive: a notify function that called this from inside an exchange would
    // block on its own thread.
    std::lock_guard<std::mutex> lock(mExchangeMutex);
    RequestStateLocked(stateId, notifyAll);
}

void GenericMultistateController::RequestStateLocked(std::uint8_t stateId, bool notifyAll)
{
    const auto device = LockBulkDevice();
    if (!device)
        return;
    IStateHandler* handler = FindHandler(stateId);
    if (!handler) {
        LOG_ERROR("state", "[STATE] StateId doesn't exist");
        return;
    }
    handler->CommitState();
    // The copy serves as the receive buffer, and its size is the length asked for. The handler's
    // record stays untouched until the transfer has succeeded.
    std::vector<std::uint8_t> record = handler->GetState();
    std::uint32_t received = 0;
    if (!device->ReceiveVendorRequest(static_cast<std::uint8_t>(StateRequest::GetState + stateId), 0, 0,
                                      static_cast<std::uint16_t>(record.size()), record.data(), &received))
        return;
    // A short reply hands over just the bytes that arrived, and the count can never run past the
    // buffer.
    handler->StoreState(
        std::span<const std::uint8_t>(record.data(), std::min<std::size_t>(received, record.size())));
    LOG_DEBUG("state", "Received GET_STATE reply. STATE_ID = ", int{stateId});
    handler->NotifyChanges(notifyAll);
    // Reached only after a successful read; a failed one leaves the index where it was.
    mUpdateIndex = 0;
}

std::optional<GenericMultistateController::UpdateReplyHeader> GenericMultistateController::RequestUpdate(
    std::uint8_t stateId)
{
    std::lock_guard<std::mutex> lock(mExchangeMutex);
    return RequestUpdateLocked(stateId);
}

std::optional<GenericMultistateController::UpdateReplyHeader>
GenericMultistateController::RequestUpdateLocked(std::uint8_t stateId)
{
    const auto device = LockBulkDevice();
    if (!device)
        return std::nullopt;
    IStateHandler* handler = FindHandler(stateId);
    if (!handler) {
        LOG_ERROR("state", "[UPDATE] StateId doesn't exist");
        return std::nullopt;
    }
    std::vector<std::uint8_t> reply(StateRequest::UpdateReplyBytes, 0);
    std::uint32_t received = 0;
    if (!device->ReceiveVendorRequest(static_cast<std::uint8_t>(StateRequest::GetUpdate + stateId), 0,
                                      mUpdateIndex, StateRequest::UpdateReplyBytes, reply.data(),
                                      &received)) {
        LOG_ERROR("state", "Didn't receive GET_UPDATE response for state ", int{stateId});
        return std::nullopt;
    }
    // Counts complete words, so an odd last byte is dropped: 4 bytes make 2 words, the header and
    // one spare.
    const std::size_t words = std::min<std::size_t>(received, reply.size()) / 2;
    if (words == 0) {
        LOG_ERROR("state", "GET_UPDATE response has size 0 for state ", int{stateId});
        return std::nullopt;
    }
    const UpdateReplyHeader header = UpdateReplyHeader::Decode(WordAt(reply, 0));
    // The reply of an idle unit, with nothing more to ask for and no room for an entry. It stays
    // out of the log, which every pass would otherwise fill.
    const bool bareHeader = header.more == 0 && (words == 2 || words == 3);
    if (!bareHeader)
        LogReply(stateId, words, header, reply);
    // No entry is applied and the index does not advance, so the next request repeats the same
    // index. The header still goes back to the caller, which follows it if it says more.
    if (header.flag == StateRequest::FlagUnknownState) {
        LOG_ERROR("state", "RECEIVED UPDATE ERROR : State Id doesn't exist. STATE_ID = ", int{stateId});
        return header;
    }
    if (IsReadAgainFlag(header.flag)) {
        if (header.flag != StateRequest::FlagReadStateAgain)
            LOG_ERROR("state",
                      "RECEIVED UPDATE ERROR : Device asks for a GET_STATE. STATE_ID = ", int{stateId});
        // The exchange lock is already held, so this has to be the Locked variant. The entries of
        // this reply are skipped because the whole read replaces them, and the index is not
        // advanced after its restart.
        RequestStateLocked(stateId, false);
        return header;
    }
    for (std::size_t word = 1; word + StateRequest::UpdateEntryWords <= words;
         word += StateRequest::UpdateEntryWords)
        handler->ApplyUpdate({WordAt(reply, word), WordAt(reply, word + 1), WordAt(reply, word + 2)});
    // The cast makes the index wrap from 65535 to 0. It counts the replies applied across all
    // records, not per record.
    mUpdateIndex = static_cast<std::uint16_t>(mUpdateIndex + 1);
    return header;
}

void GenericMultistateController::RunUpdateCycle()
{
    // A second caller leaves at once instead of queueing behind the running pass. Each later way
    // out has to clear the flag, or no pass would run again.
    if (mUpdating.exchange(true)) {
        LOG_ERROR("state", "STATE IS ALREADY UPDATING");
        return;
    }
    if (Host().IsPresetImportRunning() || mHandlers.empty()) {
        mUpdating = false;
        return;
    }
    {
        // Held for the whole chain, so a whole read from another thread cannot restart the index
        // between two of its requests.
        std::lock_guard<std::mutex> lock(mExchangeMutex);
        std::optional<UpdateReplyHeader> header = RequestUpdateLocked(0);
        // The request for record 0 counts too, so the loop adds at most 15 to reach the bound of
        // 16.
        int requests = 1;
        for (; header && header->more == 1 && requests < kMaxUpdateRequestsPerCycle; ++requests)
            header = RequestUpdateLocked(header->nextStateId);
        // A chain that ended on a failed request has no header and does not count as cut. Two cut
        // passes in a row log one warning; a pass that ends normally in between makes the next cut
        // log again.
        const bool cut = header && header->more == 1;
        if (cut && !mChainCut)
            LOG_WARNING(
                "state", "GET_UPDATE chain stopped after ", requests,
                " requests: the device still asks for more. NEXT STATE_ID = ", int{header->nextStateId});
        mChainCut = cut;
    }
    mUpdating = false;
    OnStatesNotified();
}

void GenericMultistateController::RequestAllStates()
{
    {
        // One lock for all the records keeps update requests out until the last one is read. A
        // record that fails to read does not stop the others.
        std::lock_guard<std::mutex> lock(mExchangeMutex);
        for (IStateHandler* handler : mHandlers)
            RequestStateLocked(handler->GetStateId(), true);
    }
    // The lock is released by now, so an override may start an exchange of its own.
    OnStatesNotified();
}

bool GenericMultistateController::HandleParamChange(std::int32_t id, float, const std::string&)
{
    bool handled = false;
    for (IStateHandler* handler : mHandlers)
        handled = handler->HandleParam(id) || handled;
    return handled;
}

bool GenericMultistateController::WriteStateText(std::uint16_t paramIndex, std::string& text,
                                                 std::uint8_t stateId)
{
    // Added before any check, so the caller's text has grown by the NUL even when false is
    // returned. An empty text is still sent, as a single zero byte.
    text.push_back('\0');
    const auto device = LockBulkDevice();
    // The length travels as 16 bits and includes the NUL, which leaves 65534 characters at most.
    if (!device || text.size() > 0xFFFF)
        return false;
    return device->SendVendorRequest(static_cast<std::uint8_t>(StateRequest::SetText + stateId), paramIndex,
                                     0, static_cast<std::uint16_t>(text.size()),
                                     reinterpret_cast<std::uint8_t*>(text.data()), nullptr);
}

// Reading the bytes from memory makes the result independent of the host's byte order: FF 11 22 33
// gives 0xFF112233, though a little-endian host sees the input as 0x332211FF.
std::uint32_t ArgbOfScreenPixel(std::uint32_t pixel)
{
    std::uint8_t bytes[4];
    std::memcpy(bytes, &pixel, sizeof(bytes));
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

bool GenericMultistateController::TakeScreenshot(StateScreenshot& shot)
{
    const auto device = LockBulkDevice();
    if (!device)
        return false;
    std::uint8_t header[StateRequest::ScreenshotInfoBytes] = {};
    std::uint32_t received = 0;
    if (!device->ReceiveVendorRequest(USB::Protocol::VendorRequest::Screenshot, StateRequest::ScreenshotInfo,
                                      0, sizeof(header), header, &received)) {
        LOG_ERROR("state", "Didn't receive SCREENSHOT_INFOS data.");
        return false;
    }
    const auto width = static_cast<std::uint16_t>(header[0] | header[1] << 8);
    const auto height = static_cast<std::uint16_t>(header[2] | header[3] << 8);
    LOG_DEBUG("state", "Received SCREENSHOT_INFOS data. WIDTH = ", width, ", HEIGHT = ", height,
              ", FORMAT = ", int{header[4]});
    std::vector<std::uint32_t> pixels;
    // Width and height go in one value, width in the upper half: 320 x 240 is 0x014000F0. The
    // caller's shot is filled only after this read succeeded, so a failure leaves it as it was.
    if (!device->ReadScreenshot(std::uint32_t{width} << 16 | height, header[4], pixels)) {
        LOG_ERROR("state", "Cannot get screenshot : missing page or unknown screenshot format");
        return false;
    }
    LOG_DEBUG("state", "Received screenshot.");
    shot.width = width;
    shot.height = height;
    // Starts as opaque black, so pixels the unit did not deliver stay black; surplus ones are
    // ignored.
    shot.argb.assign(std::size_t{width} * height, 0xFF000000u);
    for (std::size_t i = 0; i < shot.argb.size() && i < pixels.size(); ++i)
        shot.argb[i] = ArgbOfScreenPixel(pixels[i]);
    return true;
}

bool GenericMultistateController::StorePreset(int slot)
{
    return SendPresetRequest(StateRequest::PresetStore, slot);
}

bool GenericMultistateController::RecallPreset(int slot)
{
    return SendPresetRequest(StateRequest::PresetRecall, slot);
}

bool GenericMultistateController::SendPresetRequest(std::uint16_t operation, int slot)
{
    const auto device = LockBulkDevice();
    // The slot is sent as a 16-bit index; without the range check slot 65539 would be cast to slot
    // 3.
    if (!device || slot < 0 || slot > 0xFFFF)
        return false;
    std::uint8_t zero = 0;
    return device->SendVendorRequest(StateRequest::Preset, operation, static_cast<std::uint16_t>(slot), 1,
                                     &zero, nullptr);
}

}  // namespace Velmara::Tessaro
