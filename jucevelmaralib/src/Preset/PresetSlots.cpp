/*
 * Takes a slot out of a multi preset, either to become a preset of its own or to leave the slot
 * empty. Both operations check everything first and then handle the same pieces: the entry in
 * parts, the list in partParts and the prefixed map entries. Extraction builds a new preset and
 * moves it over the old one, while removal edits in place and keeps the multi preset's instrument
 * and mode.
 */
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetMigration.h"

#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib::PresetSlots {

namespace {

const char* const kSlotsCategory = "preset";
const std::string kHardwareMapped = "__HW_Mapped__";
// Has to equal kSlot2HardwareOffset, which ConvertPresetToMultiSlot adds, or assignments would not
// survive a round trip.
constexpr std::uint32_t kSecondSlotOffset = 20;

// Always uses the preset host's naming, whichever multi-part instrument the preset has.
std::string HostPrefix(unsigned slot)
{
    return InstrumentRegistry::GetSlotNaming(static_cast<std::int32_t>(slot), kPresetHostProduct).first;
}

bool NameStartsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

// The entries of the map with the prefix, without it.
template <typename Map>
Map TakePrefixed(const Map& values, const std::string& prefix)
{
    Map taken;
    for (const auto& [name, value] : values) {
        if (NameStartsWith(name, prefix))
            taken.emplace(name.substr(prefix.size()), value);
    }
    return taken;
}

template <typename Map>
void ErasePrefixed(Map& values, const std::string& prefix)
{
    std::erase_if(values, [&](const auto& entry) { return NameStartsWith(entry.first, prefix); });
}

// A hardware assignment taken out of slot 2 loses the slot's offset; -1 stays.
void LowerSecondSlotAssignments(std::map<std::string, std::string>& values)
{
    // Expects names already stripped of the slot prefix, since the marker is looked for at their
    // start. Values change in place through the reference.
    for (auto& [name, bytes] : values) {
        if (!NameStartsWith(name, kHardwareMapped))
            continue;
        const std::optional<std::uint32_t> value = PresetMigration::DecodeReference(bytes);
        // 23 becomes 3. 19 wraps around in unsigned arithmetic to 0xFFFFFFFF, the stored form of
        // -1. A value that does not decode is left as it is.
        if (value && *value != 0xFFFFFFFFu)
            bytes = PresetMigration::EncodeReference(*value - kSecondSlotOffset);
    }
}

}  // namespace

bool IsCompleteMultiPreset(const PresetDataId& id)
{
    return id.mode == 1 && (id.instrument == 1 || InstrumentRegistry::IsMultiPartInstrument(id.instrument)) &&
           id.instrumentPart1 != 0 && id.instrumentPart2 != 0;
}

bool ConvertSoundBaySlotToPluginSingle(PresetData& data, unsigned slot, bool keepIdentity)
{
    // Taken up front for the log messages of the refusals.
    const std::string identity = data.id.ToString();
    if (slot == 0) {
        LOG_INFO(kSlotsCategory, "Cannot convert slot 0 (Not supported) - ", identity);
        return false;
    }
    if (!InstrumentRegistry::IsMultiPartInstrument(data.id.instrument)) {
        LOG_LOCATED(::ELogLevel::error, kSlotsCategory, "Can convert ONLY soundBay - ", identity);
        return false;
    }
    // Mode 0 means the preset holds one single, and that sits in slot 1.
    if (data.id.mode == 0 && slot != 1) {
        LOG_LOCATED(::ELogLevel::error, kSlotsCategory, "Cannot convert slot ", slot,
                    " as the current slot is a Single - ", identity);
        return false;
    }
    if (data.parts.size() < slot) {
        LOG_LOCATED(::ELogLevel::error, kSlotsCategory, "Trying to extract slot ", slot,
                    " to single when preset only has ", data.parts.size(), " children - ", identity);
        return false;
    }
    // A complete multi preset's name describes both slots together, so the extracted single then
    // keeps the name and bank stored for its slot.
    const bool keep = keepIdentity && !IsCompleteMultiPreset(data.id);
    const std::string name = keep ? data.id.name : std::string();
    const std::string bank = keep ? data.id.bank : std::string();

    PresetData single;
    single.id = data.parts[slot - 1];
    // partParts may be shorter than parts; the single then starts with no parts of its own.
    if (slot <= data.partParts.size())
        single.parts = data.partParts[slot - 1];
    // Keeps one list, here empty, for each part.
    single.partParts.resize(single.parts.size());
    // An empty name or bank does not overwrite the one from the slot.
    if (!name.empty())
        single.id.name = name;
    if (!bank.empty())
        single.id.bank = bank;
    const std::string prefix = HostPrefix(slot);
    single.parameters = TakePrefixed(data.parameters, prefix);
    single.stringValues = TakePrefixed(data.stringValues, prefix);
    // Slot 1 assignments carry no offset, so they are already in the form a single preset uses.
    if (slot == 2)
        LowerSecondSlotAssignments(single.stringValues);
    // Comes last, because everything above still reads from data.
    data = std::move(single);
    return true;
}

bool RemoveSlot(PresetData& data, unsigned slot)
{
    const std::string identity = data.id.ToString();
    if (slot == 0) {
        LOG_LOCATED(::ELogLevel::error, kSlotsCategory, "This preset is a Single - cannot remove slot - ",
                    identity);
        return false;
    }
    if (!InstrumentRegistry::IsMultiPartInstrument(data.id.instrument)) {
        LOG_LOCATED(::ELogLevel::error, kSlotsCategory, "Can remove slot ONLY on soundBay - ", identity);
        return false;
    }
    if (data.parts.size() < slot) {
        LOG_LOCATED(::ELogLevel::error, kSlotsCategory, "Trying to remove slot ", slot,
                    " when preset only has ", data.parts.size(), " children - ", identity);
        return false;
    }
    PresetDataId& id = data.id;
    // The identity has part fields for slots 1 and 2 only; a higher slot has just its list entries
    // and prefixed values cleared.
    if (slot == 1) {
        id.instrumentPart1 = 0;
        id.instrumentPart1VariationIdx = -1;
        id.instVersionPart1.clear();
    } else if (slot == 2) {
        id.instrumentPart2 = 0;
        id.instrumentPart2VariationIdx = -1;
        id.instVersionPart2.clear();
    }
    data.parts[slot - 1] = PresetDataId();
    if (slot <= data.partParts.size())
        data.partParts[slot - 1].clear();
    const std::string prefix = HostPrefix(slot);
    // Entries of the other slot and names without a slot prefix stay.
    ErasePrefixed(data.parameters, prefix);
    ErasePrefixed(data.stringValues, prefix);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::PresetSlots
