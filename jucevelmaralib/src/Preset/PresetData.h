#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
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
    int hideInBrowser = 0;  // from the preset's database row; not 0: the browser does not list it

    // Not archived and not compared: what the program marks on a preset while it runs.
    struct RuntimeFlags {
        bool hostWriteProtected = false;  // the preset host may not save over the preset
        bool completeMulti = false;       // set when a conversion made a complete multi preset
        bool deleteGuard = false;         // while set the preset is offered no delete entry
        bool operator==(const RuntimeFlags&) const { return true; }
    };
    RuntimeFlags runtime;

    // The one-line log form: "p : <name> sd : <designer> pk : <bank> i : ...".
    std::string ToString() const;

    bool operator==(const PresetDataId&) const = default;
};

// One preset: its identity, the identities of its parts and its values.
struct PresetData {
    PresetDataId id;
    std::vector<PresetDataId> parts;
    std::vector<std::vector<PresetDataId>> partParts;
    std::map<std::string, float> parameters;
    std::map<std::string, std::string> stringValues;

    // Equal identities, parts and string values; parameters of the same names whose values differ
    // by less than 1e-5.
    bool operator==(const PresetData& other) const;

    // Reading flags: make the identity agree with the file's name and folder; bring it up to date.
    static constexpr int kCheckAgainstFileSystem = 1;
    static constexpr int kUpdate = 2;

    // Reads one preset archive; errors escape as exceptions.
    static void LoadFromStream(PresetData& out, std::istream& in);
    // False (logged) when the file is missing or not a readable preset.
    static bool ReadPresetFile(const std::filesystem::path& path, PresetData& out, int flags);
    static bool ReadPresetId(const std::filesystem::path& path, PresetDataId& out, int flags);
    // Writes through a temporary file that is read back and compared before it replaces the old
    // file: a failed write leaves the old file as it was.
    static bool WritePresetFile(const std::filesystem::path& path, const PresetData& data);
    // Takes the name from the file name and the bank (unless a playlist preset) from its folder;
    // a user preset's file is rewritten with them. Failures are logged, never thrown.
    static void CheckPresetDataAgainstFileSystem(const std::filesystem::path& path, PresetDataId& id);
    // A factory preset's favourite mark from its ".info" side file; false when there is none.
    static bool ReadFactoryModifiedInfo(const std::filesystem::path& path, PresetDataId& id);
    static std::filesystem::path FactoryModifiedInfoPath(const std::filesystem::path& path);
};

}  // namespace Velmara::JuceVelmaraLib
