/*
 * Binds parameters to two kinds of places on the unit: fields of the state block that is read from
 * it, and the addresses that settings are written to. BuildBindingTables runs five helpers over
 * one BindingTables; three fill the read side (fast, refresh, meters) and two the write side
 * (direct, grouped). Names become ids here through the caller's idOf, so later lookups go by id.
 * HandleParamChange searches direct before grouped, so the table a parameter is in decides whether
 * its value goes out as it is or is worked out by RunAction.
 */
#include "tscc/src/StateControllers/Tessaro2/Tessaro2Tables.h"

#include "tscc/src/StateControllers/Tessaro2/Tessaro2Enumeration.h"
#include "velmarausblib/src/protocol/Tessaro2Protocol.h"

#include <string>

namespace Velmara::Tessaro::TS2 {

namespace {

// Stands in for an id, so idOf is not asked; whoever evaluates the tables has to tell these
// entries apart by field and sub.
constexpr std::int32_t Special = -1;
// The units the writes address.
constexpr std::int32_t Settings = USB::Protocol::Tessaro2::SettingsUnit;
constexpr std::int32_t Test = USB::Protocol::Tessaro2::TestUnit;
constexpr std::int32_t Mixer = USB::Protocol::Tessaro2::MixerUnit;

// One row of a name list. Rows that leave sub out keep -1, for a field that is not divided
// further.
struct FieldName {
    std::string_view name;
    std::int32_t field;
    std::int32_t sub = -1;
};

void AddFast(const ParamIdOf& idOf, BindingTables& tables)
{
    static const FieldName channel[] = {
        {"PHANTOM", 35},           {"MIC PHASE INVERT", 34}, {"MIC PAD", 33},
        {"LINE PHASE INVERT", 37}, {"LINE PAD", 36},         {"LINE ON JACK", 38},
    };
    // Each row is expanded for both channels, with sub counting from 0 while the name counts from
    // 1: "Channel 2 MIC PAD" becomes field 33, sub 1.
    for (int c = 0; c < 2; ++c)
        for (const FieldName& entry : channel)
            tables.fast.push_back(
                {idOf("Channel " + std::to_string(c + 1) + " " + std::string(entry.name)), entry.field, c});
    // In fields 16 and 17 sub selects the output: 0 for Master, 1 for Phone 1, 2 for Phone 2.
    static const FieldName others[] = {
        {"Phone 1 SOURCE", 16, 1}, {"Phone 1 MONO", 17, 1},  {"Phone 2 SOURCE", 16, 2},
        {"Phone 2 MONO", 17, 2},   {"Master SOURCE", 16, 0}, {"Master MONO", 17, 0},
        {"Master DEST", 21},       {"Master DIM", 18, 0},    {"Master MUTE", 19, 0},
        {"Clock Source", 54},      {"Master LEVEL A", 4},    {"Master LEVEL B", 5},
        {"Talkback Active", 55},
    };
    for (const FieldName& entry : others)
        tables.fast.push_back({idOf(entry.name), entry.field, entry.sub});
    // Field 38 is bound twice on purpose of reach: its subs 0 and 1 already belong to the LINE ON
    // JACK parameters, and these entries let a change of it raise a special update too.
    for (const auto& [field, sub] : {std::pair{41, -1}, {42, -1}, {38, 0}, {38, 1}, {62, -1}, {63, -1}})
        tables.fast.push_back({Special, field, sub});
}

void AddRefresh(const ParamIdOf& idOf, BindingTables& tables)
{
    static const FieldName fields[] = {
        {"Phono/Line LINK", 56},
        {"Phono/Line PHONO", 43},
        {"Phono/Line INST", 28, 0},
        {"Phono/Line PAD1", 27, 0},
        {"Phono/Line PAD2", 27, 1},
        {"Volume Link", 14},
        {"Power Mode", 46},
        {"ADAT Enabled", 52},
        {"Assign Mix to MAIN", 66, 0},
        {"Assign Mix to CUE1", 66, 1},
        {"Assign Mix to CUE2", 66, 2},
        {"Digital In", 50},
        {"Digital Out", 51},
        {"Digital Out Routing", 53},
        {"WordClock Load", 45},
        {"Balance AB", 6},
        {"Talkback Gain", 9},
        {"Phono/Line PREGAIN1", 10},
        {"Phono/Line PREGAIN2", 11},
        {"Level Mix Output", 60},
        {"Master DIM LEVEL", 13},
        {"Talkback Speaker", 68},
        {"Talkback Phone1", 69},
        {"Talkback Phone2", 70},
        {"Phone 2 TO SPEAKER B", 23},
        {"Phone 2 RE-AMPING", 24},
        {"Phone 2 GROUNDLIFT", 25},
    };
    for (const FieldName& entry : fields)
        tables.refresh.push_back({idOf(entry.name), entry.field, entry.sub});
    tables.refresh.push_back({Special, 65, -1});
    // Fields 58 and 59 are the left and right gain words of mixer input i, the ones KnownGains
    // reads. The bound has to match the 12 inputs of kVolumes and kPans.
    for (int i = 0; i < 12; ++i) {
        tables.refresh.push_back({Special, 58, i});
        tables.refresh.push_back({Special, 59, i});
    }
}

void AddMeters(const ParamIdOf& idOf, BindingTables& tables)
{
    // Meter words 16-19 are unused; the parameters 120-137 name the others in order.
    std::size_t word = 0;
    // Both counters advance together, so 18 parameters cover words 0 to 15, 20 and 21: 135 gets
    // word 15, 136 gets word 20 and 137 gets word 21.
    for (int number = 120; number <= 137; ++number, ++word) {
        if (word == 16)
            word = 20;
        tables.meters.push_back({idOf(ParamName(number)), word});
    }
}

void AddDirect(const ParamIdOf& idOf, BindingTables& tables)
{
    struct Entry {
        std::string_view name;
        StateWrite write;
    };
    // The braces hold sub, index, unit, the reverse of the order WriteDeviceValue takes them in.
    // The MIC and LINE variants of a channel's phase and pad switches share one address, so
    // whichever changed last sets it.
    static const Entry entries[] = {
        {"Channel 1 PHANTOM", {1, 0, Settings}},
        {"Channel 2 PHANTOM", {1, 5, Settings}},
        {"Channel 1 MIC PHASE INVERT", {1, 1, Settings}},
        {"Channel 1 LINE PHASE INVERT", {1, 1, Settings}},
        {"Channel 2 MIC PHASE INVERT", {1, 6, Settings}},
        {"Channel 2 LINE PHASE INVERT", {1, 6, Settings}},
        {"Channel 1 MIC PAD", {1, 2, Settings}},
        {"Channel 1 LINE PAD", {1, 2, Settings}},
        {"Channel 2 MIC PAD", {1, 7, Settings}},
        {"Channel 2 LINE PAD", {1, 7, Settings}},
        {"Channel 1 LINE ON JACK", {1, 3, Settings}},
        {"Channel 2 LINE ON JACK", {1, 8, Settings}},
        {"Master DEST", {0, 1, Settings}},
        {"Phone 1 SOURCE", {0, 6, Settings}},
        {"Master SOURCE", {0, 2, Settings}},
        {"Phone 1 MONO", {0, 7, Settings}},
        {"Master MONO", {0, 3, Settings}},
        {"Phone 2 SOURCE", {0, 8, Settings}},
        {"Master DIM", {0, 4, Settings}},
        {"Phone 2 MONO", {0, 9, Settings}},
        {"Master MUTE", {0, 5, Settings}},
        {"Phone 2 TO SPEAKER B", {0, 10, Settings}},
        {"Volume Link", {0, 14, Settings}},
        {"Phone 2 RE-AMPING", {0, 11, Settings}},
        {"Phono/Line LINK", {4, 0, Settings}},
        {"Phone 2 GROUNDLIFT", {0, 12, Settings}},
        {"Phono/Line PHONO", {4, 1, Settings}},
        {"WordClock Load", {5, 2, Settings}},
        {"Phono/Line INST", {4, 2, Settings}},
        {"Serial Number", {5, 6, Settings}},
        {"Phono/Line PAD1", {4, 4, Settings}},
        {"Device Name", {5, 9, Settings}},
        {"Phono/Line PAD2", {4, 7, Settings}},
        {"ADAT Enabled", {5, 10, Settings}},
        {"Digital Out Routing", {5, 11, Settings}},
        {"Assign Mix to MAIN", {0, 5, Mixer}},
        {"Assign Mix to CUE1", {1, 5, Mixer}},
        {"Assign Mix to CUE2", {2, 5, Mixer}},
    };
    for (const Entry& entry : entries)
        tables.direct[idOf(entry.name)] = entry.write;
}

// Parameters whose value needs work before it is sent. The addresses act as keys by which
// RunAction picks an action, and that action may send a different sub-index or several writes.
void AddGrouped(const ParamIdOf& idOf, BindingTables& tables)
{
    auto add = [&](std::string_view name, std::vector<StateWrite> writes) {
        tables.grouped[idOf(name)] = writes;
    };
    // writeOf gets the position within the list, not the parameter number: for kVolumes, which
    // starts at 36, parameter 39 is k = 3 and is bound to mixer input 3.
    auto addList = [&](std::pair<int, int> list, auto writeOf) {
        for (int k = 0; k < list.second; ++k)
            tables.grouped[idOf(ParamName(list.first + k))] = {writeOf(k)};
    };
    add("Master LEVEL A", {{0, 0, Settings}});
    add("Master LEVEL B", {{0, 0, Settings}});
    add("Master DIM LEVEL", {{0, 13, Settings}});
    add("Balance AB", {{0, 15, Settings}});
    add("Phono/Line PREGAIN1", {{4, 3, Settings}});
    add("Phono/Line PREGAIN2", {{4, 6, Settings}});
    add("Talkback Gain", {{3, 0, Settings}});
    // The three talkback switches share one address because the unit takes them as bits of one
    // value; WriteMask rebuilds it from all three.
    addList(kTalkbacks, [](int) { return StateWrite{3, 1, Settings}; });
    add("Level Mix Output", {{-1, 1, Mixer}});
    // A volume and the pan of the same input lead to the same address, since the gain words sent
    // there depend on both.
    addList(kVolumes, [](int i) { return StateWrite{i, 0, Mixer}; });
    addList(kPans, [](int i) { return StateWrite{i, 0, Mixer}; });
    addList(kSolos, [](int) { return StateWrite{-1, 3, Mixer}; });
    addList(kMutes, [](int) { return StateWrite{-1, 2, Mixer}; });
    // The sub-index differs per link here, but WriteMask sends 0 for the mixer unit and writes the
    // whole link mask each time.
    addList(kLinks, [](int i) { return StateWrite{i, 4, Mixer}; });
    // Index 0 leads to ApplyDigitalIn, which also writes index 3 itself.
    add("Digital In", {{5, 0, Settings}, {5, 3, Settings}, {5, 4, Settings}});
    add("Digital Out", {{5, 1, Settings}, {5, 5, Settings}});
    add("Power Mode", {{5, 7, Settings}});
    add("Clock Source", {{5, 12, Settings}});
    // All three end in RunTestMode, which reads the two diagnostic parameters itself to see
    // whether the test is over.
    for (std::string_view name : {"Current Test", "Diagnostic Failed", "Diagnostic Finished"})
        add(name, {{-1, 0, Test}});
}

}  // namespace

// An exception from idOf for a missing name passes through, so the caller gets a complete set of
// tables or none. Each helper fills its own member, so their order is free.
BindingTables BuildBindingTables(const ParamIdOf& idOf)
{
    BindingTables tables;
    AddFast(idOf, tables);
    AddRefresh(idOf, tables);
    AddMeters(idOf, tables);
    AddDirect(idOf, tables);
    AddGrouped(idOf, tables);
    return tables;
}

}  // namespace Velmara::Tessaro::TS2
