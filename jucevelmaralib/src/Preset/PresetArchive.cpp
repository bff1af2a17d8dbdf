/*
 * Stores a preset as a flat run of text tokens and rebuilds it from archives of versions 0 to 9.
 * The tokens carry no field names, so the order of the calls is the format, and each write helper
 * must stay in step with the reading side. Writing emits one current version, while reading
 * branches on the version found, separately for the preset and for its identities. The full read
 * and the identity-only read both start with ReadHead.
 */
#include "jucevelmaralib/src/Preset/PresetArchive.h"

#include "jucevelmaralib/src/Preset/PresetKeyValues.h"
#include "jucevelmaralib/src/Preset/TextArchive.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Velmara::JuceVelmaraLib::PresetArchive {

namespace {

// Class information keys of the archived types; collections and pairs have version 0.
const std::string kPresetDataType = "PresetData";
// The keys themselves do not appear in the text. Class information is put out only at the first
// use of a key, so writer and reader have to use the same keys at the same places.
const std::string kPresetDataIdType = "PresetDataId";
const std::string kStringVector = "vector<string>";
const std::string kIdVector = "vector<PresetDataId>";
const std::string kIdVectorVector = "vector<vector<PresetDataId>>";
const std::string kStringMap = "map<string,string>";
const std::string kFloatMap = "map<string,float>";
const std::string kStringPair = "pair<string,string>";
const std::string kFloatPair = "pair<string,float>";

void TooHigh(const std::string& type, unsigned version)
{
    if (version > kHighestReadableVersion)
        throw std::runtime_error(type + " version " + std::to_string(version) +
                                 " is too high. Can't read preset.");
}

// Writing

void WriteStrings(TextArchiveWriter& out, const std::vector<std::string>& values)
{
    out.ClassInfo(kStringVector, 0);
    out.CollectionHeader(values.size(), 0);
    for (const std::string& value : values)
        out.String(value);
}

void WriteStringMap(TextArchiveWriter& out, const std::map<std::string, std::string>& values)
{
    out.ClassInfo(kStringMap, 0);
    out.CollectionHeader(values.size(), 0);
    for (const auto& [key, value] : values) {
        out.ClassInfo(kStringPair, 0);
        out.String(key);
        out.String(value);
    }
}

void WriteId(TextArchiveWriter& out, PresetDataId& id)
{
    out.ClassInfo(kPresetDataIdType, kPresetDataIdVersion);
    out.String(id.name);
    out.String(id.bank);
    out.Integer(id.instrument);
    out.String(id.soundDesigner);
    out.String(id.legacyType);
    WriteStrings(out, id.legacyCharacteristics);
    out.Unsigned(id.isFactory);
    out.Unsigned(id.isFavorite);
    out.String(id.comment);
    out.Unsigned(id.timestamp);
    out.String(id.instrumentVersion);
    out.Unsigned(id.flagA);
    out.Unsigned(id.flagB);
    out.Unsigned(id.flagC);
    out.Integer(id.mode);
    out.Integer(id.variationIndex);
    out.CollectionHeader(id.storeProductIds.size(), 0);
    for (int productId : id.storeProductIds)
        out.Integer(productId);
    out.String(id.auxText);
    // Store brings keyValues in line with the members that have no token of their own, such as
    // artist. It must run before the map is written, or stale entries would go out.
    PresetKeyValues::Store(id);
    WriteStringMap(out, id.keyValues);
}

void WriteIds(TextArchiveWriter& out, std::vector<PresetDataId>& ids)
{
    out.ClassInfo(kIdVector, 0);
    // The header carries the item version, 7 even for an empty list. On reading, ReadId takes its
    // version from ClassInfo instead.
    out.CollectionHeader(ids.size(), kPresetDataIdVersion);
    for (PresetDataId& id : ids)
        WriteId(out, id);
}

// Reading

std::vector<std::string> ReadStrings(TextArchiveReader& in)
{
    in.ClassInfo(kStringVector);
    std::vector<std::string> values;
    for (std::size_t count = in.CollectionHeader(); count > 0; --count)
        values.push_back(in.String());
    return values;
}

std::map<std::string, std::string> ReadStringMap(TextArchiveReader& in)
{
    in.ClassInfo(kStringMap);
    std::map<std::string, std::string> values;
    for (std::size_t count = in.CollectionHeader(); count > 0; --count) {
        in.ClassInfo(kStringPair);
        // The key is read in its own statement because the evaluation order of function arguments
        // is not fixed. With a duplicate key, emplace keeps the first value.
        std::string key = in.String();
        values.emplace(std::move(key), in.String());
    }
    return values;
}

std::map<std::string, float> ReadFloatMap(TextArchiveReader& in)
{
    in.ClassInfo(kFloatMap);
    std::map<std::string, float> values;
    for (std::size_t count = in.CollectionHeader(); count > 0; --count) {
        in.ClassInfo(kFloatPair);
        std::string key = in.String();
        values.emplace(std::move(key), in.Float());
    }
    return values;
}

PresetDataId ReadId(TextArchiveReader& in)
{
    const unsigned version = in.ClassInfo(kPresetDataIdType);
    TooHigh(kPresetDataIdType, version);
    PresetDataId id;
    id.name = in.String();
    // Version 0 has just four fields and no bank, so the bank follows from the factory flag. The
    // other members keep their defaults.
    if (version == 0) {
        id.soundDesigner = in.String();
        id.legacyType = in.String();
        id.isFactory = in.Bool();
        id.bank = id.isFactory ? "Factory" : "User";
        return id;
    }
    id.bank = in.String();
    id.instrument = in.Int();
    id.soundDesigner = in.String();
    id.legacyType = in.String();
    id.legacyCharacteristics = ReadStrings(in);
    id.isFactory = in.Bool();
    id.isFavorite = in.Bool();
    id.comment = in.String();
    id.timestamp = in.Unsigned();
    id.instrumentVersion = in.String();
    // Later fields are read only where the version has them: a version 3 identity ends after mode
    // and leaves variationIndex and storeProductIds at their defaults.
    if (version >= 2) {
        id.flagA = static_cast<std::uint8_t>(in.Unsigned());
        id.flagB = static_cast<std::uint8_t>(in.Unsigned());
        id.flagC = static_cast<std::uint8_t>(in.Unsigned());
        id.mode = in.Int();
    }
    if (version >= 4)
        id.variationIndex = in.Int();
    if (version >= 5) {
        for (std::size_t count = in.CollectionHeader(); count > 0; --count)
            id.storeProductIds.push_back(in.Int());
        id.auxText = in.String();
    }
    // Version 6 has this number in place of the map. A nonzero value is kept as an entry, so
    // 441000 becomes SampleDuration = "441000", and 0 adds nothing.
    if (version == 6) {
        const std::uint64_t sampleDuration = in.Unsigned();
        if (sampleDuration != 0)
            id.keyValues.emplace("SampleDuration", std::to_string(sampleDuration));
        return id;
    }
    if (version >= 7) {
        id.keyValues = ReadStringMap(in);
        PresetKeyValues::Load(id);
    }
    // This list is read and dropped to move past its tokens; without the call the next read would
    // start in the wrong place.
    if (version >= 8)
        ReadStrings(in);
    if (version == 9)
        id.playlistPreset = in.Int();
    return id;
}

std::vector<PresetDataId> ReadIds(TextArchiveReader& in)
{
    in.ClassInfo(kIdVector);
    std::vector<PresetDataId> ids;
    for (std::size_t count = in.CollectionHeader(); count > 0; --count)
        ids.push_back(ReadId(in));
    return ids;
}

// The start of a preset archive: version test, the version-0 prefix and the identity.
PresetDataId ReadHead(TextArchiveReader& in, unsigned& version)
{
    version = in.ClassInfo(kPresetDataType);
    TooHigh(kPresetDataType, version);
    // From version 1 on the identity follows at once. Version 0 puts three bytes, a mode and a
    // flag ahead of it, which must be consumed first.
    if (version != 0)
        return ReadId(in);
    const auto b1 = static_cast<std::uint8_t>(in.Unsigned());
    const auto b2 = static_cast<std::uint8_t>(in.Unsigned());
    const auto b3 = static_cast<std::uint8_t>(in.Unsigned());
    const int mode = in.Int();
    in.Bool();
    PresetDataId id = ReadId(in);
    // Set after ReadId, which builds a fresh identity. The bytes 1 2 3 give flagB 1, flagA 2 and
    // flagC 3, and a mode of 5 becomes 1.
    id.flagB = b1;
    id.flagA = b2;
    id.flagC = b3;
    id.mode = mode >= 2 ? 1 : mode;
    return id;
}

// Version 0 kept numbers among the string values: they move to the parameters.
void MoveNumbersToParameters(PresetData& preset)
{
    for (auto entry = preset.stringValues.begin(); entry != preset.stringValues.end();) {
        try {
            // The right side is evaluated first, so when stof throws on a text such as "word" no
            // parameter is created and the string stays. Both exceptions of stof derive from
            // logic_error.
            preset.parameters[entry->first] = std::stof(entry->second);
            entry = preset.stringValues.erase(entry);
        } catch (const std::logic_error&) {
            ++entry;
        }
    }
}

}  // namespace

void Write(std::ostream& out, PresetData& preset)
{
    TextArchiveWriter archive(out);
    archive.ClassInfo(kPresetDataType, kPresetDataVersion);
    WriteId(archive, preset.id);
    WriteIds(archive, preset.parts);
    archive.ClassInfo(kIdVectorVector, 0);
    archive.CollectionHeader(preset.partParts.size(), 0);
    for (std::vector<PresetDataId>& ids : preset.partParts)
        WriteIds(archive, ids);
    for (auto& [name, value] : preset.parameters)
        if (!std::isfinite(value))
            value = 0.0f;
    archive.ClassInfo(kFloatMap, 0);
    archive.CollectionHeader(preset.parameters.size(), 0);
    for (const auto& [name, value] : preset.parameters) {
        // Called for each pair, yet only the first one puts tokens out: two parameters give "0 0 1
        // a 0.5 1 b 0".
        archive.ClassInfo(kFloatPair, 0);
        archive.String(name);
        archive.Float(value);
    }
    WriteStringMap(archive, preset.stringValues);
    archive.Finish();
}

PresetData Read(std::istream& in)
{
    TextArchiveReader archive(in);
    unsigned version = 0;
    PresetData preset;
    preset.id = ReadHead(archive, version);
    preset.parts = ReadIds(archive);
    if (version >= 3) {
        archive.ClassInfo(kIdVectorVector);
        for (std::size_t count = archive.CollectionHeader(); count > 0; --count)
            preset.partParts.push_back(ReadIds(archive));
    }
    preset.parameters = ReadFloatMap(archive);
    preset.stringValues = ReadStringMap(archive);
    // Has to wait until both maps are read, since it moves entries from one to the other.
    if (version == 0)
        MoveNumbersToParameters(preset);
    return preset;
}

PresetDataId ReadId(std::istream& in)
{
    // Stops after the identity; the parts and parameters behind it are left unread and unchecked.
    TextArchiveReader archive(in);
    unsigned version = 0;
    return ReadHead(archive, version);
}

bool ReadFactoryModified(std::istream& in)
{
    TextArchiveReader archive(in);
    archive.ClassInfo("PresetDataFactoryModified");
    return archive.Bool();
}

}  // namespace Velmara::JuceVelmaraLib::PresetArchive
