#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include "jucevelmaralib/src/Preset/InstrumentLookup.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kCategory = "preset";

std::string Prefix(int slot, int product)
{
    return Instruments().GetSlotPrefix(slot, product).value_or("");
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::int32_t ReadHardwareValue(const std::string& value)
{
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(value[static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(bits);
}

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
    const IInstrumentLookup& instruments = Instruments();
    if (!instruments.IsMultiPartInstrument(host)) {
        const std::string name = InstrumentLogName(host);
        LOG_LOCATED(::ELogLevel::error, kCategory, "Cannot convert single to ", name, " preset: ", name,
                    " is not a multi-slot instrument.");
        return false;
    }
    const int slotCount = instruments.GetSlotCount(host);
    if (slotCount < slot) {
        LOG_LOCATED(::ELogLevel::error, kCategory, data.id.ToString());
        return false;
    }
    PresetData multi;
    multi.id = data.id;
    multi.parts.resize(static_cast<std::size_t>(slotCount));
    multi.partParts.resize(static_cast<std::size_t>(slotCount));
    multi.parts[slot - 1] = data.id;
    multi.partParts[slot - 1] = data.parts;
    SetPartFields(multi.id, slot, data.id.instrument, data.id.variationIndex, data.id.instrumentVersion);
    multi.id.instrument = host;
    multi.id.mode = mode;
    if (const auto version = instruments.GetInstrumentVersion(host)) {
        multi.id.instrumentVersion = *version;
    } else {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Version not defined for instrument ",
                    InstrumentLogName(host), "!");
        multi.id.instrumentVersion.clear();
    }
    const std::string prefix = Prefix(slot, host);
    multi.parameters = WithPrefix(data.parameters, prefix);
    for (const auto& [name, value] : data.stringValues) {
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

bool ConvertSoundBaySlotToPluginSingle(PresetData& data, int slot, bool keepIdentity)
{
    const std::string id = data.id.ToString();
    if (slot == 0) {
        LOG_INFO(kCategory, "Cannot convert slot 0 (Not supported) - ", id);
        return false;
    }
    if (!Instruments().IsMultiPartInstrument(data.id.instrument)) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Can convert ONLY soundBay - ", id);
        return false;
    }
    if (data.id.mode == 0 && slot != 1) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Cannot convert slot ", slot,
                    " as the current slot is a Single - ", id);
        return false;
    }
    if (data.parts.size() < static_cast<std::size_t>(slot)) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Trying to extract slot ", slot,
                    " to single when preset only has ", data.parts.size(), " children - ", id);
        return false;
    }
    PresetData single;
    single.id = data.parts[slot - 1];
    if (data.partParts.size() >= static_cast<std::size_t>(slot))
        single.parts = data.partParts[slot - 1];
    single.partParts.resize(single.parts.size());
    if (keepIdentity && !IsCompleteMultiPreset(data.id)) {
        if (!data.id.name.empty())
            single.id.name = data.id.name;
        if (!data.id.bank.empty())
            single.id.bank = data.id.bank;
    }
    const std::string prefix = Prefix(slot, kPresetHostProduct);
    single.parameters = Renamed(data.parameters, prefix, "");
    single.stringValues = Renamed(data.stringValues, prefix, "");
    if (slot == 2) {
        for (auto& [name, value] : single.stringValues) {
            // A value shorter than 4 bytes holds no number: it is kept as it is.
            if (!StartsWith(name, kHardwareMappedPrefix) || value.size() < 4)
                continue;
            const std::int32_t number = ReadHardwareValue(value);
            if (number != -1)
                value = WriteHardwareValue(number - kSlot2HardwareOffset);
        }
    }
    data = std::move(single);
    return true;
}

bool ReplaceSoundBaySlotWithPluginSingle(PresetData& host, const PresetData& source, int slot)
{
    const IInstrumentLookup& instruments = Instruments();
    if (slot == 0) {
        LOG_INFO(kCategory, "Cannot load a preset on slot 0 ", host.id.ToString());
        return false;
    }
    const int slotCount = instruments.GetSlotCount(kPresetHostProduct);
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
    if (source.id.instrument == kPresetHostProduct) {
        LOG_LOCATED(::ELogLevel::error, kCategory,
                    "Must replace an soundbay slot with a single instrument preset data source.");
        return false;
    }
    if (host.id.mode != 1) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Soundbay presets must have eMode_Multi.");
        return false;
    }
    if (host.parts.size() < static_cast<std::size_t>(slotCount))
        host.parts.resize(static_cast<std::size_t>(slotCount));
    if (host.partParts.size() < static_cast<std::size_t>(slotCount))
        host.partParts.resize(static_cast<std::size_t>(slotCount));
    host.parts[slot - 1] = source.id;
    host.partParts[slot - 1] = source.parts;
    SetPartFields(host.id, slot, source.id.instrument, source.id.variationIndex, source.id.instrumentVersion);
    if (const auto version = instruments.GetInstrumentVersion(instruments.CurrentProductId())) {
        host.id.instrumentVersion = *version;
    } else {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Version number not defined !");
        host.id.instrumentVersion = "0";
    }
    const std::string prefix = Prefix(slot, kPresetHostProduct);
    EraseWithPrefix(host.parameters, prefix);
    EraseWithPrefix(host.stringValues, prefix);
    for (const auto& [name, value] : source.parameters)
        host.parameters[prefix + name] = value;
    for (const auto& [name, value] : source.stringValues)
        host.stringValues[prefix + name] = value;
    return true;
}

bool RemoveSlot(PresetData& data, int slot)
{
    const std::string id = data.id.ToString();
    if (slot == 0) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "This preset is a Single - cannot remove slot - ", id);
        return false;
    }
    if (!Instruments().IsMultiPartInstrument(data.id.instrument)) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Can remove slot ONLY on soundBay - ", id);
        return false;
    }
    if (data.parts.size() < static_cast<std::size_t>(slot)) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Trying to remove slot ", slot, " when preset only has ",
                    data.parts.size(), " children - ", id);
        return false;
    }
    SetPartFields(data.id, slot, 0, -1, "");
    data.parts[slot - 1] = PresetDataId();
    if (data.partParts.size() >= static_cast<std::size_t>(slot))
        data.partParts[slot - 1].clear();
    // Without a slot prefix nothing tells the slot's parameters apart: they all stay.
    const std::string prefix = Prefix(slot, kPresetHostProduct);
    if (!prefix.empty()) {
        EraseWithPrefix(data.parameters, prefix);
        EraseWithPrefix(data.stringValues, prefix);
    }
    return true;
}

bool ConvertPresetChildXToChildY(PresetData& data, int from, int to)
{
    if (from == to) {
        LOG_INFO(kCategory, "Do not convert when src and dest are identical");
        return false;
    }
    const IInstrumentLookup& instruments = Instruments();
    if (!instruments.GetSlotPrefix(0, data.id.instrument)) {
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
    for (const std::string& name : parameterNames)
        removed = data.parameters.erase(name) > 0 || removed;
    for (const std::string& name : textNames)
        removed = data.stringValues.erase(name) > 0 || removed;
    return removed;
}

bool IsCompleteMultiPreset(const PresetDataId& id)
{
    return id.mode == 1 && (id.instrument == 1 || Instruments().IsMultiPartInstrument(id.instrument)) &&
           id.instrumentPart1 != 0 && id.instrumentPart2 != 0;
}

std::pair<int, int> GetMainInstrument(const PresetData& data)
{
    const PresetDataId& id = data.id;
    if (!Instruments().IsMultiPartInstrument(id.instrument) || IsCompleteMultiPreset(id))
        return {id.instrument, 0};
    if (id.instrumentPart1 != 0)
        return {id.instrumentPart1, 1};
    if (id.instrumentPart2 != 0)
        return {id.instrumentPart2, 2};
    if (data.parts.size() >= 2 && data.parts[0].instrument != 0)
        return {data.parts[0].instrument, 1};
    if (data.parts.size() >= 2 && data.parts[1].instrument != 0)
        return {data.parts[1].instrument, 2};
    return {0, 0};
}

bool UpdateSlotInstruments(PresetData& data)
{
    if (!Instruments().IsMultiPartInstrument(data.id.instrument))
        return false;
    for (int slot : {1, 2}) {
        const bool present = data.parts.size() >= static_cast<std::size_t>(slot);
        const PresetDataId part = present ? data.parts[slot - 1] : PresetDataId();
        SetPartFields(data.id, slot, part.instrument, present ? part.variationIndex : -1,
                      part.instrumentVersion);
    }
    return true;
}

bool UpdateVariationFromParameter(PresetData& data)
{
    const auto variations = Instruments().GetVariations(data.id.instrument);
    if (!variations)
        return false;
    data.id.variationIndex = 0;
    if (variations->parameter.empty())
        return true;
    const auto value = data.parameters.find(variations->parameter);
    if (value == data.parameters.end())
        return false;
    const auto count = static_cast<int>(variations->names.size());
    if (count > 0)
        data.id.variationIndex =
            std::clamp(static_cast<int>(static_cast<float>(count) * value->second), 0, count - 1);
    return true;
}

std::filesystem::path GetPresetFilePath(const PresetDataId& id, const std::filesystem::path& folder,
                                        bool isFactory)
{
    return folder / (isFactory ? "Factory" : "User") / id.bank / id.name;
}

std::string StripNumberSuffix(const std::string& text)
{
    const std::size_t underscore = text.rfind('_');
    if (underscore == std::string::npos || underscore == 0 || underscore + 1 == text.size())
        return text;
    for (std::size_t i = underscore + 1; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return text;
    return text.substr(0, underscore);
}

}  // namespace Velmara::JuceVelmaraLib
