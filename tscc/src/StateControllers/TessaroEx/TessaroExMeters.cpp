/*
 * Spreads a block of level readings over the meter parameters. ResolveMeters has to run first,
 * because SendMeter addresses the meters by the ids it stores. For each block, DistributeVuMeters
 * has UpdateRouting refresh the cached routing, skips entries that have hardly moved, and lets
 * SendMeter pass the others to the input meter and to the outputs that the routing feeds from it.
 * The changes are gathered in one batch and posted at the end.
 */
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/names/TessaroExParameterNames.h"
#include "tscc/src/StateControllers/TessaroEx/TessaroExStateController.h"

#include <cmath>
#include <utility>

namespace Velmara::Tessaro::TSEX {

namespace {

using namespace Names;

constexpr int MixerMode = 0;
constexpr int ConverterMode = 1;                 // analog in to ADAT out, ADAT in to analog out and monitors
constexpr float MeterScale = 1.0f / 8388608.0f;  // 2^-23
constexpr float MeterTolerance = 1e-4f;
// Entries 0 to 31 are four groups of eight channels, followed by the loopback pair at 32 and the
// main mix at 36. Entries 34 and 35 are not used.
constexpr std::size_t MainLeft = 36;
constexpr std::size_t MainRight = 37;
constexpr std::size_t LoopbackFirst = 32;

float LevelOf(const std::vector<std::uint8_t>& block, std::size_t entry)
{
    // An entry that the block is too short to hold reads as silence.
    if (4 * entry + 3 >= block.size())
        return 0.0f;
    const auto value = static_cast<std::int32_t>(
        std::uint32_t{block[4 * entry]} | std::uint32_t{block[4 * entry + 1]} << 8 |
        std::uint32_t{block[4 * entry + 2]} << 16 | std::uint32_t{block[4 * entry + 3]} << 24);
    // The level is in the upper three bytes, and the shift keeps its sign. 0x40000000 becomes
    // 4194304, which scales to 0.5.
    return static_cast<float>(value >> 8) * MeterScale;
}

}  // namespace

// Looks the names up once, so that distributing a block can go by id.
void TessaroExStateController::ResolveMeters()
{
    MeterIds* ids = &mMeterIds;
    for (int i = 0; i < 8; ++i) {
        ids->inputAnalog[i] = IdOf(kInputAnalogChannelVu, i, -1);
        ids->inputAdat[i] = IdOf(kInputAdatChannelVu, i, -1);
        ids->inputUsb[i] = IdOf(kInputUsbChannelVu, i, -1);
        ids->analogOutput[i] = IdOf(kAnalogOutputChannelVu, i, -1);
        ids->adatOutput[i] = IdOf(kAdatOutputChannelVu, i, -1);
    }
    auto id = [this](std::string_view name) { return GetParam(std::string(name)).mId; };
    ids->mainLeft = id(kMixerOutputMainVuL);
    ids->mainRight = id(kMixerOutputMainVuR);
    ids->speakersLeft = id(kSpeakersLeftVu);
    ids->speakersRight = id(kSpeakersRightVu);
    ids->phonesLeft = id(kPhonesLeftVu);
    ids->phonesRight = id(kPhonesRightVu);
    ids->loopbackLeft = id(kLoopbackLeftVu);
    ids->loopbackRight = id(kLoopbackRightVu);
}

// Returns true if anything changed, which makes the caller resend every level.
bool TessaroExStateController::UpdateRouting()
{
    const int mode = static_cast<int>(ScaledValue(kDeviceMode));
    const int speakers = static_cast<int>(ScaledValue(kSpeakersSource));
    int phones = static_cast<int>(ScaledValue(kPhonesSource));
    // Replaced before the comparison, so a new speakers source counts as a change for the phones
    // too.
    if (phones == 2)
        phones = speakers;  // the phones follow the speakers
    bool force = mode != mRouting.deviceMode || speakers != mRouting.speakersSource ||
                 phones != mRouting.phonesSource;
    mRouting.deviceMode = mode;
    mRouting.speakersSource = speakers;
    mRouting.phonesSource = phones;

    auto update = [&force](std::uint8_t& cached, std::uint8_t mask) {
        if (mask != cached) {
            cached = mask;
            force = true;
        }
    };
    // Choice n becomes the bit 1 << n, the form SendMeter tests: 1 is the main mix, 2 USB
    // playback, 4 the analog input and 8 the ADAT input.
    auto pairMask = [this](std::string_view nameTemplate, int pair) {
        const USBParameter& source = Expanded(nameTemplate, pair, -1);
        return static_cast<std::uint8_t>(
            1u << static_cast<int>(source.GetScaledValue(source.mValue.GetFloat())));
    };
    for (int p = 0; p < 4; ++p) {
        update(mRouting.analogPairs[p], pairMask(kAnalogStereoPairSource, p));
        update(mRouting.adatPairs[p], pairMask(kAdatStereoPairSource, p));
    }
    const int loopback = static_cast<int>(ScaledValue(kLoopbackSource));
    // Choice 0 is off and has no bit, so the others shift down by one: 1 gives 1 and 2 gives 2.
    const auto loopbackMask = static_cast<std::uint8_t>(loopback < 1 ? 0 : 1u << (loopback - 1));
    if (loopbackMask != mRouting.loopback) {
        mRouting.loopback = loopbackMask;
        force = true;
        // With the loopback off, no entry feeds its meters any more, and without this they would
        // stay at their last level.
        if (loopback == 0) {
            Post(mMeterIds.loopbackLeft, 0.0f);
            Post(mMeterIds.loopbackRight, 0.0f);
        }
    }
    return force;
}

void TessaroExStateController::DistributeVuMeters(const std::vector<std::uint8_t>& block, bool clear)
{
    const bool force = UpdateRouting();
    MeterBatch changed;
    auto process = [&](std::size_t entry) {
        const float level = clear ? 0.0f : LevelOf(block, entry);
        // After a routing change even a steady level must be sent, since its destination may be
        // new.
        if (!force && std::fabs(level - mLevels[entry]) <= MeterTolerance)
            return;
        // Holds the level last sent, not last read, so a slow drift still gets through: two steps
        // of 0.00006 add up to more than the tolerance.
        mLevels[entry] = level;
        SendMeter(entry, level, changed);
    };
    for (std::size_t i = 0; i < 8; ++i)
        for (std::size_t entry : {i, 8 + i, 16 + i, 24 + i})
            process(entry);
    for (std::size_t entry : {LoopbackFirst, LoopbackFirst + 1, MainLeft, MainRight})
        process(entry);
    std::move(changed).Post(Host());
}

void TessaroExStateController::SendMeter(std::size_t entry, float level, MeterBatch& batch)
{
    const MeterIds& ids = mMeterIds;
    const Routing& r = mRouting;
    const int mode = r.deviceMode;
    auto send = [&](std::int32_t id) { batch.Set(id, level); };

    // The ranges are tested from the top down, so each test needs only a lower bound.
    if (entry >= MainLeft) {
        const bool left = entry == MainLeft;
        send(left ? ids.mainLeft : ids.mainRight);
        // The speakers and phones follow the main mix in any mode; the output pairs and the
        // loopback below do so only in mixer mode.
        if (r.speakersSource == 1)
            send(left ? ids.speakersLeft : ids.speakersRight);
        if (r.phonesSource == 1)
            send(left ? ids.phonesLeft : ids.phonesRight);
        if (mode != MixerMode)
            return;
        const std::size_t side = left ? 0 : 1;
        for (std::size_t p = 0; p < 4; ++p) {
            // Pair p covers outputs 2p and 2p + 1, so the right side of pair 3 is output 7.
            if (r.analogPairs[p] == 1)
                send(ids.analogOutput[2 * p + side]);
            if (r.adatPairs[p] == 1)
                send(ids.adatOutput[2 * p + side]);
        }
        if (r.loopback == 1)
            send(left ? ids.loopbackLeft : ids.loopbackRight);
        return;
    }
    if (entry >= LoopbackFirst) {
        if (mode == MixerMode && r.loopback == 2)
            send(entry == LoopbackFirst ? ids.loopbackRight : ids.loopbackLeft);
        return;
    }

    // Entry 13 is group 1, channel 5, pair 2.
    const std::size_t i = entry % 8;
    const std::size_t pair = i / 2;
    switch (entry / 8) {
        case 0:  // analog input i
            send(ids.inputAnalog[i]);
            // Converter mode wires channels straight across, so the pair sources do not count.
            if (mode == ConverterMode) {
                send(ids.adatOutput[i]);
            } else {
                if (r.analogPairs[pair] == 4)
                    send(ids.analogOutput[i]);
                if (r.adatPairs[pair] == 4)
                    send(ids.adatOutput[i]);
            }
            break;
        case 1:  // ADAT input i
            send(ids.inputAdat[i]);
            if (mode == ConverterMode) {
                send(ids.analogOutput[i]);
                if (i < 2 && r.speakersSource == 0)
                    send(i == 0 ? ids.speakersRight : ids.speakersLeft);
                if (i < 2 && r.phonesSource == 0)
                    send(i == 0 ? ids.phonesRight : ids.phonesLeft);
            } else if (r.analogPairs[pair] == 8) {
                send(ids.analogOutput[i]);
            }
            break;
        case 2:  // USB playback i
            send(ids.inputUsb[i]);
            // The input meter moves in any mode, but playback reaches the outputs only in mixer
            // mode.
            if (mode != MixerMode)
                break;
            if (i < 2 && r.speakersSource == 0)
                send(i == 0 ? ids.speakersLeft : ids.speakersRight);
            if (i < 2 && r.phonesSource == 0)
                send(i == 0 ? ids.phonesLeft : ids.phonesRight);
            if (r.analogPairs[pair] == 2)
                send(ids.analogOutput[i]);
            break;
        default:  // USB playback 9-16: the ADAT outputs only
            // The same source bit means playback 1-8 for an analog pair and 9-16 for an ADAT pair,
            // so entry 24 goes to ADAT output 0.
            if (mode == MixerMode && r.adatPairs[pair] == 2)
                send(ids.adatOutput[i]);
            break;
    }
}

}  // namespace Velmara::Tessaro::TSEX
