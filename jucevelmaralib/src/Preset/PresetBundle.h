#pragma once

#include "jucevelmaralib/src/Preset/ImportedFiles.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Preset bundles: zip archives of presets, their carried files and their bank's image.
namespace Velmara::JuceVelmaraLib {

// A file a bundle carries: read from source, stored under storedPath.
struct FileToExport {
    std::filesystem::path source;
    std::string storedPath;
    std::filesystem::path target;  // not read by the bundle writer
};

struct ExportResult {
    bool success = false;
    std::string message;
};

using ExportCallback = std::function<void(const PresetData&, std::vector<FileToExport>&)>;
using ImportCallback = std::function<void(PresetData&, std::vector<FileToImport>&)>;

// Where bundles take and put what they carry besides presets.
struct BundleFolders {
    std::filesystem::path packImages;    // "<bank>.png"; an import leaves its image as kImportedBankImage
    std::filesystem::path carriedFiles;  // carried files go to relative paths inside it
};

inline constexpr const char* kImportedBankImage = "__Bank_Image";
inline constexpr std::size_t kMaxBankNameLength = 24;

// The user data folder's "images/an8_images/packs" and the user data folder itself.
BundleFolders DefaultBundleFolders();

// Writes the presets (factory ones become user presets with their former names kept, in place), the
// files the callback names and the first preset's bank image. The bundle is written to a temporary
// file, read back and checked, then replaces the old bundle; a failure leaves the old one as it was.
ExportResult& Export(ExportResult& result, const std::filesystem::path& bundle,
                     std::vector<PresetData>& presets, const ExportCallback& callback,
                     const BundleFolders& folders = DefaultBundleFolders());

// Appends the bundle's presets to the list; presets whose carried files could not all be written go
// to failed instead. The bank image is left in the pack images folder as kImportedBankImage. False
// when an entry could not be read or the bundle is not a readable zip archive.
bool Import(const std::filesystem::path& bundle, std::vector<PresetData>& presets,
            std::vector<PresetDataId>& failed, const ImportCallback& callback,
            const BundleFolders& folders = DefaultBundleFolders());

// Appends the archive of the files that could be read (nothing when none could).
void AddFilesToStream(std::ostream& out, const std::vector<FileToExport>& files);

// The stream's whole content; throws std::runtime_error("Failed to read file.") on a short read.
std::string ReadWholeFile(std::istream& in);

}  // namespace Velmara::JuceVelmaraLib
