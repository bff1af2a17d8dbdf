/*
 * Checks modulation routing, voices, macros and effects for a handful of instruments, and returns
 * at once when the preset belongs to another instrument. Findings go to the caller's error or
 * warning set through the report helpers, and a few are logged as well. The Pelion check is the
 * one that repairs the preset, and it raises fixFlag when it has done so. Many helpers read
 * parameters with operator[], which takes an absent name as 0 and adds it to the map; that is why
 * they need a preset they can change.
 */
#include "jucevelmaralib/src/Preset/Guideline/InstrumentReports.h"
#include "jucevelmaralib/src/Preset/Guideline/InstrumentRules.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

namespace {

// Slots are numbered from 1 to 40, which leaves 0 free to mean "no slot" in the search below.
constexpr int kPelionSlots = 40;
constexpr float kPelionFilterFrequency = 0.14893617f;
constexpr float kPelionFilterResonance = 0.17021276f;
constexpr float kPelionSecondAmplifier = 0.21276595f;

// Source k of a group: (first + k) / 27, computed in single precision as the instrument does.
float PelionSource(int first, int k)
{
    // The results are compared with ==, so the rounding matters: multiplying by the rounded step
    // can differ in the last bit from dividing by 27 directly.
    constexpr float kStep = 1.0f / 27.0f;
    return static_cast<float>(first + k) * kStep;
}

// Envelopes 1 to 5 are sources 11 to 15 of 27, so envelope 1 is 11/27, about 0.4074.
float PelionEnvelope(int k)
{
    return PelionSource(10, k);
}

bool IsOneOfFive(float value, float a, float b, float c, float d, float e)
{
    return value == a || value == b || value == c || value == d || value == e;
}

// Each group has five members, k = 1 to 5. Group 10 therefore covers 11/27 to 15/27 and group 15
// covers 16/27 to 20/27, with no overlap.
bool IsPelionSourceOf(int first, float value)
{
    return IsOneOfFive(value, PelionSource(first, 1), PelionSource(first, 2), PelionSource(first, 3),
                       PelionSource(first, 4), PelionSource(first, 5));
}

std::string PelionSlot(int slot, const char* what)
{
    return "Voice1_ModSlot" + std::to_string(slot) + what;
}

bool IsWithinTolerance(float value, float target)
{
    // The tolerance is far smaller than the gap of about 0.02 between the filter frequency and
    // resonance values, so one is not taken for the other.
    return std::fabs(value - target) < 0.00001f;
}

// One and the same slot has to carry both the filter destination and an envelope source; the two
// spread over different slots do not count.
bool HasEnvelopeOnFilter(PresetData& preset)
{
    for (int j = 1; j <= kPelionSlots; ++j) {
        const float dest = preset.parameters[PelionSlot(j, "_dest")];
        if ((dest == kPelionFilterFrequency || dest == kPelionFilterResonance) &&
            IsPelionSourceOf(10, preset.parameters[PelionSlot(j, "_src")]))
            return true;
    }
    return false;
}

// A slot is free when its source is 0, whatever its destination or amount holds. Returns the
// lowest free slot, or 0 when all are taken.
int FindFreePelionSlot(PresetData& preset)
{
    for (int j = 1; j <= kPelionSlots; ++j)
        if (preset.parameters[PelionSlot(j, "_src")] == 0.0f)
            return j;
    return 0;
}

// An envelope may feed more than the slots, so the lag input, both track inputs and the four LFO
// inputs are searched too, 47 names in all. An absent name reads as 0, which equals no envelope
// source, the smallest being 11/27.
bool IsPelionEnvelopeInUse(PresetData& preset, float source)
{
    std::vector<std::string> inputs{"Voice1_Lag_In", "Voice1_Track1_Input", "Voice1_Track2_Input"};
    for (int l = 1; l <= 4; ++l)
        inputs.push_back("Voice1_LFO" + std::to_string(l) + "_Input");
    for (int j = 1; j <= kPelionSlots; ++j)
        inputs.push_back(PelionSlot(j, "_src"));
    return std::any_of(inputs.begin(), inputs.end(),
                       [&](const auto& name) { return preset.parameters[name] == source; });
}

// Returns the lowest envelope from 1 to 5 that nothing uses, or 0 when each of them is in use.
int FindFreePelionEnvelope(PresetData& preset)
{
    for (int k = 1; k <= 5; ++k)
        if (!IsPelionEnvelopeInUse(preset, PelionEnvelope(k)))
            return k;
    return 0;
}

// Overwrites the slot's routing and the whole envelope, so the caller must pass a free slot and an
// unused envelope. With envelope 2 and slot 3, Voice1_ModSlot3_src becomes 12/27 and the stages of
// Voice1_Env2 are reset.
void AssignPelionEnvelope(PresetData& preset, int envelope, int slot)
{
    const std::string env = "Voice1_Env" + std::to_string(envelope);
    preset.parameters[PelionSlot(slot, "_src")] = PelionEnvelope(envelope);
    preset.parameters[PelionSlot(slot, "_dest")] = kPelionFilterFrequency;
    preset.parameters[PelionSlot(slot, "_amount")] = 0.5f;
    // With these stages at 0, the decay set below is what shapes the envelope.
    for (const char* stage : {"_Delay", "_Attack", "_Sustain", "_Release"})
        preset.parameters[env + stage] = 0.0f;
    preset.parameters[env + "_Decay"] = 0.41269842f;
    preset.parameters[env + "_Amp"] = 1.0f;
}

void AssignPelionFilterEnvelope(ValidationResults& errors, PresetData& preset, bool& fixFlag)
{
    // Both searches come before any routing is written, so a preset that lacks either a slot or an
    // envelope gets the error and keeps its routing, and fixFlag stays as it was.
    const int slot = FindFreePelionSlot(preset);
    const int envelope = FindFreePelionEnvelope(preset);
    if (slot == 0 || envelope == 0)
        return ReportInstrumentFailure(errors, preset, "No Env mapped on Filter Freq/Res - no Env available");
    LogWarning("common", "[Pelion] " + preset.id.name + " (failed). Assign unused Env " +
                             std::to_string(envelope) + " to Filter Freq on modulation slot " +
                             std::to_string(slot));
    AssignPelionEnvelope(preset, envelope, slot);
    // Set after the preset has been changed, and never cleared here, so a value left by an earlier
    // check survives.
    fixFlag = true;
}

// Whether some slot routes a source of the group `first` to (near) the destination.
bool HasPelionRoute(PresetData& preset, int first, float destination)
{
    for (int j = 1; j <= kPelionSlots; ++j)
        if (IsWithinTolerance(preset.parameters[PelionSlot(j, "_dest")], destination) &&
            IsPelionSourceOf(first, preset.parameters[PelionSlot(j, "_src")]))
            return true;
    return false;
}

// A macro counts as mapped when at least one of its four entries holds a mapping. With an empty
// prefix, macro 2 is looked up as Macro2_Mapped1 to Macro2_Mapped4.
bool IsHostMacroMapped(const PresetData& preset, const std::string& prefix, int macro)
{
    for (int j = 1; j <= 4; ++j) {
        const auto found = preset.stringValues.find(prefix + "Macro" + std::to_string(macro) + "_Mapped" +
                                                    std::to_string(j));
        if (found != preset.stringValues.end() && IsMacroMapping(found->second))
            return true;
    }
    return false;
}

void CheckHostSwitchIsOn(ValidationResults& warnings, PresetData& preset, const std::string& name)
{
    // Uses find instead of operator[], so a switch the preset does not contain is not mistaken for
    // one that is off.
    const auto found = preset.parameters.find(name);
    if (found != preset.parameters.end() && found->second == 0.0f)
        ReportInstrumentNote(warnings, preset, ": " + name + " is OFF");
}

// What the preset's Lumora version offers as modulation sources.
struct LumoraSources {
    // The count scales a stored 0 to 1 value to an option index. The other two fields are indexes
    // on that scale, and the four macros follow one another from firstMacro.
    int count;
    int modWheel;
    int firstMacro;
};

// Versions compare as plain text, as the instrument stores them.
LumoraSources GetLumoraSources(const std::string& version)
{
    // The newest version has to be tested first, because it would pass the older limits as well.
    // "3.0" fails the first test and passes the second, so it has 29 sources with macros at 14 to
    // 17.
    if (version >= "3.1.2")
        return {31, 22, 16};
    if (version >= "2.81.1")
        return {29, 20, 14};
    if (version >= "1.2")
        return {27, 18, 12};
    return {26, 18, 12};
}

bool NameStartsWith(std::string_view text, std::string_view start)
{
    // substr shortens the length for a text smaller than the start, so no size check is needed
    // here. The suffix test needs one, as its subtraction would wrap around.
    return text.substr(0, start.size()) == start;
}
bool NameEndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "^<start>.*?<end>" matching the whole name.
bool MatchesStartAndEnd(std::string_view name, std::string_view start, std::string_view end)
{
    // The length test keeps start and end from sharing characters. "Modulations_SideChain" has 21
    // characters where 12 + 10 are needed, so its single underscore cannot serve both.
    return name.size() >= start.size() + end.size() && NameStartsWith(name, start) && NameEndsWith(name, end);
}

constexpr std::string_view kModulations = "Modulations_";

// "^Modulations_.*?_MW_Amount.*"
bool IsLumoraModWheelAmount(std::string_view name)
{
    return NameStartsWith(name, kModulations) &&
           name.find("_MW_Amount", kModulations.size()) != std::string_view::npos;
}

bool IsLumoraSourceSelector(std::string_view name)
{
    return MatchesStartAndEnd(name, kModulations, "_SideChain") ||
           MatchesStartAndEnd(name, "Combinate", "_Source") ||
           MatchesStartAndEnd(name, "Combinate", "_Mod") || name == "VCA_Source";
}

// The macro of the first "_Macro <1-4>_Amount" after "Modulations_"; 0 when none.
int GetLumoraMacroAmount(std::string_view name)
{
    if (!NameStartsWith(name, kModulations))
        return 0;
    // Goes on after a "_Macro " that is not followed by a digit from 1 to 4 and "_Amount", so a
    // later match in the same name is still found.
    for (auto at = name.find("_Macro ", kModulations.size()); at != std::string_view::npos;
         at = name.find("_Macro ", at + 1)) {
        const std::string_view rest = name.substr(at + 7);
        // Eight characters are the digit plus "_Amount"; testing the size first keeps rest[0]
        // within the text.
        if (rest.size() >= 8 && rest[0] >= '1' && rest[0] <= '4' && NameStartsWith(rest.substr(1), "_Amount"))
            return rest[0] - '0';
    }
    return 0;
}

// Totals from one pass over the parameters. A count of 0 means not assigned, and macros[0] stands
// for macro 1.
struct LumoraUse {
    bool versionMissing = false;
    int modWheel = 0;
    std::array<int, 4> macros{};
    bool firstEffect = false;
    bool secondEffect = false;
};

void CountLumoraSource(LumoraUse& use, const PresetData& preset, float value)
{
    // Without a version the scale of the options is unknown, so the value is not counted. The flag
    // is raised just when a selector needs decoding.
    if (preset.id.instrumentVersion.empty()) {
        use.versionMissing = true;
        return;
    }
    const LumoraSources sources = GetLumoraSources(preset.id.instrumentVersion);
    // With 31 sources, 0.72 gives 22.32 and so option 22, the mod wheel; 0.55 gives option 17, the
    // second macro. The clamp turns a value of 1.0, which would give 31, into the last option, 30.
    const int option =
        std::clamp(static_cast<int>(static_cast<float>(sources.count) * value), 0, sources.count - 1);
    if (option == sources.modWheel)
        ++use.modWheel;
    if (option >= sources.firstMacro && option <= sources.firstMacro + 3)
        ++use.macros[static_cast<std::size_t>(option - sources.firstMacro)];
}

LumoraUse CountLumoraUse(const PresetData& preset)
{
    LumoraUse use;
    // Amount parameters count by their name, while selectors have to be decoded from their value.
    // The two effect flags keep what an earlier parameter set, so the order of the map does not
    // matter.
    for (const auto& [name, value] : preset.parameters) {
        if (IsLumoraModWheelAmount(name))
            ++use.modWheel;
        if (IsLumoraSourceSelector(name))
            CountLumoraSource(use, preset, value);
        if (const int macro = GetLumoraMacroAmount(name); macro != 0)
            ++use.macros[static_cast<std::size_t>(macro - 1)];
        use.firstEffect = use.firstEffect || (name == "FX1_ModuleType" && value > 0.0f);
        use.secondEffect = use.secondEffect || (name == "FX2_ModuleType" && value > 0.0f);
    }
    return use;
}

int CountHighlights(const PresetData& preset)
{
    return static_cast<int>(
        std::count_if(preset.stringValues.begin(), preset.stringValues.end(),
                      [](const auto& value) { return NameStartsWith(value.first, "Highlight_"); }));
}

// Turns a 0 to 1 value into a step from 1 to `steps`. With 8 steps, 0.5 gives 5, and 1.0 is
// clamped to 8.
int GetInstrument51Step(PresetData& preset, const char* name, int steps)
{
    return std::clamp(static_cast<int>(static_cast<float>(steps) * preset.parameters[name]), 0, steps - 1) +
           1;
}

bool IsInstrument51ModWheelAssigned(PresetData& preset)
{
    for (int d = 5; d <= 10; ++d) {
        const std::string dest = std::to_string(d);
        // An amount of 0.5 counts as no modulation and a destination of 0 as unset, so a single
        // column must differ in both to count as assigned.
        if (preset.parameters["ModMatrixAmount_Src8_Dest" + dest] != 0.5f &&
            preset.parameters["ModMatrixDest" + dest] != 0.0f)
            return true;
    }
    return false;
}

void CheckInstrument51Effects(ValidationResults& errors, PresetData& preset)
{
    // Both tests run for each slot, so one slot can add two errors.
    for (int i = 1; i <= 2; ++i) {
        const std::string fx = "FX" + std::to_string(i);
        if (preset.parameters[fx + "_ModuleType"] == 0.0f)
            ReportInstrumentFailure(errors, preset, ": No FX is selected on slot " + std::to_string(i));
        if (preset.parameters[fx + "_Bypass"] == 0.0f)
            ReportInstrumentFailure(errors, preset, ": FX " + std::to_string(i) + " is bypassed");
    }
}

void CheckInstrument51Voices(ValidationResults& warnings, PresetData& preset)
{
    const int unison = GetInstrument51Step(preset, "UnisonNb", 8);
    const int poly = GetInstrument51Step(preset, "Polyphony", 10);
    const bool unisonOn = preset.parameters["UnisonOn"] > 0.5f;
    // Unison is at most 8, so from 9 voices on neither note below could apply.
    if (poly >= 9)
        return;
    // Poly 3 with unison 4 leads to the suggestion 3 * 4 = 12.
    if (poly < unison)
        ReportInstrumentNote(warnings, preset,
                             "Uni = " + std::to_string(unison) + " and poly = " + std::to_string(poly) +
                                 ". You should consider changing the poly to " +
                                 std::to_string(poly * unison));
    if (!unisonOn && poly == 4 && unison == 4)
        ReportInstrumentNote(warnings, preset,
                             "Poly and unison are equal to 4. Maybe switch to 8/8 configuration");
}

}  // namespace

void CheckPelionModulation(ValidationResults& errors, ValidationResults& warnings, PresetData& preset,
                           bool& fixFlag)
{
    if (preset.id.instrument != 13)
        return;
    // The warning is added even when the repair that follows succeeds.
    if (!HasEnvelopeOnFilter(preset)) {
        ReportInstrumentNote(warnings, preset, "No Envelope assigned to filter");
        AssignPelionFilterEnvelope(errors, preset, fixFlag);
    }
    // The repair routes to the filter frequency, so it cannot satisfy this check on the second
    // amplifier.
    if (!HasPelionRoute(preset, 10, kPelionSecondAmplifier))
        ReportInstrumentFailure(errors, preset, "No Env mapped on VCA2");
    if (!HasPelionRoute(preset, 15, kPelionFilterFrequency))
        ReportInstrumentNote(warnings, preset, "No LFO as input of CUTOFF on modulation");
}

void CheckOskelVoices(ValidationResults& warnings, PresetData& preset)
{
    // Exactly ten parts are required, which keeps the fixed indexes 0 to 9 valid below.
    if (preset.id.instrument != 26 || preset.parts.size() != 10)
        return;
    int count = 0;
    int lastEmpty = -1;
    for (int i = 0; i < 10; ++i) {
        if (preset.parts[static_cast<std::size_t>(i)].name == "Empty") {
            lastEmpty = i;
            continue;
        }
        ++count;
        // A filled part from the fifth on, with the last empty one among the first four, is logged
        // once and ends the loop. It adds nothing to the warnings.
        if (lastEmpty >= 0 && lastEmpty <= 3 && i >= 4) {
            LogWarning(
                "common",
                "[Oskel] " + preset.id.name +
                    " (failed). There is an empty slot on the 4 first slot, but more than 4 slot defined.");
            break;
        }
    }
    if (count > 8)
        ReportInstrumentNote(
            warnings, preset,
            "More than 8 Voices defined, cannot access all voices level in Soundbay (8 faders available)");
}

void CheckDefaultMacroNames(ValidationResults& warnings, PresetData& preset)
{
    if (preset.id.instrument != 25)
        return;
    if (GetDataParameterText(preset, "Macro 3 Name") == "Carr Env RM" ||
        GetDataParameterText(preset, "Macro 4 Name") == "Mods Env RM")
        ReportInstrumentNote(warnings, preset,
                             "Default Macro. Probably no real effect => please make sure the macros are well "
                             "connected and update the name to what the macro do");
}

void CheckHostMacroNames(ValidationResults& warnings, PresetData& preset)
{
    if (preset.id.instrument != kPresetHostProduct)
        return;
    // A complete multi preset stores its mapping names without a prefix; otherwise they carry the
    // prefix of slot 1. The macro names and the switches below are read without it in both cases.
    const std::string prefix = PresetSlots::IsCompleteMultiPreset(preset.id)
                                   ? std::string()
                                   : InstrumentRegistry::GetSlotNaming(1, kPresetHostProduct).first;
    for (int m = 1; m <= 4; ++m)
        if (!GetDataParameterText(preset, "__Macro" + std::to_string(m) + "_Name").empty() &&
            !IsHostMacroMapped(preset, prefix, m))
            ReportInstrumentNote(
                warnings, preset,
                "Macro " + std::to_string(m) + " has a defined name but no assigned paramaters");
    for (const char* name : {"FX1_OnOff", "FX2_OnOff", "MasterDelay_OnOff", "MasterReverb_OnOff"})
        CheckHostSwitchIsOn(warnings, preset, name);
}

void CheckLumoraGuideline(ValidationResults& errors, ValidationResults& warnings, PresetData& preset)
{
    if (preset.id.instrument != 22 || preset.id.name == "Default")
        return;
    const int highlights = CountHighlights(preset);
    const LumoraUse use = CountLumoraUse(preset);
    // The other checks still run after this error. Selectors were not counted in that case, so
    // notes about an unassigned mod wheel or macro can follow.
    if (use.versionMissing) {
        LogError("Preset Guideline", "No Lumora version in the preset");
        ReportInstrumentFailure(errors, preset, "ERROR : No Lumora version in the preset");
    }
    if (highlights < 2 || highlights > 8)
        ReportInstrumentNote(
            warnings, preset,
            ": Invalid number (2-8) of highlighted parameters. Current: " + std::to_string(highlights));
    if (use.modWheel == 0)
        ReportInstrumentNote(warnings, preset, ": Modwheel is not assigned");
    for (std::size_t k = 0; k < use.macros.size(); ++k)
        if (use.macros[k] == 0)
            ReportInstrumentNote(warnings, preset, ": Macro" + std::to_string(k + 1) + " is not assigned");
    // Both effect slots need a module type above 0; one missing is enough for the note.
    if (!use.firstEffect || !use.secondEffect)
        ReportInstrumentNote(warnings, preset, ": Invalid FX configuration");
}

void CheckInstrument51Rules(ValidationResults& errors, ValidationResults& warnings, PresetData& preset)
{
    // A preset named "Default" is exempt, as in the Lumora check.
    if (preset.id.instrument != 51 || preset.id.name == "Default")
        return;
    if (!IsInstrument51ModWheelAssigned(preset))
        ReportInstrumentFailure(errors, preset, ": Modwheel is not assigned");
    CheckInstrument51Effects(errors, preset);
    CheckInstrument51Voices(warnings, preset);
}

}  // namespace Velmara::JuceVelmaraLib
