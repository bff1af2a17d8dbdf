/*
 * Packs presets into a zip bundle and takes them out again. Each preset becomes one entry, its
 * archive text followed by the files it carries, and a bank image may be added as an entry of its
 * own. Export builds the whole archive in memory, reads it back and only then replaces the target
 * file. Import works entry by entry on a copy of the caller's list, so that one bad entry does not
 * stop the others, while a preset of a foreign product ends the import. Both can show a preset and
 * its files to a callback.
 */
#include "jucevelmaralib/src/Preset/PresetBundle.h"

#include "jucevelmaralib/src/Preset/ImportNames.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetArchive.h"
#include "jucevelmaralib/src/Preset/PresetClassification.h"
#include "jucevelmaralib/src/Preset/PresetInstruments.h"
#include "jucevelmaralib/src/Preset/PresetMigration.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"
#include "ziptool/src/ZipFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

namespace {

const char* const kCategory = "preset";

std::string WithSlashes(const fs::path& path)
{
    std::string text = path.string();
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// The products whose import refuses presets of other products (presets of product 71 join them).
bool ChecksImportedProduct(std::int32_t running)
{
    constexpr std::array<std::int32_t, 9> kChecking = {71, 77, 78, 82, 84, 86, 96, 101, 110};
    return std::find(kChecking.begin(), kChecking.end(), running) != kChecking.end();
}

// "<instrument>/User/<bank>/<name>"; an instrument the registry does not name leaves its part out,
// so that no entry name starts with "/".
std::string EntryName(const PresetDataId& id)
{
    // An instrument without a name, bank B and name N give "User/B/N". Presets that share
    // instrument, bank and name get the same entry name, which Export has to deal with.
    const std::string instrument = InstrumentRegistry::GetInstrumentNameOrEmpty(id.instrument);
    return (instrument.empty() ? "" : instrument + "/") + "User/" + id.bank + "/" + id.name;
}

bool AddEntry(zip::ZipFile& archive, const std::string& name, const std::string& content)
{
    std::istringstream in(content);
    return archive.AddFile(name, in);
}

void ExportAsUserPreset(PresetDataId& id)
{
    // The early return keeps the recorded origin of a preset that already is a user preset. For a
    // factory preset the change stays in the caller's object after the export.
    if (!id.isFactory)
        return;
    id.originalFactory = true;
    id.originalPackName = id.bank;
    id.originalPresetName = id.name;
    id.isFactory = false;
}

void AddBankImage(zip::ZipFile& archive, const fs::path& packImages, const std::string& bank)
{
    const std::string name = bank + ".png";
    try {
        std::error_code error;
        // The image is optional: without a folder or a file the export goes on, and later failures
        // are only logged.
        if (packImages.empty() || !fs::exists(packImages / name, error))
            return;
        std::ostringstream content;
        // The image goes in wrapped by ImportedFiles, not as plain picture bytes, since
        // ImportBankImage reads the entry with ImportedFiles::Read.
        AddFilesToStream(content, {FileToExport{packImages / name, name, {}}});
        if (!AddEntry(archive, name, content.str()))
            LOG_LOCATED(::ELogLevel::error, kCategory, "Bank image ", name,
                        " could not be exported in the zip");
    } catch (const std::exception& error) {
        LOG_DEBUG(kCategory, "No bank image found in path : ", name, ". error : ", error.what());
    }
}

// The archive's bytes, checked by reading them back.
std::string CheckedBytes(const zip::ZipFile& archive)
{
    std::ostringstream out;
    out << archive;
    std::istringstream in(out.str());
    zip::ZipFile readBack;
    // Export calls this before the target is touched, so a mismatch ends in its catch block and an
    // older bundle stays in place.
    readBack.Open(in);
    if (readBack.mDatas != archive.mDatas)
        throw std::runtime_error("the written bundle does not read back as written");
    return out.str();
}

ExportResult& Failed(ExportResult& result, std::string message)
{
    result.success = false;
    result.message = std::move(message);
    return result;
}

// The bank image of an import, written where the preset manager takes it from.
void ImportBankImage(const std::string& content, const fs::path& packImages)
{
    std::vector<FileToImport> files;
    try {
        std::istringstream in(content);
        files = ImportedFiles::Read(in);
    } catch (const std::exception& error) {
        LOG_LOCATED(::ELogLevel::error, kCategory,
                    "Failed to read bank image in imported archive. With error : ", error.what());
        return;
    }
    if (files.empty() || packImages.empty())
        return;
    std::error_code error;
    fs::create_directories(packImages, error);
    // The target name is fixed and the last file of the entry is taken, so a further image entry
    // replaces the one before. A failure is logged and does not change what Import returns.
    if (!WriteFileAtomicallyClearingStale(packImages / kImportedBankImage, files.back().data))
        LOG_LOCATED(::ELogLevel::error, kCategory, "Couldn't write the imported bank image to ", packImages);
}

// Tells Import how to go on: imported and dropped leave the overall result alone, failed turns it
// false but the next entry still follows, and foreignProduct ends the import at once.
enum class EntryResult { imported, dropped, failed, foreignProduct };

// Reads one preset entry; appends it to imported, or its identity to failed.

// A preset's archive may be followed by the archive of the files it carries; a string value last
// in the preset leaves its separating blank and the line end unread.
bool HasMoreThanWhiteSpace(const std::string& content, std::streamoff consumed)
{
    // tellg returns -1 once the stream has failed; there is then no position to read files from.
    if (consumed < 0)
        return false;
    const std::size_t next = content.find_first_not_of(" \t\r\n", static_cast<std::size_t>(consumed));
    return next != std::string::npos;
}

EntryResult ImportPreset(const std::string& content, std::vector<PresetData>& imported,
                         std::vector<PresetDataId>& failed, const ImportCallback& callback,
                         const BundleFolders& folders)
{
    std::istringstream in(content);
    PresetData preset;
    PresetData::LoadFromStream(preset, in);
    // Trimming comes first because the tests for empty and unusable names below apply to the
    // trimmed names.
    preset.id.bank = ImportNames::TrimmedName(preset.id.bank, kMaxBankNameLength);
    preset.id.name = ImportNames::TrimmedName(preset.id.name);

    const std::int32_t running = CurrentProductId();
    if (ChecksImportedProduct(running)) {
        // With 84 running, a preset of 71 is changed to 84 and accepted, while one of 77 is
        // refused. A running product outside the list takes presets of any instrument.
        if (preset.id.instrument == 71)
            preset.id.instrument = running;
        if (preset.id.instrument != running) {
            LOG_LOCATED(::ELogLevel::error, kCategory, "An error occurred while importing ",
                        WithSlashes(PresetInstruments::GetRelativePresetPath(preset.id)));
            return EntryResult::foreignProduct;
        }
    }
    if (preset.id.bank.empty() || preset.id.name.empty())
        return EntryResult::dropped;
    if (!ImportNames::IsUsableAsFileName(preset.id.bank) ||
        !ImportNames::IsUsableAsFileName(preset.id.name)) {
        LOG_LOCATED(::ELogLevel::error, kCategory,
                    "Refused preset whose bank or name cannot be a file name: ", preset.id.bank, " / ",
                    preset.id.name);
        return EntryResult::failed;
    }

    EntryResult result = EntryResult::imported;
    std::vector<FileToImport> files;
    // The stream now stands behind the preset archive, so the files are read from it directly. If
    // that throws, files stays empty: the entry counts as failed, but the preset itself can still
    // be imported.
    if (HasMoreThanWhiteSpace(content, in.tellg())) {
        try {
            files = ImportedFiles::Read(in);
        } catch (const std::exception& error) {
            LOG_LOCATED(::ELogLevel::error, kCategory,
                        "Failed to read bank image in imported archive. With error : ", error.what());
            result = EntryResult::failed;
        }
    }
    if (callback)
        callback(preset, files);
    // An empty result of WriteInside counts as success. With files but no folder to put them in,
    // the preset's identity goes to failed and the preset is not imported.
    const bool written = files.empty() || (!folders.carriedFiles.empty() &&
                                           ImportedFiles::WriteInside(folders.carriedFiles, files).empty());
    if (!written) {
        failed.push_back(preset.id);
        return result;
    }
    NormalizeClassification(preset.id);
    imported.push_back(std::move(preset));
    return result;
}

}  // namespace

BundleFolders DefaultBundleFolders()
{
    // Without a user data folder both paths stay empty. Bank images are then neither exported nor
    // imported, and presets that carry files are not taken in.
    const std::optional<std::string> userData = Platform::FindFolder(Platform::Folder::UserData);
    if (!userData)
        return {};
    return {fs::path(*userData) / "images/an8_images/packs", fs::path(*userData)};
}

std::string ReadWholeFile(std::istream& in)
{
    // The length comes from seeking to the end, so the stream must be seekable.
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    if (length < 0)
        throw std::runtime_error("Failed to read file.");
    std::string content(static_cast<std::size_t>(length), '\0');
    constexpr std::size_t kChunk = 8192;
    // A file of 20000 bytes is read as 8192, 8192 and 3616; an empty one skips the loop. A short
    // read throws, so no half-filled content is returned.
    for (std::size_t done = 0; done < content.size();) {
        const std::size_t wanted = std::min(kChunk, content.size() - done);
        in.read(content.data() + done, static_cast<std::streamsize>(wanted));
        if (static_cast<std::size_t>(in.gcount()) != wanted)
            throw std::runtime_error("Failed to read file.");
        done += wanted;
    }
    return content;
}

void AddFilesToStream(std::ostream& out, const std::vector<FileToExport>& files)
{
    std::vector<FileToImport> read;
    for (const FileToExport& file : files) {
        std::error_code error;
        if (!fs::exists(file.source, error))
            LOG_LOCATED(::ELogLevel::error, kCategory,
                        "Couldn't find file to export: ", WithSlashes(file.source));
        std::ifstream in(file.source, std::ios::binary);
        // A missing file was only logged above; it is skipped here, as is one that cannot be
        // opened, and the other files are still exported.
        if (!in)
            continue;
        try {
            read.push_back(FileToImport{file.storedPath, ReadWholeFile(in)});
        } catch (const std::exception&) {
            LOG_LOCATED(::ELogLevel::error, kCategory,
                        "Failed to read file for export: ", WithSlashes(file.source));
        }
    }
    // With nothing to add the stream stays as it was, so a preset without files is just its
    // archive and the import finds only white space after it.
    if (!read.empty())
        ImportedFiles::Write(out, read);
}

ExportResult& Export(ExportResult& result, const fs::path& bundle, std::vector<PresetData>& presets,
                     const ExportCallback& callback, const BundleFolders& folders)
{
    if (presets.empty()) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Cannot export an empty preset list", bundle.string());
        return Failed(result, "Cannot export an empty preset list");
    }
    zip::ZipFile archive;
    try {
        for (PresetData& preset : presets) {
            // Conversion, version stamp and user mark come before the entry name and the writing,
            // so that both use the changed identity. The caller's presets are changed too.
            if (preset.id.mode == 0 && preset.id.instrument == kPresetHostProduct)
                PresetSlots::ConvertSoundBaySlotToPluginSingle(preset, 1, false);
            PresetMigration::StampHostVersion(CurrentProductId(), preset.id, false);
            ExportAsUserPreset(preset.id);
            const std::string name = EntryName(preset.id);
            std::vector<FileToExport> files;
            if (callback)
                callback(preset, files);
            std::ostringstream content;
            PresetArchive::Write(content, preset);
            AddFilesToStream(content, files);
            if (AddEntry(archive, name, content.str()))
                continue;
            // A taken name is no error: the first preset keeps the entry and the later one is left
            // out with a warning. Any other refusal ends the export before the bundle is written.
            if (archive.mDatas.count(name) != 0) {
                LOG_WARNING("common", "This file ", name, " is already in the ZipFile");
                continue;
            }
            LOG_LOCATED(::ELogLevel::error, kCategory, "Preset ", name, " could not be exported in the zip");
            return Failed(result, "Cannot export preset " + preset.id.name);
        }
        // Only the bank of the first preset gets an image; the list cannot be empty at this point.
        AddBankImage(archive, folders.packImages, presets.front().id.bank);
        // Replaced once the new bundle is written whole, so a failed export keeps the old one.
        if (fs::exists(bundle))
            LOG_LOCATED(::ELogLevel::error, kCategory,
                        "This file is already existing, delete it before exporting: ", bundle.string());
        if (!WriteFileAtomicallyClearingStale(bundle, CheckedBytes(archive)))
            return Failed(result, "Cannot write the bundle " + bundle.string());
    } catch (const std::exception& error) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Cannot export the bundle ", bundle, " : ", error.what());
        return Failed(result, "Cannot write the bundle " + bundle.string());
    }
    result.success = true;
    // Clears text that a reused result may still hold from an earlier failure.
    result.message.clear();
    return result;
}

bool Import(const fs::path& bundle, std::vector<PresetData>& presets, std::vector<PresetDataId>& failed,
            const ImportCallback& callback, const BundleFolders& folders)
{
    std::error_code error;
    // The overload with an error code does not throw; a missing path and a directory both end
    // here.
    if (!fs::is_regular_file(bundle, error)) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "can only import regular files : ", bundle.string());
        return false;
    }
    zip::ZipFile archive;
    try {
        std::ifstream in(bundle, std::ios::binary);
        archive.Open(in);
    } catch (const std::exception& failure) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "Couldn't import file: ", bundle.string(),
                    " With error : ", failure.what());
        return false;
    }
    // Work is done on a copy, so that the early return for a foreign product leaves presets as it
    // was. The failed list is appended to directly.
    std::vector<PresetData> imported = presets;
    bool success = true;
    for (const auto& [name, content] : archive.mDatas) {
        // The length test comes first because size() - 4 would wrap around for shorter names.
        // "B.png" is compared from position 1.
        if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".png") == 0) {
            ImportBankImage(content, folders.packImages);
            continue;
        }
        try {
            switch (ImportPreset(content, imported, failed, callback, folders)) {
                case EntryResult::foreignProduct:
                    return false;
                case EntryResult::failed:
                    success = false;
                    break;
                case EntryResult::imported:
                case EntryResult::dropped:
                    break;
            }
        } catch (const std::exception& failure) {
            LOG_LOCATED(::ELogLevel::error, kCategory, "Couldn't import file: ", name,
                        " With error : ", failure.what());
            success = false;
        } catch (...) {
            // An exception that does not derive from std::exception, for instance one thrown by
            // the callback, also costs only this entry.
            LOG_LOCATED(::ELogLevel::error, kCategory, "Couldn't import file: ", name);
            success = false;
        }
    }
    // Also reached when success is false: the presets that could be read are kept, after those
    // already in the list.
    presets = std::move(imported);
    return success;
}

}  // namespace Velmara::JuceVelmaraLib
