#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
struct PresetData;
}

// Reconciles the samples an imported factory preset names with the product's factory samples in
// the development tree and in the installed sample folder. Sample paths are relative to those
// folders; a path that is absolute or holds ".." is reported, never followed.
namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// A data parameter of the preset that names a sample; preview slots must stay empty.
struct SampleSlot {
    std::string parameter;
    bool preview = false;
};

// Where a product's samples are.
struct SampleFolders {
    std::string componentName;
    std::string bankFolder;             // the product's factory bank name
    std::filesystem::path component;    // {development tree}/{component name}
    std::filesystem::path data;         // {component}/data, which holds "soundbay_files.json"
    std::filesystem::path development;  // {data}/sample/{bank folder}
    std::filesystem::path installed;    // {installed sample root}/{bank folder}
};

SampleFolders MakeSampleFolders(const std::filesystem::path& developmentTree,
                                const std::filesystem::path& installedSampleRoot,
                                const std::string& componentName, const std::string& bankFolder);

// The files list of the data folder: preset and sample paths relative to it, "/" separators.
struct SampleFilesList {
    std::vector<std::string> presets;
    std::vector<std::string> samples;
};

// Nothing (logged) when the file is missing, not JSON or not of this form.
std::optional<SampleFilesList> ReadSampleFilesList(const std::filesystem::path& file);
// Compact JSON, "presets" then "samples", written atomically; false (logged) on failure.
bool WriteSampleFilesList(const std::filesystem::path& file, const SampleFilesList& list);
// Whether the path (relative to the data folder) is an entry, or lies in an entry that is an
// existing folder under the data folder.
bool IsSampleListed(const SampleFilesList& list, const std::filesystem::path& dataFolder,
                    const std::string& listPath);

// The first entry below the folder (recursively, in name order) with this file name.
std::optional<std::filesystem::path> FindFileByName(const std::filesystem::path& folder,
                                                    const std::string& fileName);

// Checks every slot of the preset: empties preview slots, registers development samples in the
// files list when registerSamples (the preset host runs), copies installed factory samples into
// the development tree and relinks user samples to the factory file of the same name. Answers the
// report of what could not be resolved (one line each, "\n" ended; logged), empty when nothing;
// changed tells whether a slot was changed. Nothing is done without the component and development
// sample folders.
std::string ReconcilePresetSamples(PresetData& preset, const std::vector<SampleSlot>& slots,
                                   const SampleFolders& folders, bool registerSamples, bool& changed);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
