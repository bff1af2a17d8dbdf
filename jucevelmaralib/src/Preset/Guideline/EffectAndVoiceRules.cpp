/*
 * Checks one preset against rules tied to single instruments and repairs some settings in place.
 * CheckInstrumentRules calls the rules in turn; those defined here compare preset.id.instrument
 * with their own number and return at once on a mismatch. Findings go to the warnings set as notes
 * or to the errors set as failures, while repairs write straight into preset.parameters. The
 * shared fixFlag tells the caller that the preset was changed: the code here raises it and never
 * clears it, so the caller has to initialise it. Where a repair writes a value that a rule tests,
 * both use the same literal, so the exact float comparisons hold on a later run.
 */
#include "jucevelmaralib/src/Preset/Guideline/InstrumentReports.h"
#include "jucevelmaralib/src/Preset/Guideline/InstrumentRules.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <array>

namespace Velmara::JuceVelmaraLib {

namespace {

struct OrgellaEffect {
    float selector;
    const char* onOff;
};

// The selectors are multiples of 0.25, which a float holds exactly, so the lookup can compare with
// == and needs no tolerance. The array size also serves as the expected length of a complete slot
// order in ReorderOrgellaEffects.
constexpr std::array<OrgellaEffect, 5> kOrgellaEffects{{{0.0f, "Flanger On/Off"},
                                                        {0.25f, "Phaser On/Off"},
                                                        {0.5f, "Chorus On/Off"},
                                                        {0.75f, "Delay On/Off"},
                                                        {1.0f, "Overdrive On/Off"}}};

// Returns a pointer into the static table, which stays valid for the whole run, or null when the
// selector equals none of the five values, for example 0.3. Callers have to test for null.
const OrgellaEffect* FindOrgellaEffect(float selector)
{
    const auto found = std::find_if(kOrgellaEffects.begin(), kOrgellaEffects.end(),
                                    [&](const OrgellaEffect& e) { return e.selector == selector; });
    return found == kOrgellaEffects.end() ? nullptr : &*found;
}

std::string OrgellaSlot(int slot)
{
    return "FX " + std::to_string(slot);
}

// The modulation rules for instruments 3, 7, 8 and 6 use this to leave template presets unchecked
// and unchanged.
bool IsTemplatePreset(const PresetData& preset)
{
    return preset.id.type == "Template";
}

void LogRuleModified(const char* tag, const PresetData& preset)
{
    LogWarning("common", tag + preset.id.name + " (modified)");
}

// Any value other than exactly 0 is noted. The wheel position is left as it is and fixFlag is not
// touched.
void CheckModWheel(ValidationResults& warnings, PresetData& preset)
{
    if (const float value = preset.parameters["VST3_CtrlModWheel"]; value != 0.0f)
        ReportInstrumentNote(warnings, preset, "Mod Wheel activated " + FormatFixed(value));
}

// The selector values of the active effects, then those of the others, in table order.
std::vector<float> GetOrgellaEffectOrder(const std::vector<std::string>& active)
{
    // With the slots in table order and only Phaser and Overdrive on, the result is 0.25, 1.0,
    // 0.0, 0.5, 0.75: the active pair keeps its order and the rest fill up behind it.
    std::vector<float> order;
    for (const std::string& onOff : active)
        for (const OrgellaEffect& effect : kOrgellaEffects)
            if (onOff == effect.onOff)
                order.push_back(effect.selector);
    for (const OrgellaEffect& effect : kOrgellaEffects)
        if (std::find(active.begin(), active.end(), effect.onOff) == active.end())
            order.push_back(effect.selector);
    return order;
}

// Moves the active effects to the front slots without changing their relative order, because the
// order of effects in a chain shapes the sound. The parameter before must be the active list read
// prior to any write, since it is both the source of the new order and the reference for the final
// comparison.
void ReorderOrgellaEffects(ValidationResults& errors, PresetData& preset, bool& fixFlag,
                           const std::vector<std::string>& before)
{
    const std::vector<float> order = GetOrgellaEffectOrder(before);
    // The same active effect sitting in two slots appears twice in the active list, giving for
    // example 2 + 4 = 6 entries instead of 5. That preset is reported and left before any slot is
    // written.
    if (order.size() != kOrgellaEffects.size()) {
        errors.AddIssue(IssueCode::kOrgellaReorderFailed, "[Orgella] " + preset.id.name, preset);
        return;
    }
    for (std::size_t i = 0; i < order.size(); ++i)
        preset.parameters[OrgellaSlot(static_cast<int>(i) + 1)] = order[i];
    fixFlag = true;
    // Reading the slots back proves the move: the on/off switches were not touched, so the active
    // list must be the same as before, only packed into lower slots.
    if (GetActiveOrgellaEffects(preset) != before)
        ReportInstrumentFailure(errors, preset, "Conversion failed");
}

std::string CorvoLine(int line, const char* what)
{
    return "MODULATION0" + std::to_string(line) + what;
}

// Writes the same input and output values that CheckCorvoModulation looks for, so the preset
// passes that test next time. If one side changes, the other must follow.
void ConnectCorvoLfo(PresetData& preset, int line, bool& fixFlag)
{
    preset.parameters[CorvoLine(line, "_INPUT")] = 0.53333336f;
    preset.parameters[CorvoLine(line, "_AMOUNT")] = 0.5f;
    preset.parameters[CorvoLine(line, "_OUTPUT")] = 0.31428573f;
    LogRuleModified("[Corvo] ", preset);
    fixFlag = true;
}

std::string SevLine(int line, const char* what)
{
    return "Modulation " + std::to_string(line) + what;
}

// A source alone is not enough: while Mix is exactly 0.5 the VCO counts as not modulated.
bool IsSevVcoModulated(PresetData& preset, const std::string& vco)
{
    return preset.parameters[vco + " Modulation Source"] != 0.0f && preset.parameters[vco + " Mix"] != 0.5f;
}

// Accepts any one of three routes: a source on the filter, a modulated VCO, or one of the eight
// matrix lines with source 0.875 or 1.0. For the matrix lines only the source is compared, not the
// amount or destination.
bool IsSevModulationConnected(PresetData& preset)
{
    if (preset.parameters["VCF Modulation Source"] != 0.0f || IsSevVcoModulated(preset, "VCO1") ||
        IsSevVcoModulated(preset, "VCO2"))
        return true;
    for (const float wanted : {0.875f, 1.0f})
        for (int i = 1; i <= 8; ++i)
            if (preset.parameters[SevLine(i, " Source")] == wanted)
                return true;
    return false;
}

bool ConnectSevLfo(PresetData& preset, bool& fixFlag)
{
    for (int i = 1; i <= 8; ++i)
        if (preset.parameters[SevLine(i, " Source")] == 0.0f) {
            preset.parameters[SevLine(i, " Source")] = 0.875f;
            preset.parameters[SevLine(i, " Amount")] = 0.5f;
            preset.parameters[SevLine(i, " Destination")] = 0.30769232f;
            LogRuleModified("[SEV] ", preset);
            return fixFlag = true;
        }
    return false;
}

// On means above 0, while AreParametersZero wants exactly 0, so a negative value satisfies neither
// of them.
bool IsAnyParameterOn(PresetData& preset, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return preset.parameters[name] > 0.0f; });
}

bool AreParametersZero(PresetData& preset, std::initializer_list<const char*> names)
{
    return std::all_of(names.begin(), names.end(),
                       [&](const char* name) { return preset.parameters[name] == 0.0f; });
}

void SetParameters(PresetData& preset, std::initializer_list<const char*> names, float value)
{
    for (const char* name : names)
        preset.parameters[name] = value;
}

void EnablePianoShelf(ValidationResults& warnings, PresetData& preset, bool& fixFlag,
                      const std::string& shelf)
{
    // The shelf name becomes part of the parameter key, so it must be spelled as in the preset:
    // "Low" gives "Equalizer Low Shelf Active".
    const std::string active = "Equalizer " + shelf + " Shelf Active";
    if (preset.parameters[active] != 0.0f)
        return;
    ReportInstrumentNote(warnings, preset, "Equalizer " + shelf + " Shelf Not Active");
    preset.parameters[active] = 1.0f;
    // A gain stored while the shelf was off is replaced, so switching the shelf on does not bring
    // in an old setting. 0.5 is also the gain that CheckPianoBand treats as neutral.
    preset.parameters["Equalizer " + shelf + " Shelf Gain"] = 0.5f;
    fixFlag = true;
}

void CheckPianoBand(ValidationResults& warnings, PresetData& preset, bool& fixFlag, int band)
{
    const std::string prefix = "Equalizer Band " + std::to_string(band);
    // Only a band with gain 0.5 or switched off may have its Q reset. A band that is on with gain
    // 0.7 keeps any Q, while one with gain 0.5 and Q 0.3 is noted and set to 0.1.
    const bool neutral = preset.parameters[prefix + " Gain"] == 0.5f ||
                         preset.parameters[prefix + " Active"] == 0.0f;
    if (!neutral || preset.parameters[prefix + " Q"] == 0.1f)
        return;
    ReportInstrumentNote(warnings, preset, "Bad " + prefix + " Q default value -> set to 0.1f");
    preset.parameters[prefix + " Q"] = 0.1f;
    fixFlag = true;
}

}  // namespace

// An unknown selector adds a warning on each call and counts as off, so asking twice about the
// same slot can report it twice.
bool IsOrgellaEffectSlotOn(ValidationResults& warnings, PresetData& preset, int slot)
{
    const OrgellaEffect* effect = FindOrgellaEffect(preset.parameters[OrgellaSlot(slot)]);
    if (effect == nullptr) {
        warnings.AddIssue(IssueCode::kOrgellaUnknownEffect, "[Orgella] " + preset.id.name, preset);
        return false;
    }
    return preset.parameters[effect->onOff] > 0.0f;
}

// Lists the on/off parameter names in slot order, not table order, which is what lets
// ReorderOrgellaEffects keep the chain. Unknown selectors are skipped without a report.
std::vector<std::string> GetActiveOrgellaEffects(PresetData& preset)
{
    std::vector<std::string> active;
    for (int slot = 1; slot <= 5; ++slot)
        if (const OrgellaEffect* effect = FindOrgellaEffect(preset.parameters[OrgellaSlot(slot)]);
            effect != nullptr && preset.parameters[effect->onOff] != 0.0f)
            active.push_back(effect->onOff);
    return active;
}

void CheckOrgellaEffects(ValidationResults& errors, ValidationResults& warnings, PresetData& preset,
                         bool& fixFlag)
{
    if (preset.id.instrument != 14)
        return;
    // Taken before anything is written, because the reorder needs the original chain.
    const std::vector<std::string> before = GetActiveOrgellaEffects(preset);
    int slot = 1;
    // Stops at the first slot that is off or unknown, so slot gets past 5 only when all five are
    // on.
    while (slot <= 5 && IsOrgellaEffectSlotOn(warnings, preset, slot))
        ++slot;
    if (slot > 5)
        ReportInstrumentNote(warnings, preset, "All slots active. Knob 5 will not be accessible on Soundbay");
    // Only an active effect in the last slot calls for a reorder; gaps between lower slots are
    // accepted.
    if (!IsOrgellaEffectSlotOn(warnings, preset, 5))
        return;
    ReportInstrumentNote(warnings, preset,
                         "FX 5 active will not be accessible on Soundbay - please reorder your fx");
    ReorderOrgellaEffects(errors, preset, fixFlag, before);
}

// Handles a section whose instruments are up while its volume is 0. Raising the volume alone would
// make them heard, so they are set to 0 as well. With Cello 0.8 and Bass Volume 0, the result is
// Cello 0, Contrabass 0 and Bass Volume 0.5. On a later run no instrument is on, so the test fails
// and nothing changes again.
void CheckOrgellaSectionVolumes(ValidationResults& warnings, PresetData& preset, bool& fixFlag)
{
    if (preset.id.instrument != 12)
        return;
    if (IsAnyParameterOn(preset, {"Contrabass", "Cello"}) && preset.parameters["Bass Volume"] == 0.0f) {
        ReportInstrumentNote(
            warnings, preset,
            "Some Bass instrument active but Bass Volume is 0 => disable Contrabass and Cello and "
            "set Bass Volume to 0.5 for SB integration");
        preset.parameters["Bass Volume"] = 0.5f;
        SetParameters(preset, {"Contrabass", "Cello"}, 0.0f);
        fixFlag = true;
    }
    if (IsAnyParameterOn(preset, {"Violin", "Viola", "Trumpet", "Humana", "Horn"}) &&
        preset.parameters["Upper Volume"] == 0.0f) {
        ReportInstrumentNote(
            warnings, preset,
            "Some Upper instrument active but Upper Volume is 0 => disable Violin, Viola, Trumpet, "
            "Horn and Humana and set Upper Volume to 0.5 for SB integration");
        preset.parameters["Upper Volume"] = 0.5f;
        SetParameters(preset, {"Violin", "Viola", "Trumpet", "Horn", "Humana"}, 0.0f);
        fixFlag = true;
    }
}

void CheckCorvoModulation(ValidationResults& warnings, PresetData& preset, bool& fixFlag)
{
    if (preset.id.instrument != 3 || IsTemplatePreset(preset))
        return;
    bool connected = false;
    int freeLine = 0;
    for (int i = 1; i <= 8; ++i) {
        const float input = preset.parameters[CorvoLine(i, "_INPUT")];
        connected = connected ||
                    (input == 0.53333336f && preset.parameters[CorvoLine(i, "_OUTPUT")] == 0.31428573f);
        freeLine = input == 0.80000007f ? i : freeLine;
    }
    if (!connected) {
        const std::string available = freeLine == 0 ? ""
                                                    : " (Slot " + std::to_string(freeLine) + " Available)";
        ReportInstrumentNote(warnings, preset,
                             "LFO must be connected on CUTOFF on modulation matrix" + available);
        // Without a free line the note is the only outcome; no used line is given up and fixFlag
        // stays as it was.
        if (freeLine != 0)
            ConnectCorvoLfo(preset, freeLine, fixFlag);
    }
    if (preset.parameters["TRAPPE_MODUL"] == 0.0f)
        ReportInstrumentNote(warnings, preset, "Modulation Matrix OFF");
    CheckModWheel(warnings, preset);
}

void CheckProduct7ModWheel(ValidationResults& warnings, PresetData& preset)
{
    if (preset.id.instrument == 7 && !IsTemplatePreset(preset))
        CheckModWheel(warnings, preset);
}

void CheckSevModulation(ValidationResults& errors, ValidationResults& warnings, PresetData& preset,
                        bool& fixFlag)
{
    if (preset.id.instrument != 8 || IsTemplatePreset(preset) || IsSevModulationConnected(preset))
        return;
    ReportInstrumentNote(warnings, preset, "LFO not connected on modulation matrix / filter / vco1 / vco2");
    if (!fixFlag && !ConnectSevLfo(preset, fixFlag))
        ReportInstrumentFailure(errors, preset, "LFO not connected - no empty slot");
}

void CheckHaldenModulation(ValidationResults& warnings, PresetData& preset, bool& fixFlag)
{
    if (preset.id.instrument != 6 || IsTemplatePreset(preset))
        return;
    // The repair makes MATRIX_LINE_1 non-zero, so it cannot trigger twice. With SYNTH_MODE at 0
    // the line is not looked at.
    if (preset.parameters["SYNTH_MODE"] != 0.0f && preset.parameters["MATRIX_LINE_1"] == 0.0f) {
        ReportInstrumentNote(warnings, preset, "LFO not connected");
        preset.parameters["MATRIX_LINE_1"] = 64.0f;
        preset.parameters["MATRIX_AMOUNT1"] = 0.0f;
        LogRuleModified("[Halden] ", preset);
        fixFlag = true;
    }
    CheckModWheel(warnings, preset);
}

void CheckQuellSustainAndChorus(ValidationResults& warnings, PresetData& preset, bool& fixFlag)
{
    if (preset.id.instrument != 4)
        return;
    // Read once, so the two sustain branches exclude each other: a time of 0.4 with the pedal off
    // only gives a note, while a time of 0 sets both time and pedal to 1.
    const float sustain = preset.parameters["SUSTAIN_TIME"];
    if (sustain != 0.0f && preset.parameters["PEDALE_SUSTAIN_ON"] == 0.0f)
        ReportInstrumentNote(warnings, preset, "Sustain Time defined but Pedal not activated");
    if (sustain == 0.0f) {
        ReportInstrumentNote(warnings, preset, "Sustain Time = 0, No Sustain Effect");
        LogRuleModified("[Quell] ", preset);
        SetParameters(preset, {"SUSTAIN_TIME", "PEDALE_SUSTAIN_ON"}, 1.0f);
        fixFlag = true;
    }
    // All three must be 0 for the note; a depth above 0 is enough to avoid it even with both
    // effects off.
    if (AreParametersZero(preset, {"ON_CHORUS", "TYPE_CHORUS", "DEPTH_CHORUS"}))
        ReportInstrumentNote(warnings, preset,
                             "Chorus Off / Tremolo Off / Depth = 0. Set the depth to a value > 0 to improve "
                             "efficiency into Soundbay");
    CheckModWheel(warnings, preset);
}

void CheckFmAmounts(ValidationResults& warnings, PresetData& preset)
{
    if (preset.id.instrument != 5)
        return;
    if (AreParametersZero(preset, {"AMOUNT_FM3_OSC1", "AMOUNT_FM3_OSC2", "AMOUNT_FM3_OSC3",
                                   "AMOUNT_FM2_FILTER", "AMOUNT_AM_EXP_VCA"}))
        ReportInstrumentNote(warnings, preset, "Amount ADSR empty");
    CheckModWheel(warnings, preset);
}

void CheckPianoEqualizer(ValidationResults& warnings, PresetData& preset, bool& fixFlag)
{
    if (preset.id.instrument != 28)
        return;
    EnablePianoShelf(warnings, preset, fixFlag, "Low");
    EnablePianoShelf(warnings, preset, fixFlag, "High");
    for (int band = 1; band <= 3; ++band)
        CheckPianoBand(warnings, preset, fixFlag, band);
    if (fixFlag)
        LogWarning("common", "[Piano] " + preset.id.name + " (modified).");
}

// The rules defined here test different instrument numbers, so at most one of them acts on a
// preset, except that the ones for other instruments are still called. A new rule that can repair
// must take fixFlag by reference and raise it with its first write.
void CheckInstrumentRules(ValidationResults& errors, ValidationResults& warnings, PresetData& preset,
                          bool& fixFlag)
{
    CheckOrgellaEffects(errors, warnings, preset, fixFlag);
    CheckOrgellaSectionVolumes(warnings, preset, fixFlag);
    CheckCorvoModulation(warnings, preset, fixFlag);
    CheckProduct7ModWheel(warnings, preset);
    CheckSevModulation(errors, warnings, preset, fixFlag);
    CheckHaldenModulation(warnings, preset, fixFlag);
    CheckQuellSustainAndChorus(warnings, preset, fixFlag);
    CheckFmAmounts(warnings, preset);
    CheckPelionModulation(errors, warnings, preset, fixFlag);
    CheckOskelVoices(warnings, preset);
    CheckDefaultMacroNames(warnings, preset);
    CheckPianoEqualizer(warnings, preset, fixFlag);
    CheckHostMacroNames(warnings, preset);
    CheckLumoraGuideline(errors, warnings, preset);
    CheckInstrument51Rules(errors, warnings, preset);
}

}  // namespace Velmara::JuceVelmaraLib
