/*
 * Converts between the typed members of a preset identity and its map of strings. Store writes the
 * members into the existing map and removes the keys of unset ones; Load reads the same keys and
 * turns a missing one back into the unset value. The fallbacks in Load therefore have to agree
 * with the conditions in Store, or an unset member would change on a round trip. Keys that neither
 * function names stay in the map untouched.
 */
#include "jucevelmaralib/src/Preset/PresetKeyValues.h"

#include <string>

namespace Velmara::JuceVelmaraLib::PresetKeyValues {

namespace {

// Store and Load share these strings, so after a change here, values kept under the old key would
// load as unset.
const std::string kTags = "Tags";
const std::string kPlaylistPreset = "PlaylistPreset";
const std::string kInstrumentPart1 = "InstrumentPart1";
const std::string kInstrumentPart2 = "InstrumentPart2";
const std::string kInstrumentPart1VariationIdx = "InstrumentPart1VariationIdx";
const std::string kInstrumentPart2VariationIdx = "InstrumentPart2VariationIdx";
const std::string kInstVersionPart1 = "InstVersionPart1";
const std::string kInstVersionPart2 = "InstVersionPart2";
const std::string kSBVersionFirst = "SBVersionFirst";
const std::string kSBVersionLast = "SBVersionLast";
const std::string kOriginalPackName = "OriginalPackName";
const std::string kOriginalPresetName = "OriginalPresetName";
const std::string kOriginalFactory = "OriginalFactory";
const std::string kArtist = "Artist";
const std::string kType = "Type";
const std::string kSubtype = "Subtype";
const std::string kCharacteristics = "Characteristics";
const std::string kHardwareVersion = "HardwareVersion";
const std::string kIsInitPreset = "IsInitPreset";

using KeyValues = std::map<std::string, std::string>;

// The map outlives a single Store, so a key that is no longer wanted has to be erased; otherwise
// the old value would return with the next Load.
void SetOrErase(KeyValues& keyValues, const std::string& key, bool present, const std::string& value)
{
    if (present)
        keyValues[key] = value;
    else
        keyValues.erase(key);
}

// Empty text counts as unset, so after a Load an empty value and a missing key look the same.
void SetText(KeyValues& keyValues, const std::string& key, const std::string& value)
{
    SetOrErase(keyValues, key, !value.empty(), value);
}

// Only -1 means unset; 0 is a real value, such as the first variation, and is stored as "0".
void SetUnlessUnset(KeyValues& keyValues, const std::string& key, int value)
{
    SetOrErase(keyValues, key, value != -1, std::to_string(value));
}

// The instrument decides for both keys: with part 0 the version is erased even when it has text,
// and with a part set an empty version is still stored.
void SetPart(KeyValues& keyValues, const std::string& partKey, const std::string& versionKey,
             std::int32_t part, const std::string& version)
{
    SetOrErase(keyValues, partKey, part != 0, std::to_string(part));
    SetOrErase(keyValues, versionKey, part != 0, version);
}

// Writes each kind as "kind,name|name;". Kind A with names x and y followed by kind B without
// names gives "A,x|y;B,;".
std::string EncodeCharacteristics(const std::map<std::string, std::vector<std::string>>& characteristics)
{
    std::string text;
    for (const auto& [kind, names] : characteristics) {
        text += kind + ",";
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i > 0 ? "|" : "") + names[i];
        text += ";";
    }
    return text;
}

// "a||b" gives the pieces "a" and "b", and an empty text gives none.
std::vector<std::string> SplitSkippingEmpty(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // After the last piece end is the text's size and start moves one past it, which ends the
    // loop: for "a;b" start goes 0, 2, 4.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::map<std::string, std::vector<std::string>> DecodeCharacteristics(const std::string& text)
{
    std::map<std::string, std::vector<std::string>> characteristics;
    for (const std::string& piece : SplitSkippingEmpty(text, ';')) {
        const std::vector<std::string> parts = SplitSkippingEmpty(piece, ',');
        // A piece made up of commas alone has no kind to file names under.
        if (parts.empty())
            continue;
        // "B," splits into one part, so the kind is kept with an empty list. When a kind occurs
        // twice, the later list replaces the earlier one.
        characteristics[parts[0]] = parts.size() >= 2 ? SplitSkippingEmpty(parts[1], '|')
                                                      : std::vector<std::string>{};
    }
    return characteristics;
}

// The pointer leads into the map and holds only while that entry exists; null tells a missing key
// from an empty value.
const std::string* Find(const KeyValues& keyValues, const std::string& key)
{
    const auto found = keyValues.find(key);
    return found == keyValues.end() ? nullptr : &found->second;
}

// The fallback covers a missing key only. A key with empty or non-numeric text makes std::stoi
// throw, while "12abc" converts to 12.
int IntOr(const KeyValues& keyValues, const std::string& key, int fallback)
{
    const std::string* value = Find(keyValues, key);
    return value ? std::stoi(*value) : fallback;
}

std::string TextOf(const KeyValues& keyValues, const std::string& key)
{
    const std::string* value = Find(keyValues, key);
    return value ? *value : std::string();
}

}  // namespace

void Store(PresetDataId& id)
{
    KeyValues& kv = id.keyValues;
    kv.erase(kTags);
    // Zero and negative numbers remove the key, which Load reads back as 0.
    SetOrErase(kv, kPlaylistPreset, id.playlistPreset > 0, std::to_string(id.playlistPreset));
    SetPart(kv, kInstrumentPart1, kInstVersionPart1, id.instrumentPart1, id.instVersionPart1);
    SetPart(kv, kInstrumentPart2, kInstVersionPart2, id.instrumentPart2, id.instVersionPart2);
    SetUnlessUnset(kv, kInstrumentPart1VariationIdx, id.instrumentPart1VariationIdx);
    SetUnlessUnset(kv, kInstrumentPart2VariationIdx, id.instrumentPart2VariationIdx);
    SetText(kv, kSBVersionFirst, id.sbVersionFirst);
    SetText(kv, kSBVersionLast, id.sbVersionLast);
    SetText(kv, kOriginalPackName, id.originalPackName);
    SetText(kv, kOriginalPresetName, id.originalPresetName);
    // Stored as "1" or not at all; Load takes every integer above 0 as true.
    SetOrErase(kv, kOriginalFactory, id.originalFactory, "1");
    SetText(kv, kArtist, id.artist);
    SetText(kv, kSubtype, id.subtype);
    SetText(kv, kType, id.type);
    // An empty map encodes to empty text, so its key is removed.
    SetText(kv, kCharacteristics, EncodeCharacteristics(id.characteristics));
    SetUnlessUnset(kv, kHardwareVersion, id.hardwareVersion);
    SetUnlessUnset(kv, kIsInitPreset, id.isInitPreset);
}

void Load(PresetDataId& id)
{
    const KeyValues& kv = id.keyValues;
    // The members are replaced one by one, so when an integer fails to convert, those before it
    // already hold new values and those after it keep their old ones.
    id.playlistPreset = IntOr(kv, kPlaylistPreset, 0);
    id.instrumentPart1 = IntOr(kv, kInstrumentPart1, 0);
    id.instrumentPart2 = IntOr(kv, kInstrumentPart2, 0);
    id.instrumentPart1VariationIdx = IntOr(kv, kInstrumentPart1VariationIdx, -1);
    id.instrumentPart2VariationIdx = IntOr(kv, kInstrumentPart2VariationIdx, -1);
    id.instVersionPart1 = TextOf(kv, kInstVersionPart1);
    id.instVersionPart2 = TextOf(kv, kInstVersionPart2);
    id.sbVersionFirst = TextOf(kv, kSBVersionFirst);
    id.sbVersionLast = TextOf(kv, kSBVersionLast);
    id.originalPackName = TextOf(kv, kOriginalPackName);
    id.originalPresetName = TextOf(kv, kOriginalPresetName);
    id.originalFactory = IntOr(kv, kOriginalFactory, 0) > 0;
    id.artist = TextOf(kv, kArtist);
    id.subtype = TextOf(kv, kSubtype);
    id.type = TextOf(kv, kType);
    id.characteristics = DecodeCharacteristics(TextOf(kv, kCharacteristics));
    id.hardwareVersion = IntOr(kv, kHardwareVersion, -1);
    id.isInitPreset = IntOr(kv, kIsInitPreset, -1);
}

}  // namespace Velmara::JuceVelmaraLib::PresetKeyValues
