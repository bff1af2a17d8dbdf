/*
 * Carries a parameter change to the unit's registers. HandleParamChange looks the id up among the
 * single writes, then among the multi writes, where ApplyWriteRule picks a method by register;
 * sample rate and clock source are matched by name last. The methods end in WriteRegister, either
 * at once or as a job queued under a parameter id, as the level and mixer gain writes do. Many of
 * them rebuild a whole word from stored parameters or from Current register values, and some post
 * values to other parameters so that the settings agree with what was sent.
 */
#include "basictools/log/CLog.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/names/Tessaro4ParameterNames.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4Levels.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4Registers.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/protocol/AudioControl.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>

namespace Velmara::Tessaro::TS4 {

namespace {

using namespace Names;

using USB::Protocol::Tessaro4::GainEntity;
using USB::Protocol::Tessaro4::RegisterEntity;
constexpr unsigned int kQueuedWriteTimeoutMs = 500;
constexpr unsigned int kImmediateTimeoutMs = 500;
constexpr unsigned int kDeviceNameTimeoutMs = 10000;
constexpr unsigned int kClockTimeoutMs = 10000;
// Slept after the device call returns, while the loading screen is still up; the clock source has
// its own, longer wait.
constexpr std::chrono::milliseconds kSampleRateSettle{1000};
constexpr std::chrono::milliseconds kClockSettle{1500};
constexpr float kReampLevelDb = -30.0f;
constexpr int kSpeakersB = 1;  // the second word of the analog output levels

// Low byte first: 0x1234 becomes 34 12.
std::vector<std::uint8_t> Word(std::uint16_t value)
{
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

// Where the level registers written as queued 8.8 dB words go silent.
struct LevelFloor {
    int reg;
    float floorDb;
    bool silenceFlag;
};

// Every register whose rule ends in WriteQueuedLevel needs a row here, SpeakersTrim included,
// because WriteSpeakersTrim forwards to it.
constexpr LevelFloor kLevelFloors[] = {
    {Reg::MixerOutputLevel, -61.0f, true}, {Reg::AuxLevel, -61.0f, true},
    {Reg::LineInputGain, 0.0f, false},     {Reg::TalkbackLevel, -127.0f, false},
    {Reg::SpeakersTrim, -12.0f, false},
};

LevelFloor LevelFloorOf(int reg)
{
    const auto found = std::find_if(std::begin(kLevelFloors), std::end(kLevelFloors),
                                    [reg](const LevelFloor& floor) { return floor.reg == reg; });
    // A rule without a matching row throws here, before anything is queued.
    if (found == std::end(kLevelFloors))
        throw std::logic_error("no level floor for register " + std::to_string(reg));
    return *found;
}

}  // namespace

// Blocks until the request has finished or timed out. True means that as many bytes went out as
// the payload holds; without a device it returns false.
bool Tessaro4StateController::WriteRegister(int entity, int reg, int sub,
                                            const std::vector<std::uint8_t>& bytes, unsigned int timeoutMs)
{
    const auto device = LockDevice();
    if (!device)
        return false;
    // A negative sub stands for none and goes out as 0; the bare cast would turn -1 into 65535.
    const std::uint16_t wValue = USB::Protocol::Tessaro4::RegisterAddress(
        static_cast<std::uint16_t>(reg), static_cast<std::uint16_t>(std::max(sub, 0)));
    std::vector<std::uint8_t> data = bytes;
    // Starts at 0, so a request that fails before it reports a count does not match a non-empty
    // payload.
    std::uint32_t transferred = 0;
    device->CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
        return audio->ClassRequestOut(0, static_cast<std::uint8_t>(entity), wValue,
                                      static_cast<std::uint16_t>(data.size()), data.data(), transferred,
                                      timeoutMs, USB::Protocol::AudioRequest::Mem);
    });
    return transferred == data.size();
}

// The result says only that the job was handed over. Whether the unit took the bytes is known
// later, from the value the job returns to mJobs.
bool Tessaro4StateController::QueueRegisterWrite(int key, int entity, int reg, int sub,
                                                 std::vector<std::uint8_t> bytes)
{
    // The job may run after this method has returned, so it owns its bytes and holds the rest by
    // value. It also holds this, so the controller has to outlive the jobs it queues.
    mJobs.Put(key, [this, entity, reg, sub, bytes = std::move(bytes)] {
        return WriteRegister(entity, reg, sub, bytes, kQueuedWriteTimeoutMs);
    });
    return true;
}

// False means that nothing handled the id or that the write failed; the caller cannot tell the two
// apart. The text is used by single writes alone.
bool Tessaro4StateController::HandleParamChange(std::int32_t id, float value, const std::string& text)
{
    if (const auto single = mSingleWrites.find(id); single != mSingleWrites.end())
        return WriteSingle(single->second, value, text);
    if (const auto multi = mMultiWrites.find(id); multi != mMultiWrites.end()) {
        // The first register binding that has a rule settles the result, even when that rule
        // fails, and later bindings are not tried. One rule must therefore do all the work for its
        // parameter.
        for (const WriteBinding& binding : multi->second) {
            if (binding.entity != RegisterEntity)
                continue;
            if (const std::optional<bool> result = ApplyWriteRule(binding, value))
                return *result;
        }
    }
    // Reached also by an id whose multi bindings have no rule, so these two parameters may have
    // bindings and still be handled by name.
    const std::string& name = Parameters().GetParam(id).mName;
    if (name == kSampleRate)
        return ChangeSampleRate(value);
    if (name == kClockSource)
        return ChangeClockSource();
    return false;
}

// Sends either the text or a small index. Everything but the device name goes through the queue.
bool Tessaro4StateController::WriteSingle(const WriteBinding& binding, float value, const std::string& text)
{
    std::vector<std::uint8_t> payload;
    if (!text.empty()) {
        // The characters go out as they are, with no terminator and no length in front.
        payload.assign(text.begin(), text.end());
    } else {
        const USBParameter& parameter = Parameters().GetParam(binding.id);
        // Without a list of items the parameter is a switch: any value but 0 counts as on.
        int v = value != 0.0f ? 1 : 0;
        if (!parameter.mItems.empty()) {
            const auto count = static_cast<int>(parameter.mItems.size());
            // The normalised value picks one of count equal steps. With 4 items, 0.5 gives 2, and
            // 1.0 gives 4, which the clamp brings back to the last item, 3.
            v = std::clamp(static_cast<int>(value * static_cast<float>(count)), 0, count - 1);
        }
        // Both bytes carry the index, so item 3 goes out as 03 03.
        payload = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)};
    }
    // An explicit sub-index wins; a negative one falls back on the binding's index. ApplyWriteRule
    // follows the same order.
    const int sub = binding.sub >= 0 ? binding.sub : binding.index;
    // Written directly rather than queued, because deviceRenamed may be called only once the unit
    // has taken the whole name, and a queued write could not tell that here.
    if (binding.reg == Reg::DeviceName) {
        const bool written = WriteRegister(binding.entity, binding.reg, sub, payload, kDeviceNameTimeoutMs);
        if (written && mServices.deviceRenamed)
            mServices.deviceRenamed();
        return written;
    }
    return QueueRegisterWrite(binding.id, binding.entity, binding.reg, sub, std::move(payload));
}

// A parameter change on its way to a register, with what the write rules make of its value.
struct WriteRequest {
    // A reference, so a rule must not keep the request after it returns.
    const WriteBinding& binding;
    float value;            // normalised
    float scaled;           // in the parameter's units
    std::uint16_t integer;  // the scaled value as a word, 0 below 0
    int sub;
};

// No value means that the register has no rule and the caller may go on looking; false means that
// a rule ran and failed.
std::optional<bool> Tessaro4StateController::ApplyWriteRule(const WriteBinding& binding, float value)
{
    using Rule = bool (Tessaro4StateController::*)(const WriteRequest&);
    // Built on the first call and shared by all controllers, hence pointers to members that are
    // applied to this object below.
    static const std::map<int, Rule> kRules = [] {
        std::map<int, Rule> rules = {
            {Reg::InputPad, &Tessaro4StateController::WriteRangeMic},
            {Reg::InputBoost, &Tessaro4StateController::WriteRangeMic},
            {Reg::InputInstrument, &Tessaro4StateController::WriteInstrument},
            {Reg::TalkbackRouting, &Tessaro4StateController::WriteRoutingSwitches},
            {Reg::ListenPflRouting, &Tessaro4StateController::WriteRoutingSwitches},
            {Reg::Inputs56State, &Tessaro4StateController::WriteInputs56State},
            {Reg::Inputs78State, &Tessaro4StateController::WriteInputs78State},
            {Reg::AnalogOutputSource, &Tessaro4StateController::WriteWord},
            {Reg::AuxSource, &Tessaro4StateController::WriteWord},
            {Reg::AdatOutputSource, &Tessaro4StateController::WriteWord},
            {Reg::SpdifOutputSource, &Tessaro4StateController::WriteWord},
            {Reg::LoopbackSource, &Tessaro4StateController::WriteWord},
            {Reg::AnalogOutputLevel, &Tessaro4StateController::WriteAnalogOutputLevel},
            {Reg::AuxReamp, &Tessaro4StateController::WriteReamp},
            {Reg::OutputGroundLift, &Tessaro4StateController::WriteGroundLift},
            {Reg::MixerOutputLevel, &Tessaro4StateController::WriteQueuedLevel},
            {Reg::AuxLevel, &Tessaro4StateController::WriteQueuedLevel},
            {Reg::LineInputGain, &Tessaro4StateController::WriteQueuedLevel},
            {Reg::TalkbackLevel, &Tessaro4StateController::WriteQueuedLevel},
            {Reg::InputLinks, &Tessaro4StateController::WriteInputLinks},
            {Reg::SpdifMode, &Tessaro4StateController::WriteSpdifMode},
            {Reg::SpeakersLink, &Tessaro4StateController::WriteSpeakersLink},
            {Reg::SpeakersTrim, &Tessaro4StateController::WriteSpeakersTrim},
            {Reg::SpeakersDimLevel, &Tessaro4StateController::WriteDimLevel},
        };
        // Both gain registers of each mixer share one rule. They are added from kMixers, so a new
        // mixer there needs no row above.
        for (const MixerRegisters& mixer : kMixers)
            rules[mixer.gainsAnalog] = rules[mixer.gainsOthers] = &Tessaro4StateController::WriteGainPair;
        return rules;
    }();

    // Scaled from the incoming value, whereas the rules that call StoredByName or StoredScaled see
    // what the parameter set holds at that moment.
    const float scaled = Parameters().GetParam(binding.id).GetScaledValue(value);
    // Converting a negative float to an unsigned word is undefined, so it is raised to 0 first.
    // The fraction is cut: 3.7 gives 3 and -12.5 gives 0, which is why the dB rules work from
    // scaled instead.
    const WriteRequest request{binding, value, scaled, static_cast<std::uint16_t>(std::max(0.0f, scaled)),
                               binding.sub >= 0 ? binding.sub : binding.index};
    const auto rule = kRules.find(binding.reg);
    if (rule == kRules.end())
        return std::nullopt;
    return (this->*rule->second)(request);
}

// Waits for the transfer, so the result tells whether the unit took the word; QueueWord returns
// before that is known.
bool Tessaro4StateController::WriteNow(int reg, int sub, std::uint16_t word)
{
    return WriteRegister(RegisterEntity, reg, sub, Word(word), kImmediateTimeoutMs);
}

bool Tessaro4StateController::QueueWord(int key, int reg, int sub, std::uint16_t word)
{
    return QueueRegisterWrite(key, RegisterEntity, reg, sub, Word(word));
}

bool Tessaro4StateController::WriteWord(const WriteRequest& request)
{
    return WriteNow(request.binding.reg, request.sub, request.integer);
}

// Pad (register 4) and boost (register 6) of a microphone input as one three-way range.
bool Tessaro4StateController::WriteRangeMic(const WriteRequest& request)
{
    const int input = request.binding.index;
    const auto range = static_cast<int>(request.scaled);
    if (range < 0 || range > 2)
        return false;
    // Range 0 clears both bits, 1 sets the pad alone and 2 the boost alone, so the two are never
    // asked for together.
    const std::uint16_t pad = range == 1 ? 1 : 0;
    const std::uint16_t boost = range == 2 ? 1 : 0;
    // Only a bit that differs from the current register value is sent. Going from range 1 to 2
    // sends pad 0, then boost 1. If the pad fails, the boost is left as it was.
    if (Current(Reg::InputPad, input) != pad && !WriteNow(Reg::InputPad, input, pad)) {
        LOG_ERROR("internal", "Could not send MIC PAD.");
        return false;
    }
    if (Current(Reg::InputBoost, input) != boost && !WriteNow(Reg::InputBoost, input, boost)) {
        LOG_ERROR("internal", "Could not send MIC BOOST.");
        return false;
    }
    return true;
}

bool Tessaro4StateController::WriteInstrument(const WriteRequest& request)
{
    const bool written = WriteNow(Reg::InputInstrument, request.sub, request.integer);
    const std::uint16_t kind = Current(Reg::InputKind, request.sub);
    // Position in a four-way choice, in thirds: instrument is 1, kind 1 is two thirds, kind 2 one
    // third and any other kind 0. If switching the instrument on fails, the kind is posted
    // instead, which takes the choice back on screen.
    const float type = written && request.integer == 1 ? 1.0f
                       : kind == 1                     ? 0.6666667f
                       : kind == 2                     ? 0.33333334f
                                                       : 0.0f;
    Post(Expanded(kInputChannelType, request.sub), type);
    return written;
}

// The request only identifies the register and channel. The gains come from the stored level and
// pan, so a change of either one resends the full pair.
bool Tessaro4StateController::WriteGainPair(const WriteRequest& request)
{
    const WriteBinding& binding = request.binding;
    const auto gain = std::find_if(mListC.begin(), mListC.end(), [&](const GainBinding& g) {
        return g.reg == binding.reg && g.channel == binding.index;
    });
    if (gain == mListC.end())
        return false;
    const bool queued = WriteMixerGain(*gain);
    if (IsAnalogGainRegister(binding.reg))
        StartHold(kMixerHold);
    return queued;
}

// A word of routing bits, each from its switch.
bool Tessaro4StateController::WriteRoutingSwitches(const WriteRequest& request)
{
    // The order of the names fixes the bit numbers. The word is rebuilt from all the switches, so
    // changing one keeps the others: with the first and third on, it is 1 + 4 = 5.
    const std::span<const std::string_view> switches = RoutingSwitches(request.binding.reg);
    std::uint16_t word = 0;
    for (std::size_t bit = 0; bit < switches.size(); ++bit)
        if (StoredByName(switches[bit]) > 0.5f)
            word = static_cast<std::uint16_t>(word | (1u << bit));
    return WriteNow(request.binding.reg, 0, word);
}

bool Tessaro4StateController::WriteInputs56State(const WriteRequest& request)
{
    const std::uint16_t links = Current(Reg::InputLinks);
    // A state other than 0 needs inputs 5 and 6 linked, so a missing link is shown and written
    // before the state itself.
    if (request.integer != 0 && (links & kInputs56Linked) == 0) {
        PostByName(kInput56Link, 1.0f);
        // Inputs 7/8 keep their link.
        WriteNow(Reg::InputLinks, 0, static_cast<std::uint16_t>(links | kInputs56Linked));
    }
    const bool written = WriteNow(Reg::Inputs56State, 0, request.integer);
    // The image follows only a write that succeeded. The lock is taken after the transfer, so it
    // is not held here while the unit answers.
    if (written) {
        std::lock_guard<std::recursive_mutex> lock(mImageMutex);
        UpdateInputs56(request.integer);
    }
    return written;
}

// Unlike inputs 5/6, a state other than 0 sets no link bit first.
bool Tessaro4StateController::WriteInputs78State(const WriteRequest& request)
{
    const bool written = WriteNow(Reg::Inputs78State, 0, request.integer);
    if (written) {
        std::lock_guard<std::recursive_mutex> lock(mImageMutex);
        UpdateInputs78(request.integer);
    }
    return written;
}

// Both links share one word, so it is built from both switches whichever of them changed.
bool Tessaro4StateController::WriteInputLinks(const WriteRequest&)
{
    const auto word = static_cast<std::uint16_t>((StoredByName(kInput56Link) > 0.5f ? kInputs56Linked : 0) |
                                                 (StoredByName(kInput78Link) > 0.5f ? kInputs78Linked : 0));
    return WriteNow(Reg::InputLinks, 0, word);
}

// A level word queued under the parameter's key, with the register's floor.
bool Tessaro4StateController::WriteQueuedLevel(const WriteRequest& request)
{
    const LevelFloor floor = LevelFloorOf(request.binding.reg);
    return QueueWord(request.binding.id, request.binding.reg, request.sub,
                     EncodeLevel(request.scaled, floor.floorDb, floor.silenceFlag));
}

bool Tessaro4StateController::WriteAnalogOutputLevel(const WriteRequest& request)
{
    const WriteBinding& binding = request.binding;
    const float db = request.scaled;
    // The bottom of the control is sent as silence whatever dB value it scales to; above it the
    // level is encoded against the floor.
    const std::uint16_t word = request.value == 0.0f ? kSilence : EncodeLevel(db, kAnalogOutputFloorDb, true);
    const bool queued = QueueWord(binding.id, Reg::AnalogOutputLevel, binding.index, word);
    if (Current(Reg::SpeakersLink) == 0)
        UpdateSpeakersB(db);
    StartHold(kAnalogOutputHold);
    return queued;
}

// Re-amping an auxiliary output also sets its level.
bool Tessaro4StateController::WriteReamp(const WriteRequest& request)
{
    const bool written = WriteNow(Reg::AuxReamp, request.sub, request.integer);
    // The level is touched only when re-amping was switched on and the unit took it. The result
    // reports the re-amp write alone, and switching off leaves the level where it is.
    if (written && request.integer == 1)
        WriteNow(Reg::AuxLevel, request.sub, LevelWord(kReampLevelDb, true));
    return written;
}

// Both bits of the ground lift follow the one switch.
bool Tessaro4StateController::WriteGroundLift(const WriteRequest& request)
{
    const std::uint16_t lift = request.scaled > 0.0f ? 1 : 0;
    // The second bit is not sent if the first one fails.
    return WriteNow(Reg::OutputGroundLift, 0, lift) && WriteNow(Reg::OutputGroundLift, 1, lift);
}

bool Tessaro4StateController::WriteSpeakersLink(const WriteRequest& request)
{
    const bool written = WriteNow(Reg::SpeakersLink, 0, static_cast<std::uint16_t>(request.value));
    if (written && request.value > 0.5f)
        UpdateSpeakersB(StoredScaled("Analog Output 1 Level"));
    return written;
}

bool Tessaro4StateController::WriteSpeakersTrim(const WriteRequest& request)
{
    const bool queued = WriteQueuedLevel(request);
    if (Current(Reg::SpeakersLink) == 0) {
        mSpeakersPending = true;
        // Speakers B are worked out from the stored level of output 1 and the stored trim, not
        // from the request, so the new trim must already be stored.
        UpdateSpeakersB(StoredScaled("Analog Output 1 Level"));
    }
    return queued;
}

bool Tessaro4StateController::WriteDimLevel(const WriteRequest& request)
{
    // A negative scaled value has become 0 by now and picks the first level. An index past the
    // table throws before anything is sent.
    const auto index = static_cast<std::size_t>(request.integer);
    if (index >= std::size(kDimLevels))
        throw std::out_of_range("dim level index " + std::to_string(index));
    return WriteNow(Reg::SpeakersDimLevel, 0, LevelWord(kDimLevels[index], true));
}

// The pan is passed on normalised, the level in dB.
GainPair Tessaro4StateController::StoredGains(const GainBinding& gain)
{
    const USBParameter& level = Parameters().GetParam(gain.levelId);
    return EncodeGains(Stored(gain.panId), level.GetScaledValue(level.mValue.GetFloat()));
}

bool Tessaro4StateController::WriteMixerGain(const GainBinding& gain)
{
    const float pan = Stored(gain.panId);
    const USBParameter& level = Parameters().GetParam(gain.levelId);
    const float levelDb = level.GetScaledValue(level.mValue.GetFloat());
    const GainPair words = StoredGains(gain);
    // Left and right travel as four bytes in one request, left first, so the pair cannot be split.
    // It starts at twice the channel number: channel 3 begins at sub-index 6.
    std::vector<std::uint8_t> payload = Word(words.left);
    const std::vector<std::uint8_t> right = Word(words.right);
    payload.insert(payload.end(), right.begin(), right.end());
    LOG_INFO("gui", "Update channel ", gain.channel, " dB ", levelDb, " pan ", pan);
    // Keyed by the level's id even when the pan was moved, so both kinds of change share one key.
    return QueueRegisterWrite(gain.levelId, GainEntity, gain.reg, 2 * gain.channel, std::move(payload));
}

// The type switch wins and gives 2; otherwise the coax format gives 1, and neither gives 0. The
// dependent switches are posted before the write, so they change whatever its result.
bool Tessaro4StateController::WriteSpdifMode(const WriteRequest&)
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
    const bool written = WriteNow(Reg::SpdifMode, 0, mode);
    std::lock_guard<std::recursive_mutex> lock(mImageMutex);
    UpdateAdatAvailability();
    return written;
}

void Tessaro4StateController::UpdateSpeakersB(float levelDb)
{
    float total = levelDb + StoredScaled(kSpeakersTrimLevel);
    // Held between the floor and 0 dB: a level of -2 with a trim of +5 gives 0, not 3.
    total = std::min(std::max(total, kAnalogOutputFloorDb), 0.0f);
    const std::uint16_t word = EncodeLevel(total, kAnalogOutputFloorDb, true);
    const USBParameter& speakersB = GetParam("Analog Output 2 Level");
    // The value shown is decoded from the encoded word, so it matches what is sent rather than the
    // unrounded sum.
    Post(speakersB.mId,
         speakersB.GetNormalisedValue(RoundTenth(Fixed8_8ToDb(word, kAnalogOutputFloorDb, 0.0f))));
    QueueWord(speakersB.mId, Reg::AnalogOutputLevel, kSpeakersB, word);
}

void Tessaro4StateController::ShowLoadingScreen(bool show)
{
    // An import in progress keeps the loading screen up and hides it itself: this write may reach
    // the unit after the import has hidden it.
    if (!Host().IsPresetImportRunning())
        PostByName("BASE_Show_Loading_Screen", show ? 1.0f : 0.0f);
}

bool Tessaro4StateController::ChangeSampleRate(float value)
{
    // Checked before the loading screen goes up, so that leaving early cannot strand it there.
    const auto device = LockDevice();
    if (!device)
        return false;
    ShowLoadingScreen(true);
    const USBParameter& rate = GetParam(std::string(kSampleRate));
    const bool done = device->SetSampleRate(static_cast<std::uint32_t>(rate.GetScaledValue(value)), 10000);
    // The wait runs after a failed call too, and the calling thread is blocked throughout.
    mServices.sleep(kSampleRateSettle);
    ShowLoadingScreen(false);
    // Comes after the change, since the ADAT availability is to be worked out once the new rate
    // has been requested.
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
    // Takes the stored choice, as this method is given no value; it must be stored before the
    // call.
    const auto source = static_cast<std::uint8_t>(static_cast<int>(StoredScaled(kClockSource)) & 0xFF);
    const bool done = device->SetClockSource(source, kClockTimeoutMs);
    mServices.sleep(kClockSettle);
    ShowLoadingScreen(false);
    return done;
}

}  // namespace Velmara::Tessaro::TS4
