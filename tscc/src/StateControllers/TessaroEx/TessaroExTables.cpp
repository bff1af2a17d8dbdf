/*
 * Lays out which image word, and which bit or element of it, goes with the unit's parameters.
 * BuildBindingTables fills one result in four passes: two lists of bindings, inputs and mixer,
 * then two maps keyed by parameter id, direct for values sent as they are and grouped for values
 * that need working out first. HandleParamChange looks in direct before grouped, so an id present
 * in both would never reach its grouped writes. The bindings and the writes repeat the same
 * addresses and offsets, so a change to one usually needs the matching change in the other.
 */
#include "tscc/src/StateControllers/TessaroEx/TessaroExTables.h"

#include "tscc/src/Controller/params/names/TessaroExParameterNames.h"

#include <algorithm>
#include <utility>

namespace Velmara::Tessaro::TSEX {

namespace {

using namespace Names;

// Takes the place of a parameter id, so entries carrying it differ only in address, channel and
// sub.
constexpr std::int32_t Special = -1;
constexpr int NoType = -1;
constexpr std::int32_t WriteUnit = USB::Protocol::TessaroEx::WriteEntity;

void AddInputBindings(const ParamIdOf& idOf, BindingTables& tables)
{
    auto& list = tables.inputs;
    // With sub at -1 the channel doubles as the sub-index: c = 5 binds bit or element 5 of each of
    // these words.
    for (int c = 0; c < 8; ++c) {
        list.push_back({idOf(kInputChannelPhantom, c, NoType), c, 19, -1});
        list.push_back({idOf(kInputChannelPhaseInvert, c, NoType), c, 14, -1});
        list.push_back({idOf(kInputChannelPadMic, c, NoType), c, 4, -1});
        list.push_back({idOf(kInputChannelPadLine, c, NoType), c, 12, -1});
        list.push_back({Special, c, 20, -1});
        list.push_back({Special, c, 21, -1});
    }
    // Sub-indexes 8 and 9 of words 20 and 21, following the 0 to 7 bound above. The channel stays
    // 0 or 1, so sub has to carry the shifted index.
    for (int c = 0; c < 2; ++c) {
        list.push_back({Special, c, 20, c + 8});
        list.push_back({Special, c, 21, c + 8});
    }
    list.push_back({Special, 0, 13, -1});
    list.push_back({Special, 1, 13, -1});
    list.push_back({idOf(kSpeakersSource, -1, NoType), -1, 15, -1});
    list.push_back({idOf(kPhonesSource, -1, NoType), -1, 16, -1});
    list.push_back({idOf(kSpeakersMono, -1, NoType), -1, 17, -1});
    list.push_back({idOf(kPhonesMono, -1, NoType), -1, 18, -1});
    list.push_back({idOf(kDeviceMode, -1, NoType), -1, Word::DeviceMode, -1});
}

void AddMixerBindings(const ParamIdOf& idOf, BindingTables& tables)
{
    auto& list = tables.mixer;
    // Banks of eight share a word and are told apart by an offset of 8 or 16 in sub. For k = 3,
    // word 32 gets elements 3, 11 and 19, and word 80 gets 3 and 11. Words 81, 83 and 86 hold one
    // bank, so their sub can stay -1 and fall back to k.
    for (int k = 0; k < 8; ++k) {
        list.push_back({Special, k, 32, k});
        list.push_back({idOf(kMixerChannelTypeChannelMute, k, k), k, 80, k});
        list.push_back({idOf(kMixerChannelTypeChannelSolo, k, k), k, 82, k});
        list.push_back({idOf(kMixerAnalogChannelShow, k, k), k, 87, k});
        list.push_back({Special, k, 32, k + 8});
        list.push_back({idOf(kMixerChannelTypeChannelMute, k, k + 8), k, 80, k + 8});
        list.push_back({idOf(kMixerChannelTypeChannelSolo, k, k + 8), k, 82, k + 8});
        list.push_back({idOf(kMixerAdatChannelShow, k, k + 8), k, 87, k + 8});
        list.push_back({Special, k, 32, k + 16});
        list.push_back({idOf(kMixerUsbChannelMute, k, NoType), k, 81, -1});
        list.push_back({idOf(kMixerUsbChannelSolo, k, NoType), k, 83, -1});
        list.push_back({idOf(kMixerUsbChannelShow, k, NoType), k, 86, -1});
    }
    // Three banks of four pairs share word 88. For p = 2 the sub-indexes are 2, 6 and 10, and the
    // type passed to idOf moves by the same offset.
    for (int p = 0; p < 4; ++p) {
        list.push_back({idOf(kMixerAnalogChannelStereoShow, p, p), p, 88, p});
        list.push_back({idOf(kMixerAdatChannelStereoShow, p, p + 4), p, 88, p + 4});
        list.push_back({idOf(kMixerUsbChannelStereoShow, p, p + 8), p, 88, p + 8});
    }
    list.push_back({idOf(kMixerOutputLevel, -1, NoType), -1, Word::OutputLevel, -1});
    for (int p = 0; p < 4; ++p) {
        list.push_back({Special, p, 122, -1});
        list.push_back({Special, p, 126, -1});
    }
    list.push_back({Special, 0, 130, -1});
    list.push_back({idOf(kDeviceName, -1, NoType), -1, Word::DeviceName, -1});
    list.push_back({idOf(kWordclockImpedance, -1, NoType), -1, 112, -1});
    list.push_back({idOf(kWordclockThru, -1, NoType), -1, 113, -1});
    list.push_back({idOf(kSmuxMode, 0, 0), 0, 131, 0});
}

void AddDirectWrites(const ParamIdOf& idOf, BindingTables& tables)
{
    auto add = [&](std::string_view name, int channel, int type, std::int32_t address, std::int32_t sub) {
        // The clamp matters for names without a channel: their -1 becomes 0, so SubIndex() gives 0
        // when sub is -1 too. The map keeps one write per id, and adding an id again replaces the
        // earlier one.
        tables.direct[idOf(name, channel, type)] = {sub, std::max(channel, 0), address, 10};
    };
    for (int c = 0; c < 8; ++c) {
        add(kInputChannelPhantom, c, NoType, 19, c);
        add(kInputChannelPadMic, c, NoType, 4, c);
        add(kInputChannelPadLine, c, NoType, 12, c);
        add(kInputChannelPhaseInvert, c, NoType, 14, c);
    }
    for (int c = 0; c < 2; ++c)
        add(kInputChannelInst, c, NoType, 13, c);
    for (int k = 0; k < 8; ++k) {
        // The type selects the parameter and sub the place in the word; both move by 8 together,
        // so channel 3 writes sub-index 3 for type 3 and 11 for type 11.
        add(kMixerChannelTypeChannelMute, k, k, 80, k);
        add(kMixerChannelTypeChannelMute, k, k + 8, 80, k + 8);
        add(kMixerChannelTypeChannelSolo, k, k, 82, k);
        add(kMixerChannelTypeChannelSolo, k, k + 8, 82, k + 8);
        add(kMixerAnalogChannelShow, k, NoType, 87, k);
        add(kMixerAdatChannelShow, k, NoType, 87, k + 8);
        add(kMixerUsbChannelMute, k, NoType, 81, k);
        add(kMixerUsbChannelSolo, k, NoType, 83, k);
        add(kMixerUsbChannelShow, k, NoType, 86, k);
    }
    for (int p = 0; p < 4; ++p) {
        add(kMixerAnalogChannelStereoShow, p, NoType, 88, p);
        add(kMixerAdatChannelStereoShow, p, NoType, 88, p + 4);
        add(kMixerUsbChannelStereoShow, p, NoType, 88, p + 8);
    }
    // Words whose names take neither channel nor type; each is written at sub-index 0.
    const std::pair<std::string_view, std::int32_t> words[] = {
        {kSpeakersSource, 15},
        {kPhonesSource, 16},
        {kSpeakersMono, 17},
        {kPhonesMono, 18},
        {kDeviceMode, Word::DeviceMode},
        {kDeviceName, Word::DeviceName},
        {kWordclockImpedance, 112},
        {kWordclockThru, 113},
    };
    for (const auto& [name, address] : words)
        add(name, -1, NoType, address, -1);
    add(kSmuxMode, 0, 0, 131, 0);
}

void AddGroupedWrites(const ParamIdOf& idOf, BindingTables& tables)
{
    // Unlike direct, an id added again gains a further write, and HandleParamChange tries them in
    // the order added.
    auto add = [&](std::string_view name, int channel, int type, ImageWrite write) {
        tables.grouped[idOf(name, channel, type)].push_back(write);
    };
    for (int k = 0; k < 8; ++k) {
        // Level and pan lead to the same write because both gain words depend on both values. The
        // type also serves as the gain element: channel 3 has elements 3, 11 and 19, so the eight
        // channels cover 0 to 23.
        for (int type : {k, k + 8, k + 16}) {
            add(kMixerChannelTypeChannelLevel, k, type, {type, k, Word::LeftGains, WriteUnit});
            add(kMixerChannelTypeChannelPan, k, type, {type, k, Word::LeftGains, WriteUnit});
        }
    }
    add(kMixerOutputLevel, -1, NoType, {-1, 0, Word::OutputLevel, WriteUnit});
    for (int p = 0; p < 4; ++p) {
        // With sub at -1, the pair number p in the channel field chooses the element.
        add(kAnalogStereoPairSource, p, NoType, {-1, p, Word::AnalogPairSource, WriteUnit});
        add(kAdatStereoPairSource, p, NoType, {-1, p, Word::AdatPairSource, WriteUnit});
    }
    add(kLoopbackSource, -1, NoType, {-1, 0, Word::LoopbackSource, WriteUnit});
    add(kClockSource, -1, NoType, {-1, 0, Word::ClockSource, WriteUnit});
}

}  // namespace

// An exception from idOf passes straight through, so the caller gets complete tables or none.
BindingTables BuildBindingTables(const ParamIdOf& idOf)
{
    BindingTables tables;
    AddInputBindings(idOf, tables);
    AddMixerBindings(idOf, tables);
    AddDirectWrites(idOf, tables);
    AddGroupedWrites(idOf, tables);
    return tables;
}

}  // namespace Velmara::Tessaro::TSEX
