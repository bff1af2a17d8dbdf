#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

// The four macro controls and the hardware assignments live in a preset's maps under fixed
// names, each behind the slot's prefix: "__Macro<N>" (value), "Macro<N>_Amount<M>" and the other
// destination values, "__Macro<N>_Name", "Macro<N>_Mapped<M>", "__HW_Mapped__<I>", "__Mapped__<I>".
namespace Velmara::JuceVelmaraLib {

inline constexpr int kMacroCount = 4;
inline constexpr int kMacroDestinations = 36;
inline constexpr int kMacroEnvelopePoints = 32;
inline constexpr int kMappedAssignments = 20;

// Removes macro index+1 (oneMacro) or all four macros with the assignments; true when anything
// was removed. An index above 3 with oneMacro logs an error and removes nothing.
bool RemoveMacrosParameters(PresetData& data, int slot, int index, bool oneMacro);
// Gives macro index+1 (oneMacro) or every macro its default name.
bool ResetMacroNames(PresetData& data, int index, bool oneMacro);
// "fx" in any case becomes "FX"; other names get one capital first letter.
bool NormalizeMacroNames(PresetData& data);
// Removes every text value whose name holds "__STATE__RESERVED__".
bool RemoveReservedStateParameters(PresetData& data);
// Removes the unprefixed "Macro<N>_Mapped<M>" text values.
bool RemoveMacroMappings(PresetData& data);

}  // namespace Velmara::JuceVelmaraLib
