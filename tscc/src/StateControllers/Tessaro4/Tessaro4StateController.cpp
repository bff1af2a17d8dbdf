/*
 * Carries the unit's register image and meters into the program's parameters, and handles
 * start-up, shutdown and the level holds around that. The poll timers queue jobs under fixed keys;
 * a job fetches its bytes without the image lock and takes that lock just to apply them.
 * ApplyImage puts the new image beside the previous one, walks the binding lists, then makes the
 * two images equal. Images that the unit pushes as notifications take the same path. OnInitialised
 * works on the parameters stored by then, so a first image should have been read before it.
 */
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"

#include "basictools/log/CLog.h"
#include "basictools/version/VersionNumber.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/names/ParameterNameTemplates.h"
#include "tscc/src/StateControllers/RequiredService.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/protocol/AudioControl.h"

#include <cmath>
#include <thread>

namespace Velmara::Tessaro::TS4 {

namespace {

namespace Wire = USB::Protocol::Tessaro4;
namespace AudioRequest = USB::Protocol::AudioRequest;
constexpr unsigned int kPollTimeoutMs = 1000;
constexpr unsigned int kRefreshTimeoutMs = 500;
constexpr std::chrono::milliseconds kJobSpacing{10};
// The periodic reads own keys 0 and 1. WritesPending asks the queue for jobs from key 2 on, so a
// register write has to be queued under a higher key to be seen there.
constexpr int kImageJobKey = 0;
constexpr int kMeterJobKey = 1;

bool IsVersionLower(const std::string& version, const std::string& minimum)
{
    // Needs no operator but <=. Equal versions satisfy both comparisons and so are not lower:
    // 1.0.0 against 1.1.0 gives true, 1.1.0 against itself false.
    return VersionNumber(version) <= VersionNumber(minimum) &&
           !(VersionNumber(minimum) <= VersionNumber(version));
}

}  // namespace

Tessaro4StateController::Tessaro4StateController(IStateControllerHost& host,
                                                 std::weak_ptr<TessaroLib::LegacyDevice> device,
                                                 USBParameterSet& parameters, Tessaro4Services services)
    : IDeviceStateController(parameters, host, std::move(device)),
      mServices(std::move(services)),
      mMeterBlock(Wire::MeterBytes, 0),
      mJobs(mServices.jobClock),
      mPoller(mServices.pollTimers)
{
    // Done before the device is attached: a constructor that throws for missing timers never runs
    // the destructor, so nothing would detach the controller again.
    RequiredService(mServices.holdTimers, "hold timers").SetCallback([this](int timerId) {
        EndHold(timerId);
    });
    if (!mServices.sleep)
        mServices.sleep = [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); };
    if (mServices.readFirmwareVersion)
        mServices.readFirmwareVersion();
    // The binding lists are filled before the device is attached and the job thread starts,
    // because reads on other threads walk them from then on.
    BuildBindingTables();
    AttachToDevice();
    if (mServices.startJobThread)
        mJobs.Start(kJobSpacing);
}

Tessaro4StateController::~Tessaro4StateController()
{
    // A block of zeros goes through the normal meter path, so that no meter keeps its last reading
    // once the controller is gone.
    UpdateMeters(std::vector<std::uint8_t>(Wire::MeterBytes, 0));
    DetachFromDevice();
    mInitialised = false;
    for (int timer : {kAnalogOutputHold, kMixerHold})
        mServices.holdTimers->Stop(timer);
    // The hold timers are shared and may outlive the controller, while their callback captures
    // this.
    mServices.holdTimers->SetCallback(nullptr);
    // Queued jobs capture this too, so the thread ends here, while the members they use still
    // exist.
    mJobs.Stop();
}

void Tessaro4StateController::RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>&)
{
    // The callbacks run on the GUI thread and only queue; the jobs lock the device themselves.
    mPoller.AddCallback(kImagePeriodMs,
                        [this] { mJobs.Put(kImageJobKey, [this] { return ReadImage(kPollTimeoutMs); }); });
    mPoller.AddCallback(kMeterPeriodMs, [this] {
        // The job returns true even when the read failed: the meters then stay as they are until
        // the next period.
        mJobs.Put(kMeterJobKey, [this] {
            ReadMeters();
            return true;
        });
    });
}

bool Tessaro4StateController::WritesPending() const
{
    return mJobs.HoldsJobFrom(kMeterJobKey + 1);
}

// Returns false, with image and parameters untouched, when the device is gone or the transfer
// fails. The transfer ends before the lock is taken, so a notification need not wait up to
// timeoutMs for it.
bool Tessaro4StateController::ReadImage(unsigned int timeoutMs)
{
    const auto device = LockDevice();
    if (!device)
        return false;
    std::vector<std::uint8_t> bytes(ImageBytes, 0);
    std::uint32_t transferred = 0;
    const USB::DeviceStatus status =
        device->CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            return audio->ClassRequestIn(0, Wire::ImageEntity, Wire::ImageAddress,
                                         static_cast<std::uint16_t>(bytes.size()), bytes.data(), transferred,
                                         timeoutMs, AudioRequest::Mem);
        });
    if (status != USB::DeviceStatus::Success)
        return false;
    // One lock covers both the use of mCurrent as the base and its replacement, so no notification
    // can change it in between.
    std::lock_guard<std::recursive_mutex> lock(mImageMutex);
    ApplyImage(ImageFromBytes(bytes.data(), transferred, mCurrent), true, true, true);
    return true;
}

void Tessaro4StateController::ReadMeters()
{
    const auto device = LockDevice();
    if (!device)
        return;
    std::vector<std::uint8_t> bytes(Wire::MeterBytes, 0);
    std::uint32_t transferred = 0;
    const USB::DeviceStatus status =
        device->CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            return audio->ClassRequestIn(0, Wire::MeterEntity, Wire::MeterAddress,
                                         static_cast<std::uint16_t>(bytes.size()), bytes.data(), transferred,
                                         kPollTimeoutMs, AudioRequest::Mem);
        });
    if (status != USB::DeviceStatus::Success)
        return;
    // Cuts the zeros behind a short answer, which would otherwise pass for silent meters. The
    // minimum keeps resize from growing the block.
    bytes.resize(std::min<std::size_t>(transferred, bytes.size()));
    UpdateMeters(bytes);
}

// The caller holds mImageMutex. mPrevious must stay old until the lists are done, since the
// bindings tell a change by reading a word from both images.
void Tessaro4StateController::ApplyImage(const RegisterImage& image, bool listA, bool listB, bool gains)
{
    mCurrent = image;
    if (listA)
        for (const ReadBinding& binding : mListA)
            UpdateBinding(binding);
    if (listB)
        for (const ReadBinding& binding : mListB)
            UpdateBinding(binding);
    if (gains)
        for (const GainBinding& gain : mListC)
            UpdateMixerGain(gain);
    mPrevious = mCurrent;
}

// The closing link notification is sent on the failing paths as well, so a lost device or a failed
// read does not leave the links suspended.
void Tessaro4StateController::RefreshAll()
{
    PostByName("IsInit", 0.0f);
    GetParam("Suspend Links").NotifyViews();
    if (!LockDevice())
        LOG_WARNING("TSDevice", "TSDevice is expired");
    else
        ReadImage(kRefreshTimeoutMs);
    {
        std::lock_guard<std::recursive_mutex> lock(mImageMutex);
        mPrevious = mCurrent;
    }
    GetParam("Unsuspend Links").NotifyViews();
}

// The value picks the part of the image that the data replaces: 0 the first, 1 the second, 2 the
// whole; another value is ignored.
void Tessaro4StateController::OnVendorNotification(const USB::UniqueDeviceIdentifier&, std::uint8_t,
                                                   std::uint8_t id, std::uint16_t value,
                                                   const std::vector<std::uint8_t>& data)
{
    if (id == Wire::MeterNotification) {
        UpdateMeters(data);
        return;
    }
    if (id != Wire::ImageNotification)
        return;
    std::lock_guard<std::recursive_mutex> lock(mImageMutex);
    RegisterImage image = mCurrent;
    std::size_t first = 0;
    std::size_t words = 0;
    switch (value) {
        case 0:
            first = Wire::FirstPartStart, words = Wire::SecondPartStart - Wire::FirstPartStart;
            break;
        case 1:
            first = Wire::SecondPartStart, words = RegisterCount - Wire::SecondPartStart;
            break;
        case 2:
            first = 0, words = RegisterCount;
            break;
        default:
            return;
    }
    // Words arrive low byte first: 0x00, 0xF6 give 0xF600. The second bound stops at the last
    // whole pair, so short or odd data leaves the remaining words as they were in mCurrent.
    for (std::size_t i = 0; i < words && 2 * i + 1 < data.size(); ++i)
        image[first + i] = static_cast<std::uint16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    if (image == mCurrent)
        return;
    // The first half holds the registers of list B, the second those of list A.
    ApplyImage(image, value != 0, value != 1, false);
}

void Tessaro4StateController::OnControlChanged(std::uint8_t iface, std::uint8_t entity, std::uint16_t control,
                                               std::uint8_t channel, std::int32_t value)
{
    ControlChanged(iface, entity, control, channel, value);
}

void Tessaro4StateController::OnInitialised()
{
    const std::string firmware = Parameters().GetValueAsString(Id("Firmware Version"));
    const std::string minimum = Parameters().GetValueAsString(Id("Minimum Firmware Version"));
    // With either version text empty there is nothing to compare, and start-up goes on as for a
    // current unit.
    if (!firmware.empty() && !minimum.empty() && IsVersionLower(firmware, minimum)) {
        ShowOutdatedFirmware();
        // "IsInit" stays 0, but later reads post only what changed: an outdated unit is not
        // re-posted in full every 200 ms.
        mInitialised = true;
        return;
    }
    if (StoredByName("Outdated Firmware") > 0.5f)
        ShowFirmwareUpToDate();
    const bool adat = StoredByName("ADAT Enabled") > 0.0f;
    const bool spdif = StoredByName("SPDIF Enabled") > 0.0f;
    // The switch that is off is posted as 1 and then 0. It ends where it was, but passes through a
    // change on the way.
    if (adat && !spdif) {
        PostByName("SPDIF Enabled", 1.0f);
        PostByName("SPDIF Enabled", 0.0f);
    } else if (spdif && !adat) {
        PostByName("ADAT Enabled", 1.0f);
        PostByName("ADAT Enabled", 0.0f);
        PostByName("Disable ADAT Buttons 5-8", 1.0f);
        PostByName("Disable ADAT Buttons 5-8", 0.0f);
    }
    GetParam("SPDIF Type").NotifyViews();
    {
        std::lock_guard<std::recursive_mutex> lock(mImageMutex);
        UpdateAdatAvailability();
    }
    PostByName("IsInit", 1.0f);
    mInitialised = true;
}

void Tessaro4StateController::ShowOutdatedFirmware()
{
    PostByName("Outdated Firmware", 1.0f);
    PostByName("SettingsTab", 1.0f);
    if (ITessaro4Ui* ui = mServices.ui) {
        ui->SetSettingsWindowFlags(false);
        ui->SetComponentEnabled("Preferences Tab", false);
        ui->SetComponentEnabled("Audio Settings Tab", false);
    }
}

// Takes back what ShowOutdatedFirmware did, except for the settings tab it selected.
void Tessaro4StateController::ShowFirmwareUpToDate()
{
    PostByName("Outdated Firmware", 0.0f);
    if (ITessaro4Ui* ui = mServices.ui) {
        ui->SetComponentEnabled("Preferences Tab", true);
        ui->SetComponentEnabled("Audio Settings Tab", true);
        ui->SetSettingsWindowFlags(true);
    }
}

void Tessaro4StateController::EndHold(int timerId)
{
    if (timerId == kAnalogOutputHold) {
        // Set before the hold is lifted, so a job that finds the hold gone also finds the
        // read-back of output 1's level pending.
        mSpeakersPending = true;
        mAnalogOutputHold = false;
    } else if (timerId == kMixerHold) {
        mMixerHold = false;
    }
    mServices.holdTimers->Stop(timerId);
}

// Each call restarts the full hold time. A stored time of 0 or less ends the hold at once, through
// EndHold, so that the pending read-back is still marked.
void Tessaro4StateController::StartHold(int timerId)
{
    mServices.holdTimers->Stop(timerId);
    (timerId == kMixerHold ? mMixerHold : mAnalogOutputHold) = true;
    const int interval = static_cast<int>(StoredScaled("Level Ignore Update Time"));
    if (interval > 0)
        mServices.holdTimers->Start(timerId, interval);
    else
        EndHold(timerId);
}

void Tessaro4StateController::Post(int id, float value)
{
    Host().SetParameterInGuiThread(id, "", true, value);
}

void Tessaro4StateController::PostByName(std::string_view name, float value)
{
    Post(Id(name), value);
}

float Tessaro4StateController::Stored(int id)
{
    return Parameters().GetParam(id).mValue.GetFloat();
}

float Tessaro4StateController::StoredByName(std::string_view name)
{
    return GetParam(std::string(name)).mValue.GetFloat();
}

// Converts the stored normalised value to the parameter's own scale; StartHold gets its timer
// interval this way.
float Tessaro4StateController::StoredScaled(std::string_view name)
{
    const USBParameter& parameter = GetParam(std::string(name));
    return parameter.GetScaledValue(parameter.mValue.GetFloat());
}

int Tessaro4StateController::Id(std::string_view name)
{
    return GetParam(std::string(name)).mId;
}

int Tessaro4StateController::Expanded(std::string_view nameTemplate, int channel, int type, int mixer)
{
    return GetParam(ExpandName(nameTemplate, channel, type, mixer)).mId;
}

// Gives 0 for a word the image does not have, which a caller cannot tell from a register holding
// 0.
std::uint16_t Tessaro4StateController::Current(int reg, int sub) const
{
    std::lock_guard<std::recursive_mutex> lock(mImageMutex);
    return GetImageValue(mCurrent, reg, sub).value_or(0);
}

std::uint16_t Tessaro4StateController::Previous(int reg, int sub) const
{
    std::lock_guard<std::recursive_mutex> lock(mImageMutex);
    return GetImageValue(mPrevious, reg, sub).value_or(0);
}

}  // namespace Velmara::Tessaro::TS4
