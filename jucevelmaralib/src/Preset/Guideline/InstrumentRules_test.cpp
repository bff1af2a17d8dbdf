/*
 * Checks the instrument rules through their common entry point, CheckInstrumentRules, with presets
 * that hold just the parameters a rule looks at. A table row gives the instrument, the values and
 * the exact warnings, errors, written parameters and fix flag to expect; the fixture registers the
 * instruments so that messages carry their names. A parameter left out of a row reads as 0, and
 * many rows depend on that. The version text of product 22 and the voice slots of product 26
 * cannot be expressed in a row, so they have tests of their own.
 */
#include "jucevelmaralib/src/Preset/Guideline/InstrumentRules.h"

#include "jucevelmaralib/src/Preset/testing/GuidelineIssues.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include <gtest/gtest.h>

#include <list>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::Issue;
using Issues = std::vector<Issue>;
using Values = std::map<std::string, float>;

// The rows use designated initialisers, which have to follow the order of these fields; a field
// they leave out takes its default. Warnings and errors are compared as complete lists, so a row
// also shows that the rules reported nothing else.
struct RuleCase {
    const char* what;
    int instrument;
    Values parameters;
    Issues warnings;
    Issues errors = {};
    // Compared after the run. A row may also list a value that has to stay as it was, such as the
    // second free line of Corvo.
    Values changed = {};  // parameters the rule must have written
    bool fixFlag = false;
    // Becomes the preset's stringValues: names, macro mappings and highlights.
    std::map<std::string, std::string> data = {};
    // Not "Template", since several modulation rules skip templates.
    std::string type = "Pad";
    // The flag's value on entry, for the rule that reports but no longer corrects once the flag is
    // set.
    bool fixFlagBefore = false;
    // GoogleTest finds this by argument lookup and prints the label instead of a dump of the
    // record's bytes.
    friend void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.what; }
};

// Registers the products named in the rows before each test. The names are the ones that appear in
// brackets in the expected messages.
class InstrumentRule : public ::testing::TestWithParam<RuleCase> {
protected:
    InstrumentRule()
    {
        for (const auto& [id, name] : std::map<int, std::string>{{3, "Corvo"},
                                                                 {4, "Quell"},
                                                                 {5, "Fm"},
                                                                 {6, "Halden"},
                                                                 {7, "Seven"},
                                                                 {8, "Sev"},
                                                                 {12, "Strings"},
                                                                 {13, "Pelion"},
                                                                 {14, "Orgella"},
                                                                 {22, "Lumora"},
                                                                 {25, "Ringmod"},
                                                                 {26, "Oskel"},
                                                                 {28, "Piano"},
                                                                 {51, "Nova"},
                                                                 {60, "Host"}}) {
            InstrumentInfo info;
            info.InstrumentName = name;
            mInstruments.emplace_back(id, info);
        }
    }

    // A list builds its elements in place and does not move them when it grows, so each
    // registration object stays where it was made until the fixture is destroyed.
    std::list<Testing::ScopedInstrument> mInstruments;
};

TEST_P(InstrumentRule, ReportsAndCorrects)
{
    const RuleCase& c = GetParam();
    PresetData preset;
    preset.id.instrument = c.instrument;
    // Note and Failure have this name built into their texts, so it must stay the same in both
    // places.
    preset.id.name = "Test";
    preset.id.type = c.type;
    preset.parameters = c.parameters;
    preset.stringValues = c.data;
    ValidationResults errors;
    ValidationResults warnings;
    bool fixFlag = c.fixFlagBefore;
    // Runs the whole set of rules, not just the one under test. The instrument number decides
    // which of them act.
    CheckInstrumentRules(errors, warnings, preset, fixFlag);
    EXPECT_EQ(Testing::Flatten(warnings), c.warnings) << c.what;
    EXPECT_EQ(Testing::Flatten(errors), c.errors) << c.what;
    EXPECT_EQ(fixFlag, c.fixFlag) << c.what;
    // The subscript adds an absent parameter as 0, so an expected 0 is also met by a parameter
    // that was never written.
    for (const auto& [name, value] : c.changed)
        EXPECT_EQ(preset.parameters[name], value) << c.what << ": " << name;
}

// The text ReportInstrumentNote produces: the detail follows " - " and a stop is appended. A
// detail that starts with ": " therefore reads " - : ".
Issue Note(const std::string& instrument, const std::string& detail)
{
    return {17, "[" + instrument + "] Test - " + detail + "."};
}

// The counterpart for ReportInstrumentFailure. It has the same code, 17, so only the text and the
// result list tell the two apart.
Issue Failure(const std::string& instrument, const std::string& detail)
{
    return {17, "[" + instrument + "] Test (failed). " + detail + "."};
}

// Shared by the product 14 rows, which all have an active fifth slot.
const char* const kFx5 = "FX 5 active will not be accessible on Soundbay - please reorder your fx";

// Selector values 0, 0.25, 0.5, 0.75 and 1 stand for Flanger, Phaser, Chorus, Delay and Overdrive.
// In the first row Chorus (0.5) and Overdrive (1) are on, so they move to slots 1 and 2 and the
// unused selectors 0, 0.25 and 0.75 follow. The unknown 0.3 gives warning 41 and drops out of the
// new order. An effect selected twice gives error 42 and nothing is rewritten. For product 12 a
// volume of 0.0001 is enough, because only exactly 0 counts as silent; the correction sets the
// volume to 0.5 and the section's instruments to 0.
INSTANTIATE_TEST_SUITE_P(
    Orgella, InstrumentRule,
    ::testing::Values(
        RuleCase{.what = "fifth slot on: the active effects move first",
                 .instrument = 14,
                 .parameters = {{"FX 1", 0.5f},
                                {"Chorus On/Off", 1},
                                {"FX 2", 0},
                                {"FX 3", 0.25f},
                                {"FX 4", 0.75f},
                                {"FX 5", 1},
                                {"Overdrive On/Off", 1}},
                 .warnings = {Note("Orgella", kFx5)},
                 .changed = {{"FX 1", 0.5f}, {"FX 2", 1}, {"FX 3", 0}, {"FX 4", 0.25f}, {"FX 5", 0.75f}},
                 .fixFlag = true},
        RuleCase{.what = "unknown selector",
                 .instrument = 14,
                 .parameters = {{"FX 1", 0},
                                {"Flanger On/Off", 1},
                                {"FX 2", 0.25f},
                                {"Phaser On/Off", 1},
                                {"FX 3", 0.3f},
                                {"FX 4", 0.5f},
                                {"FX 5", 0.75f},
                                {"Delay On/Off", 1}},
                 .warnings = {Note("Orgella", kFx5), {41, "[Orgella] Test"}},
                 .changed = {{"FX 3", 0.75f}, {"FX 4", 0.5f}, {"FX 5", 1}},
                 .fixFlag = true},
        RuleCase{.what = "one effect in two slots",
                 .instrument = 14,
                 .parameters = {{"FX 1", 1}, {"FX 5", 1}, {"Overdrive On/Off", 1}},
                 .warnings = {Note("Orgella", kFx5)},
                 .errors = {{42, "[Orgella] Test"}},
                 .changed = {{"FX 1", 1}, {"FX 2", 0}}},
        RuleCase{.what = "all five on",
                 .instrument = 14,
                 .parameters = {{"FX 1", 0},
                                {"FX 2", 0.25f},
                                {"FX 3", 0.5f},
                                {"FX 4", 0.75f},
                                {"FX 5", 1},
                                {"Flanger On/Off", 1},
                                {"Phaser On/Off", 1},
                                {"Chorus On/Off", 1},
                                {"Delay On/Off", 1},
                                {"Overdrive On/Off", 1}},
                 .warnings = {Note("Orgella", "All slots active. Knob 5 will not be accessible on Soundbay"),
                              Note("Orgella", kFx5)},
                 .fixFlag = true},
        RuleCase{.what = "bass volume compared exactly",
                 .instrument = 12,
                 .parameters = {{"Cello", 0.2f}, {"Bass Volume", 0.0001f}, {"Upper Volume", 1}},
                 .warnings = {}},
        RuleCase{.what = "bass section without volume",
                 .instrument = 12,
                 .parameters = {{"Cello", 0.2f}, {"Horn", 0.1f}},
                 .warnings = {Note("Strings",
                                   "Some Bass instrument active but Bass Volume is 0 => disable Contrabass "
                                   "and Cello and set Bass Volume to 0.5 for SB integration"),
                              Note("Strings",
                                   "Some Upper instrument active but Upper Volume is 0 => disable Violin, "
                                   "Viola, Trumpet, Horn and Humana and set Upper Volume to 0.5 for SB "
                                   "integration")},
                 .changed = {{"Bass Volume", 0.5f}, {"Cello", 0}, {"Upper Volume", 0.5f}, {"Horn", 0}},
                 .fixFlag = true}));

INSTANTIATE_TEST_SUITE_P(
    Modulation, InstrumentRule,
    ::testing::Values(
        RuleCase{.what = "Corvo fills the highest free line",
                 .instrument = 3,
                 .parameters = {{"MODULATION02_INPUT", 0.80000007f},
                                {"MODULATION06_INPUT", 0.80000007f},
                                {"VST3_CtrlModWheel", 0.25f}},
                 .warnings = {Note("Corvo",
                                   "LFO must be connected on CUTOFF on modulation matrix (Slot 6 Available)"),
                              Note("Corvo", "Modulation Matrix OFF"),
                              Note("Corvo", "Mod Wheel activated 0.250000")},
                 .changed = {{"MODULATION06_INPUT", 0.53333336f},
                             {"MODULATION06_AMOUNT", 0.5f},
                             {"MODULATION06_OUTPUT", 0.31428573f},
                             {"MODULATION02_INPUT", 0.80000007f}},
                 .fixFlag = true},
        RuleCase{.what = "Corvo templates are not checked",
                 .instrument = 3,
                 .parameters = {{"VST3_CtrlModWheel", 1}},
                 .warnings = {},
                 .type = "Template"},
        RuleCase{.what = "product 7 mod wheel",
                 .instrument = 7,
                 .parameters = {{"VST3_CtrlModWheel", 0.5f}},
                 .warnings = {Note("Seven", "Mod Wheel activated 0.500000")}},
        RuleCase{
            .what = "Sev connects its first free line",
            .instrument = 8,
            .parameters = {{"Modulation 1 Source", 0.5f}, {"VCO1 Modulation Source", 1}, {"VCO1 Mix", 0.5f}},
            .warnings = {Note("Sev", "LFO not connected on modulation matrix / filter / vco1 / vco2")},
            .changed = {{"Modulation 2 Source", 0.875f},
                        {"Modulation 2 Amount", 0.5f},
                        {"Modulation 2 Destination", 0.30769232f}},
            .fixFlag = true},
        RuleCase{.what = "Sev leaves a preset already fixed",
                 .instrument = 8,
                 .parameters = {},
                 .warnings = {Note("Sev", "LFO not connected on modulation matrix / filter / vco1 / vco2")},
                 .changed = {{"Modulation 1 Source", 0}},
                 .fixFlag = true,
                 .fixFlagBefore = true},
        RuleCase{.what = "Sev without a free line",
                 .instrument = 8,
                 .parameters = {{"Modulation 1 Source", 0.5f},
                                {"Modulation 2 Source", 0.5f},
                                {"Modulation 3 Source", 0.5f},
                                {"Modulation 4 Source", 0.5f},
                                {"Modulation 5 Source", 0.5f},
                                {"Modulation 6 Source", 0.5f},
                                {"Modulation 7 Source", 0.5f},
                                {"Modulation 8 Source", 0.5f}},
                 .warnings = {Note("Sev", "LFO not connected on modulation matrix / filter / vco1 / vco2")},
                 .errors = {Failure("Sev", "LFO not connected - no empty slot")}},
        RuleCase{.what = "Sev connected through the matrix",
                 .instrument = 8,
                 .parameters = {{"Modulation 8 Source", 1}},
                 .warnings = {}},
        RuleCase{.what = "Halden line 1",
                 .instrument = 6,
                 .parameters = {{"SYNTH_MODE", 0.5f}},
                 .warnings = {Note("Halden", "LFO not connected")},
                 .changed = {{"MATRIX_LINE_1", 64}, {"MATRIX_AMOUNT1", 0}},
                 .fixFlag = true}));

// Quell turns sustain and pedal on only when the sustain time is 0; a time of 0.5 without the
// pedal is merely noted. On the piano, band 1 has the neutral gain 0.5, so its Q goes from 0.3 to
// 0.1, while band 2 with gain 0.7 keeps 0.3. For product 51 a bypass value of 1 means the effect
// is heard, so the absent FX2_Bypass reads as bypassed. Polyphony 0.35 and unison 0.4 both mean 4;
// unison 0.6 means 5. A mod-wheel amount of 0.5 counts as not assigned, one of 0.8 as assigned.
INSTANTIATE_TEST_SUITE_P(
    Voices, InstrumentRule,
    ::testing::Values(
        RuleCase{.what = "Quell without sustain or chorus",
                 .instrument = 4,
                 .parameters = {},
                 .warnings = {Note("Quell", "Sustain Time = 0, No Sustain Effect"),
                              Note("Quell",
                                   "Chorus Off / Tremolo Off / Depth = 0. Set the depth to a value > 0 to "
                                   "improve efficiency into Soundbay")},
                 .changed = {{"SUSTAIN_TIME", 1}, {"PEDALE_SUSTAIN_ON", 1}},
                 .fixFlag = true},
        RuleCase{.what = "Quell sustain without pedal",
                 .instrument = 4,
                 .parameters = {{"SUSTAIN_TIME", 0.5f}, {"DEPTH_CHORUS", 0.2f}},
                 .warnings = {Note("Quell", "Sustain Time defined but Pedal not activated")}},
        RuleCase{.what = "FM amounts empty",
                 .instrument = 5,
                 .parameters = {},
                 .warnings = {Note("Fm", "Amount ADSR empty")}},
        RuleCase{.what = "Piano equalizer",
                 .instrument = 28,
                 .parameters = {{"Equalizer High Shelf Active", 1},
                                {"Equalizer Band 1 Gain", 0.5f},
                                {"Equalizer Band 1 Q", 0.3f},
                                {"Equalizer Band 2 Gain", 0.7f},
                                {"Equalizer Band 2 Active", 1},
                                {"Equalizer Band 2 Q", 0.3f},
                                {"Equalizer Band 3 Q", 0.1f}},
                 .warnings = {Note("Piano", "Equalizer Low Shelf Not Active"),
                              Note("Piano", "Bad Equalizer Band 1 Q default value -> set to 0.1f")},
                 .changed = {{"Equalizer Low Shelf Active", 1},
                             {"Equalizer Low Shelf Gain", 0.5f},
                             {"Equalizer Band 1 Q", 0.1f},
                             {"Equalizer Band 2 Q", 0.3f}},
                 .fixFlag = true},
        RuleCase{
            .what = "51 poly and unison of 4",
            .instrument = 51,
            .parameters = {{"ModMatrixAmount_Src8_Dest7", 0.8f},
                           {"ModMatrixDest7", 0.1f},
                           {"FX1_ModuleType", 0.2f},
                           {"FX1_Bypass", 1},
                           {"FX2_ModuleType", 0.3f},
                           {"Polyphony", 0.35f},
                           {"UnisonNb", 0.4f}},
            .warnings = {Note("Nova", "Poly and unison are equal to 4. Maybe switch to 8/8 configuration")},
            .errors = {Failure("Nova", ": FX 2 is bypassed")}},
        RuleCase{
            .what = "51 poly below unison",
            .instrument = 51,
            .parameters = {{"ModMatrixAmount_Src8_Dest5", 0.5f},
                           {"ModMatrixDest5", 0.1f},
                           {"Polyphony", 0.35f},
                           {"UnisonNb", 0.6f}},
            .warnings = {Note("Nova", "Uni = 5 and poly = 4. You should consider changing the poly to 20")},
            .errors = {
                Failure("Nova", ": Modwheel is not assigned"),
                Failure("Nova", ": No FX is selected on slot 1"), Failure("Nova", ": FX 1 is bypassed"),
                Failure("Nova", ": No FX is selected on slot 2"), Failure("Nova", ": FX 2 is bypassed")}}));

// Envelope k and LFO k of the product-13 modulation slots.
float Envelope(int k)
{
    // Envelope(1) is 11/27, about 0.407. Multiplying by the reciprocal may round differently from
    // a division, and the written values are compared exactly, so the form of this expression
    // matters.
    return static_cast<float>(10 + k) * (1.0f / 27.0f);
}
float Lfo(int k)
{
    // Follows on from the envelopes in the same 27 steps: Lfo(1) is 16/27, about 0.593, and Lfo(5)
    // is 20/27, about 0.741.
    return static_cast<float>(15 + k) * (1.0f / 27.0f);
}

// Gives slots 1 to 40 the same source. A slot is free when its source is 0, so any other value
// leaves none free. Destinations are not set and read as 0.
Values PelionSlots(float firstSource)
{
    Values values;
    for (int j = 1; j <= 40; ++j)
        values["Voice1_ModSlot" + std::to_string(j) + "_src"] = firstSource;
    return values;
}

// Overwrites the source and destination of the named slots and keeps the rest. It works on its own
// copy, and a slot given 0 and 0 becomes free again.
Values WithRoutes(Values values, std::initializer_list<std::tuple<int, float, float>> routes)
{
    for (const auto& [slot, source, destination] : routes) {
        values["Voice1_ModSlot" + std::to_string(slot) + "_src"] = source;
        values["Voice1_ModSlot" + std::to_string(slot) + "_dest"] = destination;
    }
    return values;
}

// Destination 0.14893617 is the cutoff, 0.17021276 the resonance and 0.21276595 the second
// amplifier. An envelope on the resonance satisfies the filter rule. In the second row envelopes 1
// and 2 already serve as inputs elsewhere, so envelope 3 is taken and goes to slot 1, the first
// with source 0. In the third only slot 40 is free, which shows that the search reaches the last
// slot, and envelope 1 is busy, so envelope 2 is used. When no slot is free, a failure is added
// and the fix flag stays false.
INSTANTIATE_TEST_SUITE_P(
    Pelion, InstrumentRule,
    ::testing::Values(
        RuleCase{.what = "envelope on the resonance",
                 .instrument = 13,
                 .parameters = WithRoutes({}, {{3, Envelope(1), 0.17021276f},
                                               {4, Envelope(2), 0.21276595f},
                                               {5, Lfo(5), 0.14893617f}}),
                 .warnings = {}},
        RuleCase{.what = "a free envelope goes to the first free slot",
                 .instrument = 13,
                 .parameters = {{"Voice1_LFO1_Input", Envelope(1)}, {"Voice1_Track2_Input", Envelope(2)}},
                 .warnings = {Note("Pelion", "No Envelope assigned to filter"),
                              Note("Pelion", "No LFO as input of CUTOFF on modulation")},
                 .errors = {Failure("Pelion", "No Env mapped on VCA2")},
                 .changed = {{"Voice1_ModSlot1_src", Envelope(3)},
                             {"Voice1_ModSlot1_dest", 0.14893617f},
                             {"Voice1_ModSlot1_amount", 0.5f},
                             {"Voice1_Env3_Decay", 0.41269842f},
                             {"Voice1_Env3_Amp", 1},
                             {"Voice1_Env3_Attack", 0}},
                 .fixFlag = true},
        RuleCase{.what = "the only free slot is the last",
                 .instrument = 13,
                 .parameters = WithRoutes(PelionSlots(Lfo(1)), {{40, 0, 0}, {2, Envelope(1), 0.21276595f}}),
                 .warnings = {Note("Pelion", "No Envelope assigned to filter"),
                              Note("Pelion", "No LFO as input of CUTOFF on modulation")},
                 .errors = {},
                 .changed = {{"Voice1_ModSlot40_src", Envelope(2)}, {"Voice1_ModSlot40_dest", 0.14893617f}},
                 .fixFlag = true},
        RuleCase{.what = "no free slot",
                 .instrument = 13,
                 .parameters = WithRoutes(PelionSlots(Lfo(1)), {{2, Envelope(1), 0.21276595f}}),
                 .warnings = {Note("Pelion", "No Envelope assigned to filter"),
                              Note("Pelion", "No LFO as input of CUTOFF on modulation")},
                 .errors = {Failure("Pelion", "No Env mapped on Filter Freq/Res - no Env available")}}));

// The bytes after the zero in "Macro 3 Name" are ignored, so the name is still recognised as a
// default. On the host, macro 1 is mapped (02 00 00 00 is 2), macro 2 holds only -1 and is
// reported, and macro 3 has an empty name and is passed over. For Lumora only "Highlight_1" counts
// as a highlight, giving 1 where 2 to 8 are wanted. The amounts cover the mod wheel and macros 1,
// 3 and 5, so 2 and 4 are reported; one effect alone is not a valid configuration.
INSTANTIATE_TEST_SUITE_P(
    Hosts, InstrumentRule,
    ::testing::Values(
        RuleCase{.what = "default macro names",
                 .instrument = 25,
                 .parameters = {},
                 .warnings = {Note("Ringmod",
                                   "Default Macro. Probably no real effect => please make sure the macros "
                                   "are well connected and update the name to what the macro do")},
                 .data = {{"Macro 3 Name", std::string("Carr Env RM\0junk", 16)}}},
        RuleCase{.what = "host macro named but unmapped, switches off",
                 .instrument = 60,
                 .parameters = {{"FX1_OnOff", 1}, {"MasterReverb_OnOff", 0}},
                 .warnings = {Note("Host", "Macro 2 has a defined name but no assigned paramaters"),
                              Note("Host", ": MasterReverb_OnOff is OFF")},
                 .changed = {{"FX1_OnOff", 1}},
                 .data = {{"__Macro1_Name", "Cutoff"},
                          {"_Slot1_Macro1_Mapped4", std::string("\x02\x00\x00\x00", 4)},
                          {"__Macro2_Name", "Bass"},
                          {"_Slot1_Macro2_Mapped1", std::string(4, '\xff')},
                          {"__Macro3_Name", ""}}},
        RuleCase{.what = "Lumora without a version",
                 .instrument = 22,
                 .parameters = {{"VCA_Source", 0.5f},
                                {"Modulations_Env_MW_Amount", 0.1f},
                                {"Modulations_A_Macro 1_Amount", 0.2f},
                                {"Modulations_B_Macro 3_Amount", 0.2f},
                                {"Modulations_C_Macro 5_Amount", 0.2f},
                                {"FX1_ModuleType", 0.1f}},
                 .warnings = {Note("Lumora", ": Invalid number (2-8) of highlighted parameters. Current: 1"),
                              Note("Lumora", ": Macro2 is not assigned"),
                              Note("Lumora", ": Macro4 is not assigned"),
                              Note("Lumora", ": Invalid FX configuration")},
                 .errors = {Failure("Lumora", "ERROR : No Lumora version in the preset")},
                 .data = {{"Highlight_1", ""}, {"NoHighlight_2", ""}}}));

// Reuses the registrations under another suite name, because GoogleTest does not allow TEST_F and
// TEST_P in one suite. Tests in it have no parameter and must not call GetParam.
class LumoraVersion : public InstrumentRule {};

TEST_F(LumoraVersion, SourceOptionsFollowThePresetsVersionText)
{
    PresetData preset;
    preset.id.instrument = 22;
    preset.id.name = "Test";
    // Two highlights are the fewest allowed, and two effects satisfy the effect check, so only the
    // source options can cause an issue here.
    preset.stringValues = {{"Highlight_1", ""}, {"Highlight_2", ""}};
    preset.parameters = {{"FX1_ModuleType", 1}, {"FX2_ModuleType", 1}};
    // "10.0" sorts between "1.2" and "2.81.1": 27 options, the mod wheel at 18, macros from 12.
    preset.id.instrumentVersion = "10.0";
    // The added half puts the value in the middle of option 18, so float rounding cannot push it
    // into a neighbouring option. This assigns the mod wheel.
    preset.parameters["Combinate1_Source"] = 18.5f / 27;
    // Option 12 is macro 1, and option 13 on the next line is macro 2.
    preset.parameters["Modulations_X_SideChain"] = 12.5f / 27;
    preset.parameters["Combinate2_Mod"] = 13.5f / 27;
    // Option 15 is macro 4. Option 14 is left out on purpose, which makes macro 3 the only one to
    // be reported.
    preset.parameters["VCA_Source"] = 15.5f / 27;
    // A full value is the last option, neither the mod wheel nor a macro.
    preset.parameters["Modulations_Y_SideChain"] = 1.0f;
    ValidationResults errors;
    ValidationResults warnings;
    bool fixFlag = false;
    CheckInstrumentRules(errors, warnings, preset, fixFlag);
    // With a different option count these values would fall on other options, so this one note
    // also confirms the count of 27.
    EXPECT_EQ(Testing::Flatten(warnings), (Issues{Note("Lumora", ": Macro3 is not assigned")}));
    EXPECT_EQ(Testing::Flatten(errors), Issues{});
}

// Derived for the same reason as LumoraVersion. It adds a helper because a table row cannot
// describe the parts of a preset.
class OskelVoices : public InstrumentRule {
protected:
    // Runs the rules on ten voice slots, of which the given ones, counted from 0, are named
    // "Empty" and so are unused. Only the warnings are returned.
    Issues Check(std::initializer_list<int> emptySlots)
    {
        PresetData preset;
        preset.id.instrument = 26;
        preset.id.name = "Test";
        preset.parts.resize(10);
        for (const int slot : emptySlots)
            preset.parts[static_cast<std::size_t>(slot)].name = "Empty";
        ValidationResults errors;
        ValidationResults warnings;
        bool fixFlag = false;
        CheckInstrumentRules(errors, warnings, preset, fixFlag);
        return Testing::Flatten(warnings);
    }
};

TEST_F(OskelVoices, MoreThanEightVoicesAreANote)
{
    // Only the last slot is empty, so nine voices are in use, one more than the eight faders.
    EXPECT_EQ(Check({9}),
              (Issues{Note("Oskel", "More than 8 Voices defined, cannot access all voices level in "
                                    "Soundbay (8 faders available)")}));
    // Exactly eight used voices are still accepted.
    EXPECT_EQ(Check({8, 9}), Issues{});
}

TEST_F(OskelVoices, AnEmptySlotAmongTheFirstFourStopsTheCount)
{
    // Nine slots are in use here as well, but the gap at index 1 ends the count long before it
    // passes eight, so no note appears.
    EXPECT_EQ(Check({1}), Issues{});
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
