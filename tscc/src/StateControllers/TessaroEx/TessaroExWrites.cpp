/*
 * Turns a changed parameter into device writes. HandleParamChange finds the id in the binding
 * tables and hands it to WriteDirect or WriteGrouped, or to WriteSampleRate, which is recognised
 * by name. Most values end in WriteDeviceValue, while clock source and sample rate use the
 * device's own calls behind a loading screen. Mixer gains are also compared with the image under
 * mImageMutex, so that unchanged words aren't sent again.
 */
#include "basictools/log/CLog.h"
#include "basictools/math/Fixed8_8.h"
#include "tscc/src/Controller/params/USBParameterController.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/names/TessaroExParameterNames.h"
#include "tscc/src/StateControllers/PanLaw.h"
#include "tscc/src/StateControllers/TessaroEx/TessaroExStateController.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/protocol/TessaroExProtocol.h"

#include <cmath>
#include <limits>

namespace Velmara::Tessaro::TSEX {

namespace {

using namespace Names;

constexpr unsigned int WriteTimeoutMs = 500;
constexpr unsigned int ClockTimeoutMs = 10000;
using USB::Protocol::TessaroEx::WriteEntity;
// At or below this the output is sent as silence. It lies above GainFloorDb, which applies to the
// mixer gains.
constexpr float OutputFloorDb = -61.0f;
constexpr int SampleRateTimeoutMs = 500;

std::vector<std::uint8_t> WordBytes(std::uint16_t word)
{
    // Low byte first: 0x1234 becomes 34 12.
    return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
}

// The item index of a normalised value, 0 for a parameter without items.
int ListIndex(const USBParameter& parameter, float value)
{
    return parameter.mItems.empty() ? 0 : DiscreteIndex(value, static_cast<int>(parameter.mItems.size()));
}

}  // namespace

bool TessaroExStateController::WriteDeviceValue(std::uint8_t unit, std::int32_t address, std::int32_t sub,
                                                std::vector<std::uint8_t> data)
{
    // The device is held until the write returns; without one the change is reported as failed.
    const auto device = LockDevice();
    if (!device)
        return false;
    std::uint32_t transferred = 0;
    const auto size = static_cast<std::uint16_t>(data.size());
    // A short transfer counts as a failure. Address and sub are cut to a byte, so callers must
    // resolve a sub of -1 first, or it would go out as 255.
    return device->WriteMemory(unit, static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(sub), size,
                               data.data(), &transferred, WriteTimeoutMs) &&
           transferred == size;
}

bool TessaroExStateController::HandleParamChange(std::int32_t id, float value, const std::string& text)
{
    if (const auto direct = mTables.direct.find(id); direct != mTables.direct.end())
        return WriteDirect(Parameters().GetParam(id), direct->second, value, text);
    if (const auto grouped = mTables.grouped.find(id); grouped != mTables.grouped.end()) {
        // An empty result means the address isn't handled and the next write is tried; the first
        // true or false ends the search.
        for (const ImageWrite& write : grouped->second)
            if (write.unit == WriteEntity)
                if (const auto result = WriteGrouped(Parameters().GetParam(id), write, value))
                    return *result;
    }
    const USBParameter& parameter = Parameters().GetParam(id);
    if (parameter.mName == kSampleRate)
        return WriteSampleRate(parameter, value);
    return false;
}

bool TessaroExStateController::WriteDirect(const USBParameter& parameter, const ImageWrite& write,
                                           float value, const std::string& text)
{
    std::vector<std::uint8_t> data(text.begin(), text.end());
    // Text goes out as its raw bytes with no terminator. Otherwise a two-byte word carries the
    // item index, or for a parameter without items 0 or 1, where any non-zero value such as 0.3
    // counts as 1.
    if (text.empty()) {
        const int v = !parameter.mItems.empty() ? ListIndex(parameter, value) : (value != 0.0f ? 1 : 0);
        data = {static_cast<std::uint8_t>(v), 0};
    }
    if (!WriteDeviceValue(WriteEntity, write.address, write.SubIndex(), data))
        return false;
    // The callbacks run only after a successful write, and each is optional.
    if (write.address == Word::DeviceName && mServices.deviceRenamed)
        mServices.deviceRenamed();
    if (write.address == Word::DeviceMode && mServices.stopDevicePolling)
        mServices.stopDevicePolling();
    return true;
}

std::optional<bool> TessaroExStateController::WriteGrouped(const USBParameter& parameter,
                                                           const ImageWrite& write, float value)
{
    switch (write.address) {
        case Word::LeftGains:
            return ApplyMixerGain(write.sub, write.channel);
        case Word::OutputLevel: {
            const float db = parameter.GetScaledValue(value);
            // Zero amplitude stands for silence and is mapped to minus infinity explicitly, so
            // log10 never sees 0. At -61 dB exactly the output is already silent.
            const float amplitude = db > OutputFloorDb ? DbToAmplitude(db) : 0.0f;
            const float level = amplitude > 0.0f ? 20.0f * std::log10(amplitude)
                                                 : -std::numeric_limits<float>::infinity();
            return WriteDeviceValue(WriteEntity, Word::OutputLevel, write.SubIndex(),
                                    WordBytes(static_cast<std::uint16_t>(DbToFixed8_8(level, true))));
        }
        case Word::ClockSource:
            // Here true means the change was handled; the device's answer isn't passed on.
            ApplyClockSource();
            return true;
        case Word::AnalogPairSource:
        case Word::AdatPairSource:
            // The source is sent as a single set bit: index 3 gives 0x0008. A word has room for
            // indexes 0 to 15.
            return WriteDeviceValue(WriteEntity, write.address, write.channel,
                                    WordBytes(static_cast<std::uint16_t>(1u << ListIndex(parameter, value))));
        case Word::LoopbackSource: {
            const int index = ListIndex(parameter, value);
            // Item 0 selects nothing and sends 0, so the bits start at item 1: index 3 gives 1 <<
            // 2, or 4.
            return WriteDeviceValue(WriteEntity, Word::LoopbackSource, write.channel,
                                    WordBytes(static_cast<std::uint16_t>(index < 1 ? 0 : 1u << (index - 1))));
        }
        default:
            return std::nullopt;
    }
}

// Works from the stored level and pan rather than the value passed to HandleParamChange, so the
// parameter set must already hold the new value.
bool TessaroExStateController::ApplyMixerGain(int input, int channel)
{
    const USBParameter& level = Expanded(kMixerChannelTypeChannelLevel, channel, input);
    const USBParameter& pan = Expanded(kMixerChannelTypeChannelPan, channel, input);
    const float db = level.GetScaledValue(level.mValue.GetFloat());
    const GainWords words = PanLawWords(pan.mValue.GetFloat(), db > GainFloorDb ? DbToAmplitude(db) : 0.0f);
    {
        // The lock covers only the comparison and is released before the device writes, which may
        // each take up to WriteTimeoutMs.
        std::lock_guard<std::mutex> lock(mImageMutex);
        if (mImage.Get(Word::LeftGains, input) == static_cast<std::uint16_t>(words.left) &&
            mImage.Get(Word::RightGains, input) == static_cast<std::uint16_t>(words.right))
            return true;
    }
    // Both sides are attempted even if the left one fails; the image is updated only when both
    // succeed.
    const bool left = WriteDeviceValue(WriteEntity, Word::LeftGains, input,
                                       WordBytes(static_cast<std::uint16_t>(words.left)));
    const bool right = WriteDeviceValue(WriteEntity, Word::RightGains, input,
                                        WordBytes(static_cast<std::uint16_t>(words.right)));
    if (!left || !right)
        return false;  // the image keeps the old words, so the same request is sent again
    std::lock_guard<std::mutex> lock(mImageMutex);
    mImage.SetGain(Word::LeftGains, input, words.left);
    mImage.SetGain(Word::RightGains, input, words.right);
    return true;
}

void TessaroExStateController::ApplyClockSource()
{
    const auto source = static_cast<std::uint8_t>(ScaledValue(kClockSource));
    ShowLoadingScreen(true);
    // The loading screen is hidden again whether or not a device is present.
    if (const auto device = LockDevice())
        device->SetClockSource(source, ClockTimeoutMs);
    ShowLoadingScreen(false);
}

bool TessaroExStateController::WriteSampleRate(const USBParameter& parameter, float value)
{
    // The callback is tested before the call, since calling an empty std::function throws. Without
    // a serial nothing is sent and no loading screen appears.
    if (!mServices.currentSerial || mServices.currentSerial().empty())
        return false;
    const auto rate = static_cast<std::uint32_t>(parameter.GetScaledValue(value));
    ShowLoadingScreen(true);
    bool done = false;
    if (const auto device = LockDevice()) {
        done = device->SetSampleRate(rate, SampleRateTimeoutMs);
        if (!done)
            LOG_ERROR("param", "Couldn't set sample rate: ", rate);
    }
    ShowLoadingScreen(false);
    return done;
}

}  // namespace Velmara::Tessaro::TSEX
