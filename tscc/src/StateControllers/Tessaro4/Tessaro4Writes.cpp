#include "basictools/log/CLog.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/names/Tessaro4ParameterNames.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4Levels.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/protocol/AudioControl.h"

#include <algorithm>
#include <cmath>

namespace Velmara::Tessaro::TS4 {

namespace {

using namespace Names;

using USB::Protocol::Tessaro4::GainEntity;
using USB::Protocol::Tessaro4::RegisterEntity;
constexpr unsigned int kQueuedWriteTimeoutMs = 500;
constexpr unsigned int kImmediateTimeoutMs = 500;
constexpr unsigned int kDeviceNameTimeoutMs = 10000;
constexpr unsigned int kClockTimeoutMs = 10000;
constexpr std::chrono::milliseconds kSampleRateSettle{1000};
constexpr std::chrono::milliseconds kClockSettle{1500};
constexpr float kReampLevelDb = -30.0f;

std::vector<std::uint8_t> Word(std::uint16_t value)
{
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

}  // namespace

bool Tessaro4StateController::WriteRegister(int entity, int reg, int sub, const std::vector<std::uint8_t>& bytes,
                                            unsigned int timeoutMs)
{
    const auto device = LockDevice();
    if (!device)
        return false;
    const std::uint16_t wValue = USB::Protocol::Tessaro4::RegisterAddress(static_cast<std::uint16_t>(reg),
                                                                         static_cast<std::uint16_t>(std::max(sub, 0)));
    std::vector<std::uint8_t> data = bytes;
    std::uint32_t transferred = 0;
    device->CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
        return audio->ClassRequestOut(0, static_cast<std::uint8_t>(entity), wValue,
                                      static_cast<std::uint16_t>(data.size()), data.data(), transferred, timeoutMs,
                                      USB::Protocol::AudioRequest::Mem);
    });
    return transferred == data.size();
}

bool Tessaro4StateController::QueueRegisterWrite(int key, int entity, int reg, int sub, std::vector<std::uint8_t> bytes)
{
    mJobs.Put(key, [this, entity, reg, sub, bytes = std::move(bytes)] {
        return WriteRegister(entity, reg, sub, bytes, kQueuedWriteTimeoutMs);
    });
    return true;
}

bool Tessaro4StateController::HandleParamChange(std::int32_t id, float value, const std::string& text)
{
    if (const auto single = mSingleWrites.find(id); single != mSingleWrites.end())
        return WriteSingle(single->second, value, text);
    if (const auto multi = mMultiWrites.find(id); multi != mMultiWrites.end()) {
        for (const WriteBinding& binding : multi->second) {
            if (binding.entity != RegisterEntity)
                continue;
            if (const std::optional<bool> result = ApplyWriteRule(binding, value))
                return *result;
        }
    }
    const std::string& name = Parameters().GetParam(id).mName;
    if (name == kSampleRate)
        return ChangeSampleRate(value);
    if (name == kClockSource)
        return ChangeClockSource();
    return false;
}

bool Tessaro4StateController::WriteSingle(const WriteBinding& binding, float value, const std::string& text)
{
    std::vector<std::uint8_t> payload;
    if (!text.empty()) {
        payload.assign(text.begin(), text.end());
    } else {
        const USBParameter& parameter = Parameters().GetParam(binding.id);
        int v = value != 0.0f ? 1 : 0;
        if (!parameter.mItems.empty()) {
            const auto count = static_cast<int>(parameter.mItems.size());
            v = std::clamp(static_cast<int>(value * static_cast<float>(count)), 0, count - 1);
        }
        payload = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)};
    }
    const int sub = binding.sub >= 0 ? binding.sub : binding.index;
    if (binding.reg == DeviceNameRegister) {
        const bool written = WriteRegister(binding.entity, binding.reg, sub, payload, kDeviceNameTimeoutMs);
        if (written && mServices.deviceRenamed)
            mServices.deviceRenamed();
        return written;
    }
    return QueueRegisterWrite(binding.id, binding.entity, binding.reg, sub, std::move(payload));
}

std::optional<bool> Tessaro4StateController::ApplyWriteRule(const WriteBinding& binding, float value)
{
    const USBParameter& parameter = Parameters().GetParam(binding.id);
    const float scaled = parameter.GetScaledValue(value);
    const auto integer = static_cast<std::uint16_t>(std::max(0.0f, scaled));
    const int sub = binding.sub >= 0 ? binding.sub : binding.index;
    std::lock_guard<std::recursive_mutex> lock(mImageMutex);
    switch (binding.reg) {
    case 4:
    case 6:
        return WriteRangeMic(binding, value);
    case 7: {
        const bool written = WriteRegister(RegisterEntity, 7, sub, Word(integer), kImmediateTimeoutMs);
        const std::uint16_t kind = Current(50, sub);
        const float type = written && integer == 1 ? 1.0f : kind == 1 ? 0.6666667f : kind == 2 ? 0.33333334f : 0.0f;
        Post(Expanded(kInputChannelType, sub), type);
        return written;
    }
    case 16:
    case 24:
    case 32:
    case 116:
    case 172:
    case 228: {
        const auto gain = std::find_if(mListC.begin(), mListC.end(), [&](const GainBinding& g) {
            return g.reg == binding.reg && g.channel == binding.index;
        });
        if (gain == mListC.end())
            return false;
        const bool queued = WriteMixerGain(*gain);
        if (binding.reg < 100)
            StartHold(kMixerHold);
        return queued;
    }
    case 61:
    case 333: {
        const std::vector<std::string_view> names =
            binding.reg == 61 ? std::vector<std::string_view>{kTalkbackRoutingSpk, kTalkbackRoutingPhones1,
                                                              kTalkbackRoutingPhones2, kTalkbackRoutingAdat12}
                              : std::vector<std::string_view>{kListenPflRoutingSpk, kListenPflRoutingPhones1,
                                                              kListenPflRoutingPhones2};
        std::uint16_t word = 0;
        for (std::size_t bit = 0; bit < names.size(); ++bit)
            if (StoredByName(names[bit]) > 0.5f)
                word = static_cast<std::uint16_t>(word | (1u << bit));
        return WriteRegister(RegisterEntity, binding.reg, 0, Word(word), kImmediateTimeoutMs);
    }
    case 62: {
        if (integer != 0 && Current(301, 0) == 0) {
            PostByName(kInput56Link, 1.0f);
            WriteRegister(RegisterEntity, 301, 0, Word(1), kImmediateTimeoutMs);
        }
        const bool written = WriteRegister(RegisterEntity, 62, 0, Word(integer), kImmediateTimeoutMs);
        if (written)
            UpdateInputs56(integer);
        return written;
    }
    case 73: {
        const bool written = WriteRegister(RegisterEntity, 73, 0, Word(integer), kImmediateTimeoutMs);
        if (written)
            UpdateInputs78(integer);
        return written;
    }
    case 81:
    case 305:
    case 316:
    case 321:
    case 334:
        return WriteRegister(RegisterEntity, binding.reg, sub, Word(integer), kImmediateTimeoutMs);
    case 87:
        return WriteLevel87(binding, value);
    case 90: {
        const bool written = WriteRegister(RegisterEntity, 90, sub, Word(integer), kImmediateTimeoutMs);
        if (written && integer == 1)
            WriteRegister(RegisterEntity, 307, sub, Word(LevelWord(kReampLevelDb, true)), kImmediateTimeoutMs);
        return written;
    }
    case 91: {
        const std::vector<std::uint8_t> payload{static_cast<std::uint8_t>(scaled > 0.0f ? 1 : 0), 0};
        return WriteRegister(RegisterEntity, 91, 0, payload, kImmediateTimeoutMs) &&
               WriteRegister(RegisterEntity, 91, 1, payload, kImmediateTimeoutMs);
    }
    case 284:
    case 307:
        return QueueRegisterWrite(binding.id, RegisterEntity, binding.reg, sub, Word(EncodeLevel(scaled, -61.0f, true)));
    case 296:
        return QueueRegisterWrite(binding.id, RegisterEntity, 296, sub, Word(EncodeLevel(scaled, 0.0f, false)));
    case 302:
        return QueueRegisterWrite(binding.id, RegisterEntity, 302, sub, Word(EncodeLevel(scaled, -127.0f, false)));
    case 301: {
        const std::uint16_t word = static_cast<std::uint16_t>((StoredByName(kInput56Link) > 0.5f ? 1 : 0) |
                                                              (StoredByName(kInput78Link) > 0.5f ? 2 : 0));
        return WriteRegister(RegisterEntity, 301, 0, Word(word), kImmediateTimeoutMs);
    }
    case 322:
        return WriteSpdifMode();
    case 328: {
        const bool written =
            WriteRegister(RegisterEntity, 328, 0, Word(static_cast<std::uint16_t>(value)), kImmediateTimeoutMs);
        if (written && value > 0.5f)
            UpdateSpeakersB(StoredScaled("Analog Output 1 Level"));
        return written;
    }
    case 329: {
        const bool queued =
            QueueRegisterWrite(binding.id, RegisterEntity, 329, sub, Word(EncodeLevel(scaled, -12.0f, false)));
        if (Current(328) == 0) {
            mSpeakersPending = true;
            UpdateSpeakersB(StoredScaled("Analog Output 1 Level"));
        }
        return queued;
    }
    case 330: {
        const auto index = static_cast<std::size_t>(integer);
        if (index >= std::size(kDimLevels))
            throw std::out_of_range("dim level index " + std::to_string(index));
        return WriteRegister(RegisterEntity, 330, 0, Word(LevelWord(kDimLevels[index], true)), kImmediateTimeoutMs);
    }
    default:
        return std::nullopt;
    }
}

bool Tessaro4StateController::WriteRangeMic(const WriteBinding& binding, float value)
{
    const int input = binding.index;
    const auto scaled = static_cast<int>(Parameters().GetParam(binding.id).GetScaledValue(value));
    if (scaled < 0 || scaled > 2)
        return false;
    const std::uint16_t pad = scaled == 1 ? 1 : 0;
    const std::uint16_t boost = scaled == 2 ? 1 : 0;
    if (Current(4, input) != pad && !WriteRegister(RegisterEntity, 4, input, Word(pad), kImmediateTimeoutMs)) {
        LOG_ERROR("internal", "Could not send MIC PAD.");
        return false;
    }
    if (Current(6, input) != boost && !WriteRegister(RegisterEntity, 6, input, Word(boost), kImmediateTimeoutMs)) {
        LOG_ERROR("internal", "Could not send MIC BOOST.");
        return false;
    }
    return true;
}

bool Tessaro4StateController::WriteMixerGain(const GainBinding& gain)
{
    const float pan = Stored(gain.panId);
    const USBParameter& level = Parameters().GetParam(gain.levelId);
    const float levelDb = level.GetScaledValue(level.mValue.GetFloat());
    const GainPair words = EncodeGains(pan, levelDb);
    std::vector<std::uint8_t> payload = Word(words.left);
    const std::vector<std::uint8_t> right = Word(words.right);
    payload.insert(payload.end(), right.begin(), right.end());
    LOG_INFO("gui", "Update channel ", gain.channel, " dB ", levelDb, " pan ", pan);
    return QueueRegisterWrite(gain.levelId, GainEntity, gain.reg, 2 * gain.channel, std::move(payload));
}

bool Tessaro4StateController::WriteLevel87(const WriteBinding& binding, float value)
{
    const float db = Parameters().GetParam(binding.id).GetScaledValue(value);
    const std::uint16_t word = value == 0.0f ? kSilence : EncodeLevel(db, -76.0f, true);
    const bool queued = QueueRegisterWrite(binding.id, RegisterEntity, 87, binding.index, Word(word));
    if (Current(328) == 0)
        UpdateSpeakersB(db);
    StartHold(kAnalogOutputHold);
    return queued;
}

bool Tessaro4StateController::WriteSpdifMode()
{
    std::uint16_t mode = 0;
    if (StoredByName(kSpdifType) > 0.5f) {
        PostByName(kDigitalCoaxFormat, 1.0f);
        PostByName(kSpdifEnabled, 1.0f);
        mode = 2;
    } else if (StoredByName(kDigitalCoaxFormat) > 0.5f) {
        PostByName(kSpdifEnabled, 1.0f);
        mode = 1;
    } else {
        PostByName(kSpdifEnabled, 0.0f);
    }
    const bool written = WriteRegister(RegisterEntity, 322, 0, Word(mode), kImmediateTimeoutMs);
    UpdateAdatAvailability();
    return written;
}

void Tessaro4StateController::UpdateSpeakersB(float levelDb)
{
    float total = levelDb + StoredScaled(kSpeakersTrimLevel);
    total = std::min(std::max(total, -76.0f), 0.0f);
    const std::uint16_t word = EncodeLevel(total, -76.0f, true);
    const USBParameter& speakersB = GetParam("Analog Output 2 Level");
    Post(speakersB.mId, speakersB.GetNormalisedValue(RoundTenth(Fixed8_8ToDb(word, -76.0f, 0.0f))));
    QueueRegisterWrite(speakersB.mId, RegisterEntity, 87, 1, Word(word));
}

void Tessaro4StateController::ShowLoadingScreen(bool show)
{
    if (show || !Host().IsPresetImportRunning())
        PostByName("BASE_Show_Loading_Screen", show ? 1.0f : 0.0f);
}

bool Tessaro4StateController::ChangeSampleRate(float value)
{
    const auto device = LockDevice();
    if (!device)
        return false;
    ShowLoadingScreen(true);
    const USBParameter& rate = GetParam(std::string(kSampleRate));
    const bool done = device->SetSampleRate(static_cast<std::uint32_t>(rate.GetScaledValue(value)), 10000);
    mServices.sleep(kSampleRateSettle);
    ShowLoadingScreen(false);
    std::lock_guard<std::recursive_mutex> lock(mImageMutex);
    UpdateAdatAvailability();
    return done;
}

bool Tessaro4StateController::ChangeClockSource()
{
    const auto device = LockDevice();
    if (!device)
        return false;
    ShowLoadingScreen(true);
    const auto source = static_cast<std::uint8_t>(static_cast<int>(StoredScaled(kClockSource)) & 0xFF);
    const bool done = device->SetClockSource(source, kClockTimeoutMs);
    mServices.sleep(kClockSettle);
    ShowLoadingScreen(false);
    return done;
}

}  // namespace Velmara::Tessaro::TS4
