/*
 * Puts single presets into slots of a multi preset, moves one slot's values to another, and works
 * out a preset's main instrument and file path. A slot's content is spread over places that have
 * to agree: parts and partParts at index slot - 1, the part fields of the identity, and the map
 * entries whose names start with the prefix from InstrumentRegistry. The conversions finish their
 * checks before the first write, so a refusal leaves the caller's data unchanged.
 * ConvertSoundBaySlotToPluginSingle takes a slot filled here back out.
 */
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Velmara::JuceVelmaraLib::PresetSlots {
namespace {

constexpr const char* kCategory = "preset";

std::string Prefix(int slot, int product)
{
    return InstrumentRegistry::GetSlotNaming(slot, product).first;
}

std::string NameOf(int product)
{
    return InstrumentRegistry::GetInstrumentNameOrEmpty(product);
}

// compare clamps the length to the text, so a name shorter than the prefix is a mismatch, not an
// error. An empty prefix matches every name.
bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Needs at least 4 bytes, which the caller checks first. Bytes 03 00 00 00 give 3 and FF FF FF FF
// give -1.
std::int32_t ReadHardwareValue(const std::string& value)
{
    std::uint32_t bits = 0;
    // Goes from the last byte to the first so that the first ends up lowest. The unsigned char
    // cast stops a byte of 0x80 or more from being sign-extended over the higher bits.
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(value[static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(bits);
}

// Inverse of ReadHardwareValue: 23 becomes the bytes 17 00 00 00 in hex. The shifts work on an
// unsigned copy, so negative numbers keep their bit pattern.
std::string WriteHardwareValue(std::int32_t number)
{
    const auto bits = static_cast<std::uint32_t>(number);
    std::string value(4, '\0');
    for (std::size_t i = 0; i < 4; ++i)
        value[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return value;
}

// The part fields of slot 1 or 2 of the identity.
void SetPartFields(PresetDataId& id, int slot, int instrument, int variation, const std::string& version)
{
    if (slot == 1) {
        id.instrumentPart1 = instrument;
        id.instrumentPart1VariationIdx = variation;
        id.instVersionPart1 = version;
    } else if (slot == 2) {
        id.instrumentPart2 = instrument;
        id.instrumentPart2VariationIdx = variation;
        id.instVersionPart2 = version;
    }
}

// Putting the same text before distinct names keeps them distinct, so emplace drops no entry.
template <typename Value>
std::map<std::string, Value> WithPrefix(const std::map<std::string, Value>& values, const std::string& prefix)
{
    std::map<std::string, Value> renamed;
    for (const auto& [name, value] : values)
        renamed.emplace(prefix + name, value);
    return renamed;
}

// The entries under the prefix, renamed to newPrefix + the rest of their name.
template <typename Value>
std::map<std::string, Value> Renamed(const std::map<std::string, Value>& values, const std::string& prefix,
                                     const std::string& newPrefix)
{
    std::map<std::string, Value> kept;
    for (const auto& [name, value] : values)
        if (StartsWith(name, prefix))
            kept.emplace(newPrefix + name.substr(prefix.size()), value);
    return kept;
}

template <typename Value>
void EraseWithPrefix(std::map<std::string, Value>& values, const std::string& prefix)
{
    std::erase_if(values, [&prefix](const auto& entry) { return StartsWith(entry.first, prefix); });
}

}  // namespace

bool ConvertPresetToMultiSlot(PresetData& data, int slot, int mode, int host)
{
    if (slot == 0) {
        LOG_INFO(kCategory, "Cannot load a preset on slot 0 ", data.id.ToString());
        return false;
    }
    if (!InstrumentRegistry::IsMultiPartInstrument(host)) {
        const std::string name = NameOf(host);
        LOG_LOCATED(::ELogLevel::error, kCategory, "Cannot convert single to ", name, " preset: ", name,
                    " is not a multi-slot instrument.");
        return false;
    }
    // Slots count from 1, so slotCount itself is still valid and slot - 1 indexes the vectors
    // sized from it below.
    const int slotCount = InstrumentRegistry::GetPartCount(host);
    if (slotCount < slot) {
        LOG_LOCATED(::ELogLevel::error, kCategory, data.id.ToString());
        return false;
    }
    // Built beside the original because data is read until the end; data is overwritten only by
    // the final move.
    PresetData multi;
    multi.id = data.id;
    multi.parts.resize(static_cast<std::size_t>(slotCount));
    multi.partParts.resize(static_cast<std::size_t>(slotCount));
    multi.parts[slot - 1] = data.id;
    // The single preset's own part list moves one level down and becomes the list belonging to
    // this slot.
    multi.partParts[slot - 1] = data.parts;
    SetPartFields(multi.id, slot, data.id.instrument, data.id.variationIndex, data.id.instrumentVersion);
    multi.id.instrument = host;
    multi.id.mode = mode;
    // A missing version is logged but does not refuse the conversion; the multi preset then
    // carries an empty version.
    if (const auto version = InstrumentRegistry::GetInstrumentVersion(host)) {
        multi.id.instrumentVersion = *version;
    } else {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Version not defined for instrument ", NameOf(host), "!");
        multi.id.instrumentVersion.clear();
    }
    const std::string prefix = Prefix(slot, host);
    multi.parameters = WithPrefix(data.parameters, prefix);
    for (const auto& [name, value] : data.stringValues) {
        // The name is tested before the slot prefix goes on, since the marker is at its start only
        // here. In slot 2 an assignment of 3 is stored as 23 and -1 as 19; a value under 4 bytes
        // is dropped. Slot 1 copies such values unchanged.
        if (slot == 2 && StartsWith(name, kHardwareMappedPrefix)) {
            if (value.size() >= 4)
                multi.stringValues[prefix + name] =
                    WriteHardwareValue(ReadHardwareValue(value) + kSlot2HardwareOffset);
            continue;
        }
        multi.stringValues[prefix + name] = value;
    }
    data = std::move(multi);
    return true;
}

bool ReplaceSoundBaySlotWithPluginSingle(PresetData& host, const PresetData& source, int slot)
{
    if (slot == 0) {
        LOG_INFO(kCategory, "Cannot load a preset on slot 0 ", host.id.ToString());
        return false;
    }
    const int slotCount = InstrumentRegistry::GetPartCount(kPresetHostProduct);
    if (slot > slotCount) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Cannot convert on slot bigger than 2 (soundbay slots nb)",
                    host.id.ToString());
        return false;
    }
    if (host.id.instrument != kPresetHostProduct) {
        LOG_LOCATED(::ELogLevel::error, kCategory,
                    "Cannot replace a slot in a preset that is not an soundbay preset.");
        return false;
    }
    // Together with the check above, this also ensures that host and source are different objects,
    // so writing to host cannot alter source midway.
    if (source.id.instrument == kPresetHostProduct) {
        LOG_LOCATED(::ELogLevel::error, kCategory,
                    "Must replace an soundbay slot with a single instrument preset data source.");
        return false;
    }
    if (host.id.mode != 1) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Soundbay presets must have eMode_Multi.");
        return false;
    }
    // Only ever grows the lists, so the entries of the other slots survive.
    if (host.parts.size() < static_cast<std::size_t>(slotCount))
        host.parts.resize(static_cast<std::size_t>(slotCount));
    if (host.partParts.size() < static_cast<std::size_t>(slotCount))
        host.partParts.resize(static_cast<std::size_t>(slotCount));
    host.parts[slot - 1] = source.id;
    host.partParts[slot - 1] = source.parts;
    SetPartFields(host.id, slot, source.id.instrument, source.id.variationIndex, source.id.instrumentVersion);
    // Takes the version of the running product, whereas ConvertPresetToMultiSlot asks for that of
    // its host argument. Without one the preset gets "0", and the replacement still succeeds.
    if (const auto version = InstrumentRegistry::GetInstrumentVersion(CurrentProductId())) {
        host.id.instrumentVersion = *version;
    } else {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Version number not defined !");
        host.id.instrumentVersion = "0";
    }
    const std::string prefix = Prefix(slot, kPresetHostProduct);
    // The previous occupant's values go first; otherwise a parameter the new preset lacks would
    // linger under the slot's prefix.
    EraseWithPrefix(host.parameters, prefix);
    EraseWithPrefix(host.stringValues, prefix);
    for (const auto& [name, value] : source.parameters)
        host.parameters[prefix + name] = value;
    for (const auto& [name, value] : source.stringValues)
        host.stringValues[prefix + name] = value;
    return true;
}

// from and to count from 0 while slots count from 1, hence the + 1 below: 0 to 1 turns "_Slot1_a"
// into "_Slot2_a". Just the two maps change; identity and part lists stay.
bool ConvertPresetChildXToChildY(PresetData& data, int from, int to)
{
    if (from == to) {
        LOG_INFO(kCategory, "Do not convert when src and dest are identical");
        return false;
    }
    // An empty prefix for slot 1 means the instrument has no slot naming. Going on would match
    // every name and rename nothing.
    if (Prefix(1, data.id.instrument).empty()) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Cannot convert slot when no instrument specified - ",
                    data.id.ToString());
        return false;
    }
    const std::string source = Prefix(from + 1, data.id.instrument);
    const std::string target = Prefix(to + 1, data.id.instrument);
    data.parameters = Renamed(data.parameters, source, target);
    data.stringValues = Renamed(data.stringValues, source, target);
    return true;
}

bool RemoveParametersByKeys(PresetData& data, const std::vector<std::string>& parameterNames,
                            const std::vector<std::string>& textNames)
{
    bool removed = false;
    // erase stands left of || so that it runs for each name, even after one has already been
    // removed.
    for (const std::string& name : parameterNames)
        removed = data.parameters.erase(name) > 0 || removed;
    for (const std::string& name : textNames)
        removed = data.stringValues.erase(name) > 0 || removed;
    return removed;
}

// Slot 0 in the result means the preset as a whole, for a single instrument or a complete multi
// preset. Otherwise the first filled slot wins: part fields 0 and 17 give {17, 2}. {0, 0} means
// nothing was found.
std::pair<int, int> GetMainInstrument(const PresetData& data)
{
    const PresetDataId& id = data.id;
    if (!InstrumentRegistry::IsMultiPartInstrument(id.instrument) || IsCompleteMultiPreset(id))
        return {id.instrument, 0};
    if (id.instrumentPart1 != 0)
        return {id.instrumentPart1, 1};
    if (id.instrumentPart2 != 0)
        return {id.instrumentPart2, 2};
    // The part list is consulted only when both identity fields are 0, and only if it has entries
    // for two slots.
    if (data.parts.size() >= 2 && data.parts[0].instrument != 0)
        return {data.parts[0].instrument, 1};
    if (data.parts.size() >= 2 && data.parts[1].instrument != 0)
        return {data.parts[1].instrument, 2};
    return {0, 0};
}

// No extension is added: bank Keys and name Grand end in Keys/Grand.
std::filesystem::path GetPresetFilePath(const PresetDataId& id, const std::filesystem::path& folder,
                                        bool isFactory)
{
    return folder / BankFolderName(isFactory) / id.bank / id.name;
}

}  // namespace Velmara::JuceVelmaraLib::PresetSlots
