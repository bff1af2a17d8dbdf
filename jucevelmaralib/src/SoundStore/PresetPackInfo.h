#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One pack of the store's catalogue, as the store caches it.
struct PresetPackShortInfo {
    std::int32_t productId = 0;
    std::string name;  // unique within an instrument; the pack's folder and file names
    bool isNew = false;
    std::string iconsFolder;
    std::int32_t presetCount = 0;
    std::int32_t installedPresetCount = 0;  // the pack's presets the preset database holds
    std::string baseline;
    std::int32_t state = 0;  // a PackState
};

// An instrument a pack is made for.
struct PackInstrument {
    std::int32_t id = 0;
    std::string name;
};

// The pack shown on the pack page, with its details.
struct PresetPackInfo : PresetPackShortInfo {
    std::vector<PackInstrument> instruments;
    std::string description;
};

// A pack's state in the store.
enum PackState : std::int32_t {
    kPackAvailable = 2,
    kPackInstalled = 3,
    kPackBusy = 4,  // shown as busy by the views
    kPackInstalling = 5,
    kPackDownloading = 6,
    kPackStalled = 7,  // waiting in the download queue; the user may retry
};

// The current pack's step.
enum PackMode : std::int32_t {
    kModeNone = 0,
    kModeCheck = 1,
    kModeDownloading = 2,
    kModeFull = 3,  // downloaded or installed in full
    kModeReady = 7,
    kModeInstalling = 8,
    kModeRemoved = 9,  // the downloaded files removed
    kModePreview = 10,
};

// What a pack grid's download button and downloaded marker show (none: the grid has no list).
enum class PackDownloadState { none = 0, downloadable = 1, downloading = 2, installed = 3 };

// One preset of the store's preset results.
struct StoreResultListRow {
    std::string presetName;
    std::string packName;
    std::string typeName;
    std::string soundDesignerName;
    std::string instrumentName;
    std::string filePath;
    std::int32_t presetKey = 0;
    bool operator==(const StoreResultListRow&) const = default;
};

}  // namespace Velmara::JuceVelmaraLib
