#pragma once

#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"

#include <string>
#include <vector>

// The rules that hold for one instrument of the range, so that its presets play well on the
// preset host with its few controls. Each rule does nothing for another instrument; it reports
// through issue 17 (41 and 42 for product 14), reads parameters through the map's subscript (a
// missing one is added with 0) and, where it corrects the record, reports first, then writes and
// sets fixFlag.
namespace Velmara::JuceVelmaraLib {

// Runs every rule below, in the order they are declared.
void CheckInstrumentRules(ValidationResults& errors, ValidationResults& warnings, PresetData& preset,
                          bool& fixFlag);

// Product 14: effect slots 1-5; an active fifth slot is reordered behind the active effects.
void CheckOrgellaEffects(ValidationResults& errors, ValidationResults& warnings, PresetData& preset,
                         bool& fixFlag);
// Whether effect slot n selects a known effect that is on; an unknown selector gives warning 41.
bool IsOrgellaEffectSlotOn(ValidationResults& warnings, PresetData& preset, int slot);
// The on/off parameters of the known effects that are on, slots 1 to 5.
std::vector<std::string> GetActiveOrgellaEffects(PresetData& preset);
// Product 12: a section with an active instrument needs its volume.
void CheckOrgellaSectionVolumes(ValidationResults& warnings, PresetData& preset, bool& fixFlag);
// Product 3 (not templates): the LFO must reach the cutoff in the modulation matrix.
void CheckCorvoModulation(ValidationResults& warnings, PresetData& preset, bool& fixFlag);
// Product 7 (not templates): the mod-wheel note.
void CheckProduct7ModWheel(ValidationResults& warnings, PresetData& preset);
// Product 8 (not templates): an LFO must be connected somewhere.
void CheckSevModulation(ValidationResults& errors, ValidationResults& warnings, PresetData& preset,
                        bool& fixFlag);
// Product 6 (not templates): matrix line 1 must carry the LFO.
void CheckHaldenModulation(ValidationResults& warnings, PresetData& preset, bool& fixFlag);
// Product 4: sustain needs the pedal; chorus or tremolo depth should be set.
void CheckQuellSustainAndChorus(ValidationResults& warnings, PresetData& preset, bool& fixFlag);
// Product 5: the envelope modulation amounts should not all be 0.
void CheckFmAmounts(ValidationResults& warnings, PresetData& preset);
// Product 13: an envelope on the filter (assigned when one is free) and on the second amplifier,
// an LFO on the cutoff.
void CheckPelionModulation(ValidationResults& errors, ValidationResults& warnings, PresetData& preset,
                           bool& fixFlag);
// Product 26: at most 8 of the ten voice slots, the used ones first.
void CheckOskelVoices(ValidationResults& warnings, PresetData& preset);
// Product 25: macros that keep their default names.
void CheckDefaultMacroNames(ValidationResults& warnings, PresetData& preset);
// Product 28: shelves on and neutral bands with Q 0.1.
void CheckPianoEqualizer(ValidationResults& warnings, PresetData& preset, bool& fixFlag);
// Product 60: named macros must be mapped; effects and master switches on.
void CheckHostMacroNames(ValidationResults& warnings, PresetData& preset);
// Product 22 (not "Default"): version, highlights, mod wheel, macros and effects in use.
void CheckLumoraGuideline(ValidationResults& errors, ValidationResults& warnings, PresetData& preset);
// Product 51 (not "Default"): mod wheel, effects, and polyphony against unison.
void CheckInstrument51Rules(ValidationResults& errors, ValidationResults& warnings, PresetData& preset);

}  // namespace Velmara::JuceVelmaraLib
