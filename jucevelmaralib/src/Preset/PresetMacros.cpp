/*
 * Edits the macro entries of a preset by building their key names and then erasing or rewriting
 * the matching map entries. Removal gathers two lists, one for the float map and one for the text
 * map, and hands both to RemoveParametersByKeys in one call. The naming functions work on the main
 * instrument's slot, while removal takes its slot from the caller. Keys count macros and
 * destinations from 1, callers pass a macro index from 0, and SelectedMacros converts between
 * them.
 */
#include "jucevelmaralib/src/Preset/PresetMacros.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include "basictools/log/CLog.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

using namespace PresetSlots;
namespace {

const std::array<const char*, kMacroCount> kDefaultMacroNames = {"Brightness", "Timbre", "Time", "Movement"};

// Slot 0 has no prefix; other slots take the first half of the registry's naming pair, such as
// "_Slot2_" for slot 2 of the host.
std::string SlotPrefix(int slot, int product)
{
    return slot == 0 ? std::string() : InstrumentRegistry::GetSlotNaming(slot, product).first;
}

std::string MainSlotPrefix(const PresetData& data)
{
    return SlotPrefix(GetMainInstrument(data).second, data.id.instrument);
}

std::string NameKey(const std::string& prefix, int macro)
{
    return prefix + "__Macro" + std::to_string(macro) + "_Name";
}

std::string MappedKey(const std::string& prefix, int macro, int destination)
{
    return prefix + "Macro" + std::to_string(macro) + "_Mapped" + std::to_string(destination);
}

// Appends 2521 value keys and 37 text keys per macro: each of the 36 destinations gives five
// fields, one last-point index and 32 X/Y pairs, so 36 * 70 + 1 values. Keys are listed whether or
// not the preset holds them.
void CollectMacro(const std::string& prefix, int macro, std::vector<std::string>& values,
                  std::vector<std::string>& texts)
{
    const std::string base = prefix + "Macro" + std::to_string(macro);
    values.push_back(prefix + "__Macro" + std::to_string(macro));
    texts.push_back(NameKey(prefix, macro));
    for (int destination = 1; destination <= kMacroDestinations; ++destination) {
        const std::string m = std::to_string(destination);
        for (const char* field : {"_Amount", "_MinValue", "_MaxValue", "_BaseValue", "_TotalValue"})
            values.push_back(base + field + m);
        const std::string envelope = base + "_Env" + m;
        values.push_back(envelope + "_LastActivePointIndex");
        for (int point = 1; point <= kMacroEnvelopePoints; ++point) {
            values.push_back(envelope + "_PointX" + std::to_string(point));
            values.push_back(envelope + "_PointY" + std::to_string(point));
        }
        texts.push_back(MappedKey(prefix, macro, destination));
    }
}

// The macros a one-macro flag and an index select: {index+1} or 1..4; none for a bad index.
std::vector<int> SelectedMacros(int index, bool oneMacro)
{
    if (!oneMacro)
        return {1, 2, 3, 4};
    if (index < 0 || index >= kMacroCount)
        return {};
    return {index + 1};
}

}  // namespace

bool RemoveMacrosParameters(PresetData& data, int slot, int index, bool oneMacro)
{
    if (oneMacro && (index < 0 || index >= kMacroCount)) {
        LOG_LOCATED(::ELogLevel::error, "preset", "Cannot remove macro at index ", index);
        return false;
    }
    const std::string prefix = SlotPrefix(slot, data.id.instrument);
    std::vector<std::string> values;
    std::vector<std::string> texts;
    for (int macro : SelectedMacros(index, oneMacro))
        CollectMacro(prefix, macro, values, texts);
    // The assignments belong to no single macro, so they go only when all four do. They count from
    // 0 to 19, unlike the macros and destinations.
    if (!oneMacro) {
        for (int assignment = 0; assignment < kMappedAssignments; ++assignment) {
            texts.push_back(prefix + kHardwareMappedPrefix + std::to_string(assignment));
            texts.push_back(prefix + "__Mapped__" + std::to_string(assignment));
        }
    }
    return RemoveParametersByKeys(data, values, texts);
}

bool ResetMacroNames(PresetData& data, int index, bool oneMacro)
{
    const std::string prefix = MainSlotPrefix(data);
    // The subscript adds a name that is missing. An index outside 0..3 selects nothing, so the
    // call then changes nothing and still returns true.
    for (int macro : SelectedMacros(index, oneMacro))
        data.stringValues[NameKey(prefix, macro)] = kDefaultMacroNames[static_cast<std::size_t>(macro - 1)];
    return true;
}

bool NormalizeMacroNames(PresetData& data)
{
    const std::string prefix = MainSlotPrefix(data);
    for (int macro = 1; macro <= kMacroCount; ++macro) {
        const auto found = data.stringValues.find(NameKey(prefix, macro));
        if (found == data.stringValues.end())
            continue;
        std::string& name = found->second;
        // Lowering the whole name first lets one comparison catch "FX", "Fx" and "fx". The cast to
        // unsigned char is needed because tolower is undefined for negative char values.
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == "fx")
            name = "FX";
        else if (!name.empty())
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    return true;
}

bool RemoveReservedStateParameters(PresetData& data)
{
    return std::erase_if(data.stringValues, [](const auto& entry) {
               return entry.first.find("__STATE__RESERVED__") != std::string::npos;
           }) > 0;
}

// Only keys without a slot prefix match; macro names and amounts stay.
bool RemoveMacroMappings(PresetData& data)
{
    std::vector<std::string> texts;
    for (int macro = 1; macro <= kMacroCount; ++macro)
        for (int destination = 1; destination <= kMacroDestinations; ++destination)
            texts.push_back(MappedKey("", macro, destination));
    return RemoveParametersByKeys(data, {}, texts);
}

}  // namespace Velmara::JuceVelmaraLib
