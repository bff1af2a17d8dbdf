/*
 * Finds the communication device that belongs to a rack and sends the rack's own requests. The
 * constructor starts a thread that goes through the manager's devices again and again until one
 * matches by product id and serial; the thread then stores that interface and declares the rack
 * ready. Starting and stopping share one mutex, which the search itself does not take, so a stop
 * can hold it while joining the thread. State parameter names are turned into indices by one
 * lookup common to all racks.
 */
#include "velmarausblib/src/devices/TSSSDevice.h"

#include "velmarausblib/src/IDeviceManager.h"
#include "velmarausblib/src/protocol/UsbRequests.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

namespace Velmara::TessaroLib {

namespace {

// State types run from 0 to 4; 5 is the first one refused.
constexpr std::uint8_t StateTypeCount = 5;
using USB::Protocol::RequestType::RecipientDevice;
namespace VendorRequest = USB::Protocol::VendorRequest;
constexpr std::uint16_t ButtonParam = 3;
constexpr std::uint16_t SerialTextField = 5;
constexpr unsigned int kTsssVendorTimeoutMs = 1000;

struct Lookup {
    std::mutex mutex;
    TSSSDevice::StateParamLookup lookup;
};

// Created on first use, so a lookup can be installed even while other files' globals are still
// being initialised.
Lookup& StateParamNames()
{
    static Lookup names;
    return names;
}

}  // namespace

void TSSSDevice::SetStateParamLookup(StateParamLookup lookup)
{
    Lookup& names = StateParamNames();
    std::lock_guard<std::mutex> lock(names.mutex);
    names.lookup = std::move(lookup);
}

TSSSDevice::TSSSDevice(const std::shared_ptr<USB::AudioInterface>& audioInterface,
                       USB::IDeviceManager* manager, std::shared_ptr<USB::PollClock> clock)
    : GenericUsbDevice(audioInterface), mManager(manager), mClock(std::move(clock))
{
    // Must come before the search starts: the thread may find its interface at once, and this line
    // would then undo its result.
    SetReady(false);
    StartSearch();
}

TSSSDevice::~TSSSDevice()
{
    // The thread uses this object's members, and destroying a std::thread that is still joinable
    // ends the program.
    StopSearch();
}

void TSSSDevice::StartSearch()
{
    std::lock_guard<std::mutex> lock(mSearchMutex);
    // The old thread is joined before the flag is cleared; cleared earlier, the flag would let
    // that thread carry on searching.
    StopSearchLocked();
    mClock->Rearm();
    mSearchDone = false;
    mSearchThread = std::thread(&TSSSDevice::Search, this);
}

void TSSSDevice::StopSearch()
{
    std::lock_guard<std::mutex> lock(mSearchMutex);
    StopSearchLocked();
}

void TSSSDevice::StopSearchLocked()
{
    // A search that ended by itself is still joinable and is joined here too; after that, further
    // calls return at once.
    if (!mSearchThread.joinable())
        return;
    // Set before the wake-up, so the thread sees it as soon as its sleep ends.
    mSearchDone = true;
    mClock->Wake();
    mSearchThread.join();
}

void TSSSDevice::Search()
{
    LOG_NOTICE("usb", "Starting Stm research thread");
    while (!mSearchDone) {
        const std::string serial = GetIdentifier([](const std::shared_ptr<USB::AudioInterface>& audio) {
                                       return audio->GetDeviceIdentifier();
                                   }).serial;
        for (const USB::UniqueDeviceIdentifier& device : mManager->GetDevices()) {
            // An empty serial matches nothing, so a rack without one is not paired with another
            // nameless device.
            if (device.pid != ProductId::TSSSComm || serial.empty() || device.serial != serial)
                continue;
            const std::shared_ptr<USB::AudioInterface> comm = mManager->GetAudioInterface(device);
            if (!comm)
                continue;
            // The interface is stored and the search marked done before readiness is declared, so
            // whoever reacts to it can send requests straight away.
            SetCommInterface(comm);
            mSearchDone = true;
            BecomeReady();
            LOG_NOTICE("usb", "Stopping STM finder: Found");
            return;
        }
        mClock->SleepFor(SearchPause);
        if (mSearchDone)
            LOG_NOTICE("usb", "Stopping STM finder: Not found");
    }
}

bool TSSSDevice::HasCommunicationInterface() const
{
    const std::shared_ptr<USB::AudioInterface> comm = CommInterface();
    // The rack's own audio interface does not count as a communication interface.
    return comm && comm != LiveAudioInterface() && comm->IsOpen();
}

bool TSSSDevice::ModelRequest1(std::uint16_t* value)
{
    const std::shared_ptr<USB::AudioInterface> comm = CommInterface();
    std::uint32_t transferred = 0;
    // Two bytes are read into value; without a communication interface the result is false and
    // value stays untouched.
    return comm && comm->VendorRequestIn(RecipientDevice, VendorRequest::GetParam, ButtonParam, 0, 2,
                                         reinterpret_cast<std::uint8_t*>(value), transferred,
                                         kTsssVendorTimeoutMs) == USB::DeviceStatus::Success;
}

bool TSSSDevice::ModelRequest2(const std::string& text)
{
    std::vector<std::uint8_t> data(text.begin(), text.end());
    data.push_back(0);
    // The limit includes the zero: 65534 characters still fit the 16-bit length, 65535 do not.
    if (data.size() > 0xFFFF)
        return false;
    return SendVendorRequest(VendorRequest::SetText, SerialTextField, 0,
                             static_cast<std::uint16_t>(data.size()), data.data(), nullptr);
}

bool TSSSDevice::StateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                            std::uint8_t stateType, bool write)
{
    if (stateType >= StateTypeCount)
        return false;
    std::optional<std::uint16_t> index;
    {
        Lookup& names = StateParamNames();
        std::lock_guard<std::mutex> lock(names.mutex);
        // Runs under the lock, so the lookup must not install another one. With none installed the
        // index stays empty and is passed on as such.
        if (names.lookup)
            index = names.lookup(stateType, name);
    }
    return StateParamByName(index, name, subIndex, value, stateType, write);
}

bool TSSSDevice::GetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                               std::uint8_t stateType)
{
    return StateParam(name, subIndex, value, stateType, false);
}

bool TSSSDevice::SetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                               std::uint8_t stateType)
{
    return StateParam(name, subIndex, value, stateType, true);
}

}  // namespace Velmara::TessaroLib
