#include "agent/src/ButtonWatchers.h"

#include "basictools/threads/PeriodicTask.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/devices/ProductIds.h"

namespace Velmara::Agent {
namespace {

// The poll cycles between two reads of the button byte.
constexpr std::uint32_t kButtonWatchPeriod = 8;

}  // namespace

std::optional<ButtonLocation> FindButtonLocation(std::uint16_t productId)
{
    switch (productId) {
        case 0xE502:
            return ButtonLocation{78, 0x0000};
        case 0xE50E:
            return ButtonLocation{10, 0x8400};
        case 0xE504:
            return ButtonLocation{79, 0x006B};
        default:
            return std::nullopt;
    }
}

bool ButtonState::Update(std::uint16_t value)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const bool changed = mLast && *mLast != value;
    mLast = value;
    return changed;
}

MemoryButtonWatcher::MemoryButtonWatcher(std::shared_ptr<TessaroLib::LegacyDevice> device,
                                         USB::UniqueDeviceIdentifier identifier, ButtonLocation location,
                                         ButtonPressed pressed)
    : mDevice(device), mIdentifier(std::move(identifier)), mLocation(location), mPressed(std::move(pressed))
{
    std::uint8_t value = 0;
    std::uint32_t transferred = 0;
    if (device->ControlRead(mLocation.entity, mLocation.address, 1, &value, &transferred, 1000) &&
        transferred == 1)
        mState.Update(value);
    device->WithAudioInterface([this](const std::shared_ptr<USB::AudioInterface>& audio) {
        audio->AddListener(this);
        audio->AddWatch(USB::WatchKind::Memory, 0, mLocation.entity, 1, mLocation.address, kButtonWatchPeriod,
                        this);
        audio->StartPolling();
    });
}

MemoryButtonWatcher::~MemoryButtonWatcher()
{
    if (const auto device = mDevice.lock())
        device->WithAudioInterface([this](const std::shared_ptr<USB::AudioInterface>& audio) {
            audio->RemoveListener(this);
            audio->RemoveWatches(this);
        });
}

void MemoryButtonWatcher::OnVendorNotification(const USB::UniqueDeviceIdentifier&, std::uint8_t,
                                               std::uint8_t entity, std::uint16_t address,
                                               const std::vector<std::uint8_t>& data)
{
    if (entity != mLocation.entity || address != mLocation.address || data.empty())
        return;
    if (mState.Update(data.front()))
        mPressed(mIdentifier);
}

PolledButtonWatcher::PolledButtonWatcher(std::shared_ptr<TessaroLib::TSDevice> device,
                                         USB::UniqueDeviceIdentifier identifier, ButtonPressed pressed,
                                         bool startPolling)
    : mDevice(device), mIdentifier(std::move(identifier)), mPressed(std::move(pressed))
{
    if (startPolling)
        mPolling = std::make_unique<PeriodicTask>(kPollPeriod, [this] { Poll(); });
}

PolledButtonWatcher::~PolledButtonWatcher()
{
    mPolling.reset();
}

void PolledButtonWatcher::Poll()
{
    const auto device = mDevice.lock();
    std::uint16_t value = 0;
    if (!device || !device->ModelRequest1(&value))
        return;
    if (mState.Update(value))
        mPressed(mIdentifier);
}

}  // namespace Velmara::Agent
