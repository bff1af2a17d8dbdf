#include "basictools/log/CLog.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/names/ParameterNameTemplates.h"
#include "tscc/src/Controller/params/names/Tessaro4ParameterNames.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4Levels.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"
#include "velmarausblib/src/protocol/AudioControl.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmara::Tessaro::TS4 {

namespace {

using namespace Names;

constexpr int kClockSourceRegister = USB::Protocol::Tessaro4::ClockSelectedRegister;
constexpr int kRunningClockRegister = USB::Protocol::Tessaro4::ClockRunningRegister;
constexpr int kSampleRateRegister = USB::Protocol::Tessaro4::SampleRateRegister;
constexpr int kDetectedRateRegister = USB::Protocol::Tessaro4::DetectedRateRegister;
constexpr int kSpdifModeRegister = 322;
constexpr int kSpeakersLinkRegister = 328;
constexpr int kTalkbackStateRegister = 72;
constexpr float kOneStep = 0.33333334f;  // one item of a four-item list, normalised
constexpr float kMeterScale = 1.192093e-7f;  // 2^-23
constexpr float kMeterThreshold = 1e-4f;
constexpr int kAnalogInputMeters = 8;
constexpr int kMixerMainMeters = 24;
constexpr std::uint32_t kLoopbackMaxRate = 48000;

float Bit(std::uint16_t word, int bit)
{
    return (word >> bit) & 1u ? 1.0f : 0.0f;
}

std::string RateLabel(int rateIndex)
{
    const std::uint32_t rate = RateOfIndex(rateIndex);
    return rate ? "(" + std::to_string(rate) + ")" : "(Invalid)";
}

std::string WithoutTrailingBlank(std::string text)
{
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

float Tessaro4StateController::Converted(const ReadBinding& binding, std::uint16_t word)
{
    const USBParameter& parameter = Parameters().GetParam(binding.id);
    const float db = static_cast<float>(static_cast<std::int16_t>(word)) / 256.0f;
    switch (binding.reg) {
    case 284:
    case 307:
        return parameter.GetNormalisedValue(RoundTenth(std::clamp(db, -127.0f, 12.0f)));
    case 329:
        return parameter.GetNormalisedValue(RoundTenth(std::clamp(db, -12.0f, 12.0f)));
    case 296:
        return parameter.GetNormalisedValue(RoundTenth(std::clamp(db, 0.0f, 24.0f)));
    default:
        return parameter.GetNormalisedValue(static_cast<float>(word));
    }
}

void Tessaro4StateController::UpdateBinding(const ReadBinding& binding)
{
    const int sub = binding.sub >= 0 ? binding.sub : binding.index;
    const std::uint16_t before = Previous(binding.reg, sub);
    const std::uint16_t now = Current(binding.reg, sub);
    const bool textBinding = binding.reg == DeviceNameRegister;
    const bool changed = textBinding ? GetImageText(mPrevious) != GetImageText(mCurrent) : before != now;
    const bool postAll = !mInitialised;

    if (binding.id < 0) {
        if (postAll || changed)
            DecodeRegister(binding, now);
    } else if (postAll || changed) {
        switch (binding.reg) {
        case kRunningClockRegister:
            PostByName(kClockLocked, Current(kClockSourceRegister) == now ? 1.0f : 0.0f);
            Post(binding.id, Converted(binding, now) - kOneStep);
            break;
        case kClockSourceRegister: {
            // The register holds the source number from 1; the parameter, the list position.
            const USBParameter& clock = Parameters().GetParam(binding.id);
            Post(binding.id, clock.GetNormalisedValue(static_cast<float>(now) - 1.0f));
            PostByName(kClockLocked, Current(kRunningClockRegister) == now ? 1.0f : 0.0f);
            UpdateClockLabels(before - 1, now - 1);
            break;
        }
        case kSampleRateRegister:
            SampleRateChanged(RateOfIndex(now));
            break;
        case DeviceNameRegister:
            Host().SetParameterInGuiThread(binding.id, GetImageText(mCurrent), true, 0.0f);
            break;
        default:
            Post(binding.id, Converted(binding, now));
        }
    }
    if (binding.reg == 87 && binding.id < 0 && sub == 0)
        UpdateSpeakersFromImage(binding);
}

void Tessaro4StateController::UpdateSpeakersFromImage(const ReadBinding&)
{
    if (!mSpeakersPending || Current(kSpeakersLinkRegister) != 0)
        return;
    if (mInitialised && mServices.ui && mServices.ui->IsComponentShowing("Speakers A Output Level"))
        return;
    const std::uint16_t word = Current(87, 0);
    const USBParameter& level = GetParam("Analog Output 1 Level");
    Post(level.mId, word == kSilence ? 0.0f : level.GetNormalisedValue(RoundTenth(Fixed8_8ToDb(word, -76, 0))));
    mSpeakersPending = false;
}

void Tessaro4StateController::DecodeRegister(const ReadBinding& binding, std::uint16_t value)
{
    const int sub = binding.sub >= 0 ? binding.sub : binding.index;
    switch (binding.reg) {
    case 4:
    case 6: {
        const int input = sub;
        const bool pad = Current(4, input) != 0;
        const bool boost = Current(6, input) != 0;
        const int id = Expanded(kInputChannelRangeMic, input);
        if (!pad && !boost)
            Post(id, 0.0f);
        else if (binding.reg == 4 && pad)
            Post(id, 0.5f);
        else if (binding.reg == 6 && boost)
            Post(id, 1.0f);
        break;
    }
    case 7:
    case 50:
    case 54:
        UpdateInputKind(sub);
        break;
    case 61: {
        const std::string_view names[] = {kTalkbackRoutingSpk, kTalkbackRoutingPhones1, kTalkbackRoutingPhones2,
                                          kTalkbackRoutingAdat12};
        for (int bit = 0; bit < 4; ++bit)
            PostByName(names[bit], Bit(value, bit));
        break;
    }
    case 62:
        PostByName(kInput56CommutationState, GetParam(std::string(kInput56CommutationState)).GetNormalisedValue(value));
        UpdateInputs56(value);
        break;
    case 73:
        PostByName(kInput78CommutationState, GetParam(std::string(kInput78CommutationState)).GetNormalisedValue(value));
        UpdateInputs78(value);
        break;
    case 74: {
        const int k = sub;
        if (!mInitialised || Previous(74, k) != value)
            Post(Expanded(kInputChannelType, k + 4), value ? 1.0f : 0.0f);
        if (k < 2)
            UpdateInputs56(Current(62));
        else
            UpdateInputs78(Current(73));
        break;
    }
    case 81: {
        const USBParameter& source = GetParam(ExpandName(kAnalogOutputChannelSource, sub, -1, -1));
        const float normalised = source.GetNormalisedValue(value);
        Post(source.mId, normalised);
        if (mInitialised && sub == 0)
            PostByName(kCurrentMixer, normalised);
        break;
    }
    case 87: {
        if (mAnalogOutputHold)
            break;
        const USBParameter& level = GetParam(ExpandName(kAnalogOutputChannelLevel, sub, -1, -1));
        Post(level.mId, value == kSilence ? 0.0f : level.GetNormalisedValue(RoundTenth(Fixed8_8ToDb(value, -76, 0))));
        break;
    }
    case 301:
        PostByName(kInput56Link, Bit(value, 0));
        PostByName(kInput78Link, Bit(value, 1));
        break;
    case 302: {
        const USBParameter& level = GetParam(std::string(kTalkbackLevel));
        const float db = Fixed8_8ToDb(value, -61, 0);
        Post(level.mId, level.GetNormalisedValue(RoundTenth(20.0f * std::log10(std::pow(10.0f, db / 20.0f)))));
        break;
    }
    case 322:
        UpdateSpdifMode(value);
        break;
    case 330: {
        const float db = Fixed8_8ToDb(value, -20, -10);
        const auto level = static_cast<int>(db);
        const auto entry = std::find(std::begin(kDimLevels), std::end(kDimLevels), static_cast<float>(level));
        const auto index = static_cast<float>(std::distance(std::begin(kDimLevels), entry));
        PostByName(kSpeakersDimLevel, GetParam(std::string(kSpeakersDimLevel)).GetNormalisedValue(index));
        break;
    }
    case 333: {
        const std::string_view names[] = {kListenPflRoutingSpk, kListenPflRoutingPhones1, kListenPflRoutingPhones2};
        for (int bit = 0; bit < 3; ++bit)
            PostByName(names[bit], Bit(value, bit));
        break;
    }
    case 337:
    case 338:
    case 339:
        UpdateClockLabel(binding.reg - kDetectedRateRegister + 1, value);
        break;
    default:
        break;
    }
}

void Tessaro4StateController::UpdateInputKind(int input)
{
    const std::uint16_t a = Current(50, input);
    const std::uint16_t b = Current(7, input);
    if (mInitialised && a == Previous(50, input) && b == Previous(7, input))
        return;
    const int kind = a == 2 ? 1 : a == 1 ? (b == 0 ? 2 : 3) : 0;
    Post(Expanded(kInputChannelMic, input), a == 2 ? 1.0f : 0.0f);
    Post(Expanded(kInputChannelJack, input), a == 1 ? 1.0f : 0.0f);
    Post(Expanded(kInputChannelType, input), static_cast<float>(kind) * kOneStep);
    Post(Expanded(kInputChannelInst, input), a == 1 && b == 1 ? 1.0f : 0.0f);
}

void Tessaro4StateController::UpdateInputs56(std::uint16_t state)
{
    const bool g5 = Current(74, 0) != 0;
    const bool g6 = Current(74, 1) != 0;
    if (state == 0) {
        PostByName("Input 5 Gain State", g5 ? 1.0f : 0.0f);
        PostByName("Input 6 Gain State", g6 ? 1.0f : 0.0f);
        PostByName("Input 5/6 PAD Visibility", g5 || g6 ? 1.0f : 0.0f);
        PostByName("Input 5/6 Link State", g5 && g6 ? 1.0f : 0.0f);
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
    const bool g7 = Current(74, 2) != 0;
    const bool g8 = Current(74, 3) != 0;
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

void Tessaro4StateController::UpdateSpdifMode(std::uint16_t mode)
{
    if (mode > 2) {
        PostByName(kSpdifType, 0.0f);
        PostByName(kDigitalCoaxFormat, 0.0f);
        return;
    }
    UpdateAdatAvailability();
    PostByName(kSpdifEnabled, mode == 0 ? 0.0f : 1.0f);
    PostByName(kSpdifType, mode == 2 ? 1.0f : 0.0f);
    PostByName(kDigitalCoaxFormat, mode == 0 ? 0.0f : 1.0f);
}

void Tessaro4StateController::UpdateAdatAvailability()
{
    const std::uint32_t rate = RateOfIndex(Current(kSampleRateRegister));
    float enabled = 1.0f;
    float disableButtons = 0.0f;
    float hide = 0.0f;
    if (rate > 96000) {
        enabled = 0.0f;
        hide = 1.0f;
    } else if (rate > 48000 && Current(kSpdifModeRegister) == 2) {
        disableButtons = 1.0f;
        hide = 1.0f;
    }
    PostByName(kAdatEnabled, enabled);
    PostByName(kDisableAdatButtons58, disableButtons);
    PostByName(kHideAdatChannels58, hide);
}

void Tessaro4StateController::UpdateMixerGain(const GainBinding& gain)
{
    const int left = 2 * gain.channel;
    const GainPair now{Current(gain.reg, left), Current(gain.reg, left + 1)};
    const GainPair before{Previous(gain.reg, left), Previous(gain.reg, left + 1)};
    // Both words count: a change of the right gain alone moves pan and level too.
    const bool changed = now.left != before.left || now.right != before.right;
    if ((mInitialised && !changed) || mMixerHold)
        return;
    const PanLevel decoded = DecodeGains(now);
    Post(gain.panId, decoded.pan);
    Post(gain.levelId, Parameters().GetParam(gain.levelId).GetNormalisedValue(decoded.levelDb));
    LOG_INFO("gui", "Update ", gain.channel, " DB ", decoded.levelDb, " pan ", decoded.pan);
}

void Tessaro4StateController::UpdateMeters(const std::vector<std::uint8_t>& data)
{
    std::lock_guard<std::recursive_mutex> lock(mImageMutex);
    std::copy_n(data.begin(), std::min(data.size(), mMeterBlock.size()), mMeterBlock.begin());
    const int talkbackVu = Id(kTalkbackVu);
    std::array<float, 48> levels{};
    for (std::size_t i = 0; i < mMeterIds.size(); ++i) {
        const auto word = static_cast<std::int32_t>(
            std::uint32_t{mMeterBlock[4 * i]} | std::uint32_t{mMeterBlock[4 * i + 1]} << 8 |
            std::uint32_t{mMeterBlock[4 * i + 2]} << 16 | std::uint32_t{mMeterBlock[4 * i + 3]} << 24);
        levels[i] = static_cast<float>(word >> 8) * kMeterScale;
        if (std::fabs(levels[i] - mMeterCache[i]) > kMeterThreshold) {
            mMeterCache[i] = levels[i];
            Post(mMeterIds[i], levels[i]);
        }
        if (i < kAnalogInputMeters) {
            if (i == kAnalogInputMeters - 1 && Current(kTalkbackStateRegister) == 1)
                Post(talkbackVu, levels[i]);
            else if (Stored(talkbackVu) != 0.0f)
                Post(talkbackVu, 0.0f);
        }
    }
    const auto source = static_cast<int>(StoredScaled(kLoopbackSource));
    const bool loopback = RateOfIndex(Current(kSampleRateRegister)) <= kLoopbackMaxRate && source >= 1 && source <= 3;
    for (int side = 0; side < 2; ++side) {
        const int id = Expanded(kLoopbackChannelVu, side);
        const float level = loopback ? levels[kMixerMainMeters + 2 * (source - 1) + side] : 0.0f;
        if (std::fabs(level - Stored(id)) > kMeterThreshold)
            Post(id, level);
    }
}

void Tessaro4StateController::OnSampleRateChanged(std::uint8_t, std::uint8_t, std::uint32_t rate)
{
    std::lock_guard<std::recursive_mutex> lock(mImageMutex);
    SampleRateChanged(rate);
}

void Tessaro4StateController::SampleRateChanged(std::uint32_t rate)
{
    int index = 0;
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
    std::lock_guard<std::mutex> lock(mClockLabelMutex);
    const USBParameter& clock = Parameters().GetClockParam();
    std::vector<std::string> labels = clock.mItems;
    const auto selected = static_cast<int>(clock.GetScaledValue(clock.mValue.GetFloat()));
    if (source >= 0 && source < static_cast<int>(labels.size()) && selected != source) {
        std::string& label = labels[static_cast<std::size_t>(source)];
        const std::size_t open = label.find('(');
        label = (open == std::string::npos ? WithoutTrailingBlank(label) + " " : label.substr(0, open)) +
                RateLabel(rateIndex);
    }
    Parameters().SetClockValues(0, USB::Protocol::ClockEntity, labels);
}

void Tessaro4StateController::UpdateClockLabels(int oldSource, int newSource)
{
    std::lock_guard<std::mutex> lock(mClockLabelMutex);
    std::vector<std::string> labels = Parameters().GetClockParam().mItems;
    const auto inList = [&](int source) { return source >= 0 && source < 4 && source < static_cast<int>(labels.size()); };
    if (inList(newSource)) {
        std::string& label = labels[static_cast<std::size_t>(newSource)];
        if (const std::size_t open = label.find(" ("); open != std::string::npos)
            label.erase(open);
    }
    if (inList(oldSource) && oldSource != newSource) {
        const int rateIndex = oldSource == 0 ? Current(kSampleRateRegister) : Current(kDetectedRateRegister + oldSource - 1);
        std::string& label = labels[static_cast<std::size_t>(oldSource)];
        label = WithoutTrailingBlank(label) + " " + RateLabel(rateIndex);
    }
    Parameters().SetClockValues(0, USB::Protocol::ClockEntity, labels);
}

}  // namespace Velmara::Tessaro::TS4
