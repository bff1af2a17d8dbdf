#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A preset's identity and descriptive data. The typed members after keyValues travel through
// keyValues in the archive.
struct PresetDataId {
    PresetDataId() = default;
    PresetDataId(std::string bank, std::string name, std::string type, std::string soundDesigner);

    std::string name;
    std::string bank;
    int instrument = 0;
    std::string soundDesigner;
    std::string legacyType = "Unknown";
    std::vector<std::string> legacyCharacteristics;
    bool isFactory = false;
    bool isFavorite = false;
    std::string comment;
    std::uint64_t timestamp = 0;
    std::string instrumentVersion;
    std::uint8_t flagA = 0;
    std::uint8_t flagB = 0;
    std::uint8_t flagC = 0;
    int mode = 0;  // 0 single, otherwise multi
    int variationIndex = -1;
    std::vector<int> storeProductIds;
    std::string auxText;
    std::map<std::string, std::string> keyValues;

    int playlistPreset = 0;
    int hardwareVersion = -1;
    int isInitPreset = -1;
    std::string originalPackName;
    std::string originalPresetName;
    bool originalFactory = false;
    std::int32_t instrumentPart1 = 0;
    std::int32_t instrumentPart2 = 0;
    int instrumentPart1VariationIdx = -1;
    int instrumentPart2VariationIdx = -1;
    std::string sbVersionFirst;
    std::string sbVersionLast;
    std::string instVersionPart1;
    std::string instVersionPart2;
    std::string artist;
    std::string subtype;
    std::string type;
    std::map<std::string, std::vector<std::string>> characteristics;

    // Not archived.
    std::string customText = "Custom";

    bool operator==(const PresetDataId&) const = default;
};

// One preset: its identity, the identities of its parts and its values.
struct PresetData {
    PresetDataId id;
    std::vector<PresetDataId> parts;
    std::vector<std::vector<PresetDataId>> partParts;
    std::map<std::string, float> parameters;
    std::map<std::string, std::string> stringValues;

    bool operator==(const PresetData&) const = default;
};

}  // namespace Velmara::JuceVelmaraLib
