/*
 * Carries what the unit reports into the parameters. For a bound register the previous and current
 * images are compared; on the first pass or after a change, the word is either converted straight
 * to its parameter or handed to a decoder that combines registers and may post several parameters.
 * Mixer gains are handled as pairs, and meters arrive as a separate block of data. Image access
 * from the meter and sample rate callbacks is guarded by one mutex, and edits of the clock source
 * labels by another.
 */
#include "basictools/log/CLog.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/names/ParameterNameTemplates.h"
#include "tscc/src/Controller/params/names/Tessaro4ParameterNames.h"
#include "tscc/src/StateControllers/MeterBatch.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4Levels.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4Registers.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"
#include "velmarausblib/src/protocol/AudioControl.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Tessaro::TS4 {

namespace {

using namespace Names;

constexpr float kOneStep = 0.33333334f;      // one item of a four-item list, normalised
constexpr float kMeterScale = 1.192093e-7f;  // 2^-23
// Meter moves of this size or less are not posted.
constexpr float kMeterThreshold = 1e-4f;
constexpr int kAnalogInputMeters = 8;
// Index of the first meter used for loopback; the three sources follow as left and right pairs, at
// 24 to 29.
constexpr int kMixerMainMeters = 24;
constexpr std::uint32_t kLoopbackMaxRate = 48000;

// The registers read as 8.8 dB words, limited to their parameters' ranges; the others read as numbers.
struct LevelRange {
    int reg;
    float minimumDb;
    float maximumDb;
};

constexpr LevelRange kLevelRanges[] = {
    {Reg::MixerOutputLevel, -127.0f, 12.0f},
    {Reg::AuxLevel, -127.0f, 12.0f},
    {Reg::SpeakersTrim, -12.0f, 12.0f},
    {Reg::LineInputGain, 0.0f, 24.0f},
};

float Bit(std::uint16_t word, int bit)
{
    return (word >> bit) & 1u ? 1.0f : 0.0f;
}

// An analog output's level word as its parameter's value.
float NormalisedOutputLevel(const USBParameter& level, std::uint16_t word)
{
    // Read as a signed 8.8 number, 0x8000 would be -128 dB; it means silence here and goes
    // straight to the bottom of the range.
    if (word == kSilence)
        return 0.0f;
    return level.GetNormalisedValue(
        RoundTenth(Fixed8_8ToDb(static_cast<std::int16_t>(word), kAnalogOutputFloorDb, 0)));
}

std::string RateLabel(int rateIndex)
{
    const std::uint32_t rate = RateOfIndex(rateIndex);
    // RateOfIndex gives 0 for an index without a rate, which becomes "(Invalid)": index 1 reads
    // "(48000)", index 6 "(Invalid)".
    return rate ? "(" + std::to_string(rate) + ")" : "(Invalid)";
}

std::string WithoutTrailingBlank(std::string text)
{
    // Callers add a blank of their own before the rate, so a label that already ends in one would
    // otherwise get two.
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

float Tessaro4StateController::Converted(const ReadBinding& binding, std::uint16_t word)
{
    const USBParameter& parameter = Parameters().GetParam(binding.id);
    const auto range = std::find_if(std::begin(kLevelRanges), std::end(kLevelRanges),
                                    [&](const LevelRange& level) { return level.reg == binding.reg; });
    if (range == std::end(kLevelRanges))
        return parameter.GetNormalisedValue(static_cast<float>(word));
    // The cast to a signed type matters for levels below zero: 0xFA00 is -1536, and -1536 / 256 =
    // -6 dB, while unsigned it would be 250.
    return parameter.GetNormalisedValue(
        RoundTenth(Fixed8_8ToDb(static_cast<std::int16_t>(word), range->minimumDb, range->maximumDb)));
}

void Tessaro4StateController::UpdateBinding(const ReadBinding& binding)
{
    // A binding without a sub-address of its own uses its index instead; the decoders below repeat
    // this choice.
    const int sub = binding.sub >= 0 ? binding.sub : binding.index;
    const std::uint16_t before = Previous(binding.reg, sub);
    const std::uint16_t now = Current(binding.reg, sub);
    // The name spans several registers while before and now hold one word each, so the full texts
    // are compared; otherwise a change after the first characters would be missed.
    const bool changed = binding.reg == Reg::DeviceName ? GetImageText(mPrevious) != GetImageText(mCurrent)
                                                        : before != now;
    // On the first pass there is no earlier state to compare with, so each binding is posted
    // whether its word changed or not. A negative id marks a register with no single parameter of
    // its own, which goes to a decoder.
    if (!mInitialised || changed) {
        if (binding.id < 0)
            DecodeRegister(binding, now);
        else
            PostBinding(binding, before, now);
    }
    // This stands outside the change test because the speaker level can stay pending over several
    // passes in which the register does not change.
    if (binding.reg == Reg::AnalogOutputLevel && binding.id < 0 && sub == 0)
        UpdateSpeakersFromImage(binding);
}

// The value of a parameter bound to a register.
void Tessaro4StateController::PostBinding(const ReadBinding& binding, std::uint16_t before, std::uint16_t now)
{
    // The registers named here need more than a plain conversion: the clock pair also sets the
    // lock state, the sample rate updates labels and ADAT availability, and the name is posted as
    // text.
    switch (binding.reg) {
        case Reg::ClockRunning:
            PostRunningClock(binding, now);
            break;
        case Reg::ClockSource:
            PostClockSource(binding, before, now);
            break;
        case Reg::SampleRate:
            SampleRateChanged(RateOfIndex(now));
            break;
        case Reg::DeviceName:
            Host().SetParameterInGuiThread(binding.id, GetImageText(mCurrent), true, 0.0f);
            break;
        default:
            Post(binding.id, Converted(binding, now));
    }
}

void Tessaro4StateController::PostRunningClock(const ReadBinding& binding, std::uint16_t source)
{
    // The clock counts as locked when the running source equals the selected one. Either register
    // can change alone, so this method and PostClockSource both work it out.
    PostByName(kClockLocked, Current(Reg::ClockSource) == source ? 1.0f : 0.0f);
    // Source numbers start at 1 and list positions at 0, so one step is taken off: in a four-item
    // list source 2 gives 2/3 - 1/3 = 1/3, which is position 1.
    Post(binding.id, Converted(binding, source) - kOneStep);
}

// The register holds the source number from 1; the parameter, the list position.
void Tessaro4StateController::PostClockSource(const ReadBinding& binding, std::uint16_t before,
                                              std::uint16_t now)
{
    const USBParameter& clock = Parameters().GetParam(binding.id);
    Post(binding.id, clock.GetNormalisedValue(static_cast<float>(now) - 1.0f));
    PostByName(kClockLocked, Current(Reg::ClockRunning) == now ? 1.0f : 0.0f);
    // Both numbers become list positions. A word of 0 gives -1, which UpdateClockLabels ignores.
    UpdateClockLabels(before - 1, now - 1);
}

void Tessaro4StateController::UpdateSpeakersFromImage(const ReadBinding&)
{
    // The level is copied once per pending request, and only while the speakers link is off. The
    // early returns leave mSpeakersPending set, so a later pass tries again.
    if (!mSpeakersPending || Current(Reg::SpeakersLink) != 0)
        return;
    // After the first pass the copy also waits while the speaker level is on show, so the
    // displayed value does not jump.
    if (mInitialised && mServices.showing && mServices.showing->IsShowing(kSpeakersAOutputLevel))
        return;
    const std::uint16_t word = Current(Reg::AnalogOutputLevel, 0);
    const USBParameter& level = GetParam("Analog Output 1 Level");
    Post(level.mId, NormalisedOutputLevel(level, word));
    mSpeakersPending = false;
}

void Tessaro4StateController::DecodeRegister(const ReadBinding& binding, std::uint16_t value)
{
    using Decoder = void (Tessaro4StateController::*)(const ReadBinding&, std::uint16_t);
    // Registers whose values are only meaningful together share a decoder, which reads the others
    // from the current image. A register with no entry is ignored.
    static const std::map<int, Decoder> kDecoders = {
        {Reg::InputPad, &Tessaro4StateController::DecodeRangeMic},
        {Reg::InputBoost, &Tessaro4StateController::DecodeRangeMic},
        {Reg::InputInstrument, &Tessaro4StateController::DecodeInputKind},
        {Reg::InputKind, &Tessaro4StateController::DecodeInputKind},
        {Reg::TalkbackRouting, &Tessaro4StateController::DecodeRoutingSwitches},
        {Reg::ListenPflRouting, &Tessaro4StateController::DecodeRoutingSwitches},
        {Reg::Inputs56State, &Tessaro4StateController::DecodeInputs56State},
        {Reg::Inputs78State, &Tessaro4StateController::DecodeInputs78State},
        {Reg::LineInputKind, &Tessaro4StateController::DecodeLineInputKind},
        {Reg::AnalogOutputSource, &Tessaro4StateController::DecodeOutputSource},
        {Reg::AnalogOutputLevel, &Tessaro4StateController::DecodeAnalogOutputLevel},
        {Reg::InputLinks, &Tessaro4StateController::DecodeInputLinks},
        {Reg::TalkbackLevel, &Tessaro4StateController::DecodeTalkbackLevel},
        {Reg::SpdifMode, &Tessaro4StateController::DecodeSpdifMode},
        {Reg::SpeakersDimLevel, &Tessaro4StateController::DecodeDimLevel},
        {Reg::DetectedRate, &Tessaro4StateController::DecodeDetectedRate},
        {Reg::DetectedRate + 1, &Tessaro4StateController::DecodeDetectedRate},
        {Reg::DetectedRate + 2, &Tessaro4StateController::DecodeDetectedRate},
    };
    if (const auto decoder = kDecoders.find(binding.reg); decoder != kDecoders.end())
        (this->*decoder->second)(binding, value);
}

// Pad and boost as the three-way range of a microphone input.
void Tessaro4StateController::DecodeRangeMic(const ReadBinding& binding, std::uint16_t)
{
    const int input = binding.sub >= 0 ? binding.sub : binding.index;
    const bool pad = Current(Reg::InputPad, input) != 0;
    const bool boost = Current(Reg::InputBoost, input) != 0;
    const int id = Expanded(kInputChannelRangeMic, input);
    // When pad goes off and boost comes on in one image, the pad binding finds boost set and posts
    // nothing, and the boost binding posts 1.0. Zero is posted only when both are off, so the
    // range does not pass through it in between.
    if (!pad && !boost)
        Post(id, 0.0f);
    else if (binding.reg == Reg::InputPad && pad)
        Post(id, 0.5f);
    else if (binding.reg == Reg::InputBoost && boost)
        Post(id, 1.0f);
}

void Tessaro4StateController::DecodeInputKind(const ReadBinding& binding, std::uint16_t)
{
    const int input = binding.sub >= 0 ? binding.sub : binding.index;
    const std::uint16_t kind = Current(Reg::InputKind, input);
    const std::uint16_t instrument = Current(Reg::InputInstrument, input);
    if (mInitialised && kind == Previous(Reg::InputKind, input) &&
        instrument == Previous(Reg::InputInstrument, input))
        return;
    // Kind 2 is item 1 (microphone). Kind 1 is the jack: item 2 with the instrument word at 0,
    // else item 3. Other kinds give item 0. Kind 1 with instrument 1 thus posts type 3 * kOneStep
    // = 1.0.
    const int type = kind == 2 ? 1 : kind == 1 ? (instrument == 0 ? 2 : 3) : 0;
    Post(Expanded(kInputChannelMic, input), kind == 2 ? 1.0f : 0.0f);
    Post(Expanded(kInputChannelJack, input), kind == 1 ? 1.0f : 0.0f);
    Post(Expanded(kInputChannelType, input), static_cast<float>(type) * kOneStep);
    Post(Expanded(kInputChannelInst, input), kind == 1 && instrument == 1 ? 1.0f : 0.0f);
}

void Tessaro4StateController::DecodeRoutingSwitches(const ReadBinding& binding, std::uint16_t value)
{
    const std::span<const std::string_view> switches = RoutingSwitches(binding.reg);
    // The position in the list is the bit number, so the order of the names must match the
    // register: a value of 5 (binary 101) turns on the first and third switches and turns the rest
    // off.
    for (std::size_t bit = 0; bit < switches.size(); ++bit)
        PostByName(switches[bit], Bit(value, static_cast<int>(bit)));
}

void Tessaro4StateController::DecodeInputs56State(const ReadBinding&, std::uint16_t value)
{
    PostByName(kInput56CommutationState,
               GetParam(std::string(kInput56CommutationState)).GetNormalisedValue(value));
    // The gain, pad and link states depend on this word as well as on the line input kinds, so
    // they are posted again here.
    UpdateInputs56(value);
}

void Tessaro4StateController::DecodeInputs78State(const ReadBinding&, std::uint16_t value)
{
    PostByName(kInput78CommutationState,
               GetParam(std::string(kInput78CommutationState)).GetNormalisedValue(value));
    UpdateInputs78(value);
}

// Whether line input 5-8 has its gain stage.
void Tessaro4StateController::DecodeLineInputKind(const ReadBinding& binding, std::uint16_t value)
{
    const int k = binding.sub >= 0 ? binding.sub : binding.index;
    // Positions 0 to 3 in the register are inputs 5 to 8, which have channel indexes 4 to 7.
    if (!mInitialised || Previous(Reg::LineInputKind, k) != value)
        Post(Expanded(kInputChannelType, k + 4), value ? 1.0f : 0.0f);
    // The pair's shared states depend on both of its inputs, so a change of one refreshes the
    // whole pair: positions 0 and 1 belong to 5/6, positions 2 and 3 to 7/8.
    if (k < 2)
        UpdateInputs56(Current(Reg::Inputs56State));
    else
        UpdateInputs78(Current(Reg::Inputs78State));
}

void Tessaro4StateController::DecodeOutputSource(const ReadBinding& binding, std::uint16_t value)
{
    const int output = binding.sub >= 0 ? binding.sub : binding.index;
    const USBParameter& source = GetParam(ExpandName(kAnalogOutputChannelSource, output, -1, -1));
    const float normalised = source.GetNormalisedValue(value);
    Post(source.mId, normalised);
    // A later source change on the first output also moves the current mixer to the same position;
    // the first pass leaves the mixer selection alone.
    if (mInitialised && output == 0)
        PostByName(kCurrentMixer, normalised);
}

void Tessaro4StateController::DecodeAnalogOutputLevel(const ReadBinding& binding, std::uint16_t value)
{
    // While the hold is set, words from the unit do not overwrite the output level parameter.
    if (mAnalogOutputHold)
        return;
    const int output = binding.sub >= 0 ? binding.sub : binding.index;
    const USBParameter& level = GetParam(ExpandName(kAnalogOutputChannelLevel, output, -1, -1));
    Post(level.mId, NormalisedOutputLevel(level, value));
}

void Tessaro4StateController::DecodeInputLinks(const ReadBinding&, std::uint16_t value)
{
    PostByName(kInput56Link, Bit(value, 0));
    PostByName(kInput78Link, Bit(value, 1));
}

void Tessaro4StateController::DecodeTalkbackLevel(const ReadBinding&, std::uint16_t value)
{
    const USBParameter& level = GetParam(std::string(kTalkbackLevel));
    const float db = Fixed8_8ToDb(static_cast<std::int16_t>(value), -61, 0);
    // Going to amplitude and back returns the same dB value apart from float error, which rounding
    // to 0.1 dB removes.
    Post(level.mId, level.GetNormalisedValue(RoundTenth(20.0f * std::log10(std::pow(10.0f, db / 20.0f)))));
}

// The dim level's item: the position of its dB value in the list.
void Tessaro4StateController::DecodeDimLevel(const ReadBinding&, std::uint16_t value)
{
    const float db = Fixed8_8ToDb(static_cast<std::int16_t>(value), -20, -10);
    // The cast cuts toward zero, so a fraction is dropped before the list is searched: 0xF0C0 is
    // -15.25 dB and is looked up as -15.
    const auto level = static_cast<int>(db);
    const auto entry = std::find(std::begin(kDimLevels), std::end(kDimLevels), static_cast<float>(level));
    const auto index = static_cast<float>(std::distance(std::begin(kDimLevels), entry));
    PostByName(kSpeakersDimLevel, GetParam(std::string(kSpeakersDimLevel)).GetNormalisedValue(index));
}

// The rate a clock source detects, in its label.
void Tessaro4StateController::DecodeDetectedRate(const ReadBinding& binding, std::uint16_t value)
{
    // Position 0 takes its rate from the sample rate register, so the first detected-rate register
    // belongs to position 1, the next to 2 and the last to 3.
    UpdateClockLabel(binding.reg - Reg::DetectedRate + 1, value);
}

void Tessaro4StateController::UpdateInputs56(std::uint16_t state)
{
    const bool g5 = Current(Reg::LineInputKind, 0) != 0;
    const bool g6 = Current(Reg::LineInputKind, 1) != 0;
    // In state 0 each input follows its own gain stage, and linking needs both. States 1 and 2
    // show both gains and the link whatever the line input kinds say. Other states post nothing
    // and leave the last values standing.
    if (state == 0) {
        PostByName("Input 5 Gain State", g5 ? 1.0f : 0.0f);
        PostByName("Input 6 Gain State", g6 ? 1.0f : 0.0f);
        PostByName("Input 5/6 PAD Visibility", g5 || g6 ? 1.0f : 0.0f);
        PostByName("Input 5/6 Link State", g5 && g6 ? 1.0f : 0.0f);
        // A link left on would tie together two inputs of which at least one has no gain stage, so
        // it is switched off.
        if (!(g5 && g6))
            PostByName(kInput56Link, 0.0f);
    } else if (state == 1 || state == 2) {
        PostByName("Input 5 Gain State", 1.0f);
        PostByName("Input 6 Gain State", 1.0f);
        PostByName("Input 5/6 PAD Visibility", 0.0f);
        PostByName("Input 5/6 Link State", 1.0f);
    }
}

void Tessaro4StateController::UpdateInputs78(std::uint16_t state)
{
    const bool g7 = Current(Reg::LineInputKind, 2) != 0;
    const bool g8 = Current(Reg::LineInputKind, 3) != 0;
    if (state == 0) {
        PostByName("Input 7 Gain State", g7 ? 1.0f : 0.0f);
        PostByName("Input 8 Gain State", g8 ? 1.0f : 0.0f);
        PostByName("Input 7/8 PAD Visibility", g7 || g8 ? 1.0f : 0.0f);
        PostByName("Input 7/8 Link State", g7 && g8 ? 1.0f : 0.0f);
        if (!(g7 && g8))
            PostByName(kInput78Link, 0.0f);
    } else if (state == 1) {
        PostByName("Input 7 Gain State", 0.0f);
        PostByName("Input 8 Gain State", 0.0f);
        PostByName("Input 7/8 PAD Visibility", 0.0f);
        PostByName("Input 7/8 Link State", 0.0f);
    }
}

void Tessaro4StateController::DecodeSpdifMode(const ReadBinding&, std::uint16_t mode)
{
    // An unknown mode resets only the type and the coax format; the enabled state and the ADAT
    // channels keep their values.
    if (mode > 2) {
        PostByName(kSpdifType, 0.0f);
        PostByName(kDigitalCoaxFormat, 0.0f);
        return;
    }
    // ADAT availability depends on this mode as well as on the sample rate, so it is worked out
    // again for each valid mode change.
    UpdateAdatAvailability();
    PostByName(kSpdifEnabled, mode == 0 ? 0.0f : 1.0f);
    PostByName(kSpdifType, mode == 2 ? 1.0f : 0.0f);
    PostByName(kDigitalCoaxFormat, mode == 0 ? 0.0f : 1.0f);
}

void Tessaro4StateController::UpdateAdatAvailability()
{
    const std::uint32_t rate = RateOfIndex(Current(Reg::SampleRate));
    float enabled = 1.0f;
    float disableButtons = 0.0f;
    float hide = 0.0f;
    // At 176400 or 192000 ADAT is off altogether. At 88200 or 96000 it stays on, but channels 5-8
    // are disabled and hidden when the S/PDIF mode is 2. At 44100 and 48000 everything is
    // available, and so it is for an index without a rate, which counts as 0.
    if (rate > 96000) {
        enabled = 0.0f;
        hide = 1.0f;
    } else if (rate > 48000 && Current(Reg::SpdifMode) == 2) {
        disableButtons = 1.0f;
        hide = 1.0f;
    }
    PostByName(kAdatEnabled, enabled);
    PostByName(kDisableAdatButtons58, disableButtons);
    PostByName(kHideAdatChannels58, hide);
}

void Tessaro4StateController::UpdateMixerGain(const GainBinding& gain)
{
    // Gain words are stored as left and right neighbours, so channel 3 uses words 6 and 7.
    const int left = 2 * gain.channel;
    const GainPair now{Current(gain.reg, left), Current(gain.reg, left + 1)};
    const GainPair before{Previous(gain.reg, left), Previous(gain.reg, left + 1)};
    // Both words count: a change of the right gain alone moves pan and level too.
    const bool changed = now.left != before.left || now.right != before.right;
    if ((mInitialised && !changed) || mMixerHold)
        return;
    // Pan and level that already give the unit's words stay: decoded, they would come back
    // rounded, and an export of them would not give the same words again.
    if (mInitialised && StoredGains(gain) == now)
        return;
    const PanLevel decoded = DecodeGains(now);
    Post(gain.panId, decoded.pan);
    Post(gain.levelId, Parameters().GetParam(gain.levelId).GetNormalisedValue(decoded.levelDb));
    LOG_INFO("gui", "Update ", gain.channel, " DB ", decoded.levelDb, " pan ", decoded.pan);
}

void Tessaro4StateController::UpdateMeters(const std::vector<std::uint8_t>& data)
{
    // The image is read below for the talkback state and sample rate, so its mutex is held for the
    // whole update.
    std::lock_guard<std::recursive_mutex> lock(mImageMutex);
    // A block shorter than expected replaces only the start; the remaining meters keep their
    // earlier bytes.
    std::copy_n(data.begin(), std::min(data.size(), mMeterBlock.size()), mMeterBlock.begin());
    const int talkbackVu = Id(kTalkbackVu);
    MeterBatch changed;
    std::array<float, 48> levels{};
    for (std::size_t i = 0; i < mMeterIds.size(); ++i) {
        // Four little-endian bytes form one signed word. They are widened to unsigned first so
        // that shifting the top byte by 24 cannot overflow a signed int.
        const auto word = static_cast<std::int32_t>(
            std::uint32_t{mMeterBlock[4 * i]} | std::uint32_t{mMeterBlock[4 * i + 1]} << 8 |
            std::uint32_t{mMeterBlock[4 * i + 2]} << 16 | std::uint32_t{mMeterBlock[4 * i + 3]} << 24);
        // The shift drops the lowest byte and keeps the sign, leaving a 24-bit value that scales
        // to -1..1: 0x40000000 becomes 0x400000, and 4194304 * 2^-23 = 0.5.
        levels[i] = static_cast<float>(word >> 8) * kMeterScale;
        // The cache holds the last level posted, not the last one measured, so a slow drift adds
        // up until it passes the threshold.
        if (std::fabs(levels[i] - mMeterCache[i]) > kMeterThreshold) {
            mMeterCache[i] = levels[i];
            changed.Set(mMeterIds[i], levels[i]);
        }
        if (i < kAnalogInputMeters) {
            // The eighth analog input, index 7, supplies the talkback level while the talkback
            // state is 1. A zero is queued only while the stored level is not already zero, so a
            // resting meter adds nothing.
            if (i == kAnalogInputMeters - 1 && Current(Reg::TalkbackState) == 1)
                changed.Set(talkbackVu, levels[i]);
            else if (Stored(talkbackVu) != 0.0f)
                changed.Set(talkbackVu, 0.0f);
        }
    }
    const auto source = static_cast<int>(StoredScaled(kLoopbackSource));
    // Loopback meters run only up to 48000 and with source 1 to 3; otherwise their level is 0,
    // which makes them fall when loopback stops.
    const bool loopback = RateOfIndex(Current(Reg::SampleRate)) <= kLoopbackMaxRate && source >= 1 &&
                          source <= 3;
    for (int side = 0; side < 2; ++side) {
        const int id = Expanded(kLoopbackChannelVu, side);
        // For source 2 and the right side this is meter 24 + 2 * 1 + 1 = 27.
        const float level = loopback ? levels[kMixerMainMeters + 2 * (source - 1) + side] : 0.0f;
        if (std::fabs(level - Stored(id)) > kMeterThreshold)
            changed.Set(id, level);
    }
    std::move(changed).Post(Host());
}

void Tessaro4StateController::OnSampleRateChanged(std::uint8_t, std::uint8_t, std::uint32_t rate)
{
    // SampleRateChanged reads the image, so the lock is taken before the call.
    std::lock_guard<std::recursive_mutex> lock(mImageMutex);
    SampleRateChanged(rate);
}

void Tessaro4StateController::SampleRateChanged(std::uint32_t rate)
{
    int index = 0;
    // A rate that is not in the table ends the search at 6, which RateLabel shows as "(Invalid)".
    while (index < 6 && RateOfIndex(index) != rate)
        ++index;
    UpdateClockLabel(0, index);
    const USBParameter& parameter = Parameters().GetSampleRateParam(0, USB::Protocol::ClockEntity);
    if (parameter.mId > 0)
        Post(parameter.mId, parameter.GetNormalisedValue(static_cast<float>(rate)));
    UpdateAdatAvailability();
}

void Tessaro4StateController::UpdateClockLabel(int source, int rateIndex)
{
    // Labels are copied, edited and written back under one lock, so two updates cannot lose each
    // other's change. The mutex is not recursive: code called from here must not come back to
    // either label method on the same thread.
    std::lock_guard<std::mutex> lock(mClockLabelMutex);
    const USBParameter& clock = Parameters().GetClockParam();
    std::vector<std::string> labels = clock.mItems;
    const auto selected = static_cast<int>(clock.GetScaledValue(clock.mValue.GetFloat()));
    // The selected source shows no rate, so its label is left as it is.
    if (source >= 0 && source < static_cast<int>(labels.size()) && selected != source) {
        std::string& label = labels[static_cast<std::size_t>(source)];
        const std::size_t open = label.find('(');
        // An old rate is cut off at the bracket and the blank before it stays: "ADAT (48000)"
        // becomes "ADAT " and then "ADAT (44100)". A label without a bracket gets the blank added.
        label = (open == std::string::npos ? WithoutTrailingBlank(label) + " " : label.substr(0, open)) +
                RateLabel(rateIndex);
    }
    Parameters().SetClockValues(0, USB::Protocol::ClockEntity, labels);
}

void Tessaro4StateController::UpdateClockLabels(int oldSource, int newSource)
{
    std::lock_guard<std::mutex> lock(mClockLabelMutex);
    std::vector<std::string> labels = Parameters().GetClockParam().mItems;
    const auto inList = [&](int source) {
        return source >= 0 && source < 4 && source < static_cast<int>(labels.size());
    };
    // The source being selected loses its rate, in line with the rule in UpdateClockLabel, and the
    // one being left gets its rate back below. On a move from position 1 to 0, "Internal (44100)"
    // becomes "Internal" and "S/PDIF" becomes "S/PDIF (48000)" if that is the rate it detects.
    if (inList(newSource)) {
        std::string& label = labels[static_cast<std::size_t>(newSource)];
        if (const std::size_t open = label.find(" ("); open != std::string::npos)
            label.erase(open);
    }
    if (inList(oldSource) && oldSource != newSource) {
        // Position 0 uses the unit's own sample rate; positions 1 to 3 use the three detected-rate
        // registers in order, so position 2 reads DetectedRate + 1.
        const int rateIndex = oldSource == 0 ? Current(Reg::SampleRate)
                                             : Current(Reg::DetectedRate + oldSource - 1);
        std::string& label = labels[static_cast<std::size_t>(oldSource)];
        label = WithoutTrailingBlank(label) + " " + RateLabel(rateIndex);
    }
    Parameters().SetClockValues(0, USB::Protocol::ClockEntity, labels);
}

}  // namespace Velmara::Tessaro::TS4
