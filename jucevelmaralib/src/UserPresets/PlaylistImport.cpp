/*
 * Imports a zipped playlist: it is unpacked below the presets root, brought into the product's
 * Playlists folder under a free name and handed to the preset browser. ImportInNewThread frames
 * the run, turns exceptions into false and clears the temporary folder on success and failure
 * alike. ImportBundle picks the path by what was unpacked: ImportExtracted for a folder with a
 * JSON file, ImportLegacy for one with the legacy extension. Files that have reached Playlists are
 * out of reach of the temporary clean-up, so each path removes its own folder and playlist entry
 * when a later step fails.
 */
#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/ImportedFiles.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"
#include "jucevelmaralib/src/UserPresets/PlaylistLegacyImporter.h"
#include "ziptool/src/ZipFile.h"

#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using PlaylistLegacyImporter::ClearPath;

constexpr const char* kImportCategory = "playlists";
// The tests find log lines by this prefix together with the text behind it, double spaces
// included, so a change of wording has to be made there too.
constexpr const char* kImportPrefix = "[PlaylistController::Import] ";

// A new folder of its own below <root>/tmp.
fs::path MakeTemporaryFolder(const fs::path& root)
{
    fs::create_directories(root / "tmp");
    // create_directory answers false when the folder is already there, and then another uuid is
    // tried. Real failures throw, so they end the loop instead of repeating it.
    for (;;) {
        const fs::path folder = root / "tmp" / ("import-" + PlaylistLegacyImporter::MakeUuid());
        if (fs::create_directory(folder))
            return folder;
    }
}

// The first path component of the archive's first entry, in name order; empty for none.
std::string FirstEntryName(const zip::ZipFile& zip)
{
    if (zip.mDatas.empty())
        return {};
    // "Show.tsplaylist/Playlist/plugin.concert.xml" gives "Show.tsplaylist". A name without a
    // separator is kept whole, because find_first_of then returns npos.
    const std::string& name = zip.mDatas.begin()->first;
    return name.substr(0, name.find_first_of("/\\"));
}

// Unpacks every entry inside the folder; false (logged) when the archive cannot be read or an
// entry has no safe place there.
bool Unzip(const std::string& bundle, const fs::path& folder, std::string& firstEntry)
{
    std::string failure;
    try {
        std::ifstream in(bundle, std::ios::binary);
        zip::ZipFile zip;
        zip.Open(in);
        std::vector<FileToImport> files;
        for (const auto& [name, data] : zip.mDatas) {
            // A trailing separator marks a folder entry. It is cut off before the path check, and
            // the folder is created even if no file lies in it.
            if (name.back() != '/' && name.back() != '\\')
                files.push_back({name, data});
            else if (const auto place =
                         ImportedFiles::SafePathInside(folder, name.substr(0, name.size() - 1)))
                fs::create_directories(*place);
            else
                failure = "refused entry " + name;
        }
        // One refused entry fails the whole bundle, though others may already be on disk by then;
        // the caller's clearing of the temporary folder removes them. With several refusals the
        // log names the last one.
        for (const std::string& refused : ImportedFiles::WriteInside(folder, files))
            failure = "refused entry " + refused;
        if (zip.mDatas.empty())
            failure = "no entry";
        firstEntry = FirstEntryName(zip);
    } catch (const std::exception& exception) {
        failure = exception.what();
    }
    if (failure.empty())
        return true;
    LOG_ERROR(kImportCategory, kImportPrefix, "Couldn't unzip : ", bundle, " to ", folder.generic_string(),
              " : ", failure);
    return false;
}

// The error_code overload does not throw; a path that cannot be queried counts as absent.
bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// Renames without ever replacing a target; false (logged) when that fails.
bool RenameFresh(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    // fs::rename may silently replace an existing file, and on POSIX systems an empty folder too,
    // so an occupied target is turned into an error before the call.
    if (Exists(to))
        error = std::make_error_code(std::errc::file_exists);
    else
        fs::rename(from, to, error);
    if (error || !Exists(to)) {
        LOG_ERROR(kImportCategory, kImportPrefix, "Failed to rename  : ", from.generic_string(), " to ",
                  to.generic_string(), (error ? " : " + error.message() : std::string()));
        return false;
    }
    return true;
}

// A new uuid for every preset folder of every song folder.
std::map<std::string, std::map<std::string, std::string>> NewUuids(const fs::path& playlist)
{
    // The map is complete before the caller changes the first uuid, so no folder is iterated while
    // its content changes. For Live/Intro/u-1 it holds uuids["Intro"]["u-1"]; plain files such as
    // Live.json are passed over.
    std::map<std::string, std::map<std::string, std::string>> uuids;
    for (const fs::directory_entry& song : fs::directory_iterator(playlist))
        if (song.is_directory())
            for (const fs::directory_entry& preset : fs::directory_iterator(song.path()))
                if (preset.is_directory())
                    uuids[song.path().filename().string()][preset.path().filename().string()] =
                        PlaylistLegacyImporter::MakeUuid();
    return uuids;
}

// The instrument of a playlist file, after the whole file was checked; empty (logged) when it
// does not read.
std::string ReadImportedInstrument(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    nlohmann::json document;
    JsonData::Playlist record;
    std::string error;
    // The bounds are checked on the raw text, so that input nested too deeply does not reach the
    // parser. "too large" is logged when the size alone is exceeded.
    if (const auto exceeded = FindJsonBoundExceeded(text, kJsonFileBounds);
        exceeded || text.size() > kMaxJsonFileBytes) {
        LOG_ERROR(kImportCategory, kImportPrefix, "Failed to load : ", file.generic_string(), " : ",
                  exceeded.value_or("too large"));
        return {};
    }
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& exception) {  // a number out of range too
        LOG_ERROR(kImportCategory, kImportPrefix, "Failed to load : ", file.generic_string(), " : ",
                  exception.what());
        return {};
    }
    // The order matters: the non-const operator[] would throw on an array and insert a null for a
    // missing key, so is_object and contains come first. {"instrument":5} parses but stops at
    // is_string.
    if (!document.is_object() || !document.contains("instrument") || !document["instrument"].is_string() ||
        !ReadJsonRecord(text, document, record, error)) {
        LOG_ERROR(kImportCategory, kImportPrefix, "Invalid Json file : ", file.generic_string());
        return {};
    }
    return record.instrument;
}

}  // namespace

bool PlaylistController::ImportInNewThread(const std::string& bundlePath)
{
    const fs::path root = mBrowser.GetPresetsFolder();
    fs::path temporary;
    bool imported = false;
    try {
        // A rename does not create missing parent folders, so the target's parent has to exist
        // before the unpacked folder is moved.
        fs::create_directories(ProductFolder() / "Playlists");
        temporary = MakeTemporaryFolder(root);
        imported = ImportBundle(bundlePath, temporary);
    } catch (const std::exception& exception) {
        LOG_ERROR(kImportCategory, kImportPrefix, "Failed to import : ", bundlePath, " : ", exception.what());
    } catch (...) {
        LOG_ERROR(kImportCategory, kImportPrefix, "Failed to import : ", bundlePath);
    }
    // The path is still empty when creating the folder itself threw; then there is nothing to
    // clear.
    if (!temporary.empty())
        ClearPath(temporary);
    std::error_code error;
    // fs::remove would also delete a plain file named "tmp", hence the check for a folder.
    if (fs::is_directory(root / "tmp", error))
        fs::remove(root / "tmp", error);  // only when nothing else is kept there
    return imported;
}

// Looks for the content in three steps: a folder named like the bundle, the same name with the
// legacy extension, then whatever the first entry is called. For Renamed.zip holding
// Show.tsplaylist the first two miss, and the third imports it as "Show".
bool PlaylistController::ImportBundle(const std::string& bundlePath, const fs::path& temporary)
{
    std::string bundleName = fs::path(bundlePath).stem().string();
    std::string first;
    if (!Unzip(bundlePath, temporary, first))
        return false;
    fs::path extracted = temporary / bundleName;
    if (!Exists(extracted)) {
        const std::string extension = GetPlaylistFileExtension();
        if (Exists(temporary / (bundleName + extension)))
            return ImportLegacy(bundleName, temporary / (bundleName + extension));
        if (first.empty() || !Exists(temporary / first)) {
            LOG_ERROR(kImportCategory, kImportPrefix,
                      "Couldn't unzip to : ", (temporary / first).generic_string());
            return false;
        }
        LOG_WARNING(kImportCategory, kImportPrefix, "Playlist filename has been changed from ", first, " to ",
                    bundleName);
        // The name has to follow the folder, because ImportExtracted expects <bundleName>.json
        // inside it.
        bundleName = first;
        extracted = temporary / first;
        if (fs::path(first).extension() == extension)
            return ImportLegacy(fs::path(first).stem().string(), extracted);
    }
    return ImportExtracted(extracted, bundleName);
}

bool PlaylistController::ImportExtracted(const fs::path& extracted, const std::string& bundleName)
{
    const fs::path json = extracted / (bundleName + ".json");
    if (!Exists(json)) {
        LOG_ERROR(kImportCategory, kImportPrefix,
                  "The playlist doesn't contain any JSON file : ", json.generic_string());
        return false;
    }
    const std::string name =
        PlaylistLegacyImporter::MakeUniquePlaylistName(mBrowser.GetPresetsFolder(), bundleName);
    // The name comes from the bundle and becomes a path component below, so it is checked before
    // anything is moved.
    if (!PlaylistLegacyImporter::IsFolderName(name)) {
        LOG_ERROR(kImportCategory, kImportPrefix, "Invalid playlist name : ", name);
        return false;
    }
    const fs::path imported = ProductFolder() / "Playlists" / name;
    // Returns ahead of the clean-up below: when the rename is refused, the folder at the target
    // belongs to someone else and must not be cleared.
    if (!RenameFresh(extracted, imported))
        return false;
    bool finished = false;
    try {
        finished = FinishImport(imported, bundleName, name);
    } catch (const std::exception& exception) {
        LOG_ERROR(kImportCategory, kImportPrefix, "Failed to import : ", imported.generic_string(), " : ",
                  exception.what());
    }
    // Covers a false result as well as an exception, which leaves finished at its initial false.
    if (!finished) {
        ClearPath(imported);
        ForgetPlaylist(name);
    }
    return finished;
}

bool PlaylistController::FinishImport(const fs::path& imported, const std::string& bundleName,
                                      const std::string& name)
{
    // The JSON file must carry the playlist's name. A second import of "Live" arrives as "Live
    // (1)", so Live.json becomes Live (1).json before it is read.
    const fs::path json = imported / (name + ".json");
    if (name != bundleName && !RenameFresh(imported / (bundleName + ".json"), json))
        return false;
    const std::string instrument = ReadImportedInstrument(json);
    if (instrument.empty())
        return false;
    // Checked before the playlist is registered, so a bundle for another instrument leaves no
    // entry behind.
    if (!AcceptsInstrument(instrument)) {
        LOG_ERROR(kImportCategory, kImportPrefix, "Wrong instrument : ", instrument, " | ",
                  InstrumentRegistry::GetFactoryBankName(mProduct).value_or(""));
        return false;
    }
    // Under its own name the playlist keeps the uuids of the bundle. Under a changed name it gets
    // new ones, as two imports of one bundle would otherwise share them.
    if (name != bundleName) {
        PlaylistFile file(name, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
        for (const auto& [song, uuids] : NewUuids(imported))
            for (const auto& [from, to] : uuids)
                if (!file.UpdateUUID(song, from, to))
                    return false;
        if (!file.Save(false))
            return false;
    }
    // Comes before the presets are processed; if that fails, ImportExtracted takes the entry back
    // through ForgetPlaylist.
    OnPlaylistImported(name);
    return ProcessPresetsFromImport();
}

bool PlaylistController::ImportLegacy(const std::string& name, const fs::path& legacyFolder)
{
    // Logs the failed step, clears the unpacked folder and yields the false to return. It does not
    // touch the destination, which the last failure path clears itself.
    const auto fail = [&](const char* step, const fs::path& xml) {
        LOG_ERROR(kImportCategory, "[PlaylistController::ImportLegacy] Couldn't ", step, " : ",
                  xml.generic_string());
        ClearPath(legacyFolder);
        return false;
    };
    const fs::path legacyRoot = legacyFolder / "Playlist";
    const fs::path xml = legacyRoot / "plugin.concert.xml";
    std::vector<PlaylistLegacyImporter::LegacyPlaylist> playlists;
    if (!PlaylistLegacyImporter::ParseFromFile(playlists, xml))
        return fail("parse", xml);
    PlaylistLegacyImporter::LegacyImportInfo info;
    info.name = PlaylistLegacyImporter::MakeUniquePlaylistName(mBrowser.GetPresetsFolder(), name);
    const fs::path destination = ProductFolder() / "Playlists" / info.name;
    // The name check stands first, so a destination built from an unusable name is not passed on.
    if (!PlaylistLegacyImporter::IsFolderName(info.name) ||
        !PlaylistLegacyImporter::UpdatePathPresetToMove(legacyRoot, destination, playlists, info))
        return fail("UpdatePathPresetToMove", xml);
    bool saved = PlaylistLegacyImporter::CopyPlaylists(info.moves);
    if (saved) {
        PlaylistFile file(info.name, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
        // Each legacy playlist becomes a song of the one new playlist, and its presets are added
        // one at a time in their order. A playlist without presets adds nothing here.
        for (const PlaylistLegacyImporter::LegacyPlaylist& playlist : playlists)
            for (const PlaylistLegacyImporter::LegacyPreset& preset : playlist.presets)
                file.AddPresetsToSong(playlist.name, {{preset.uuid, preset.path}});
        saved = file.Save(false);
    }
    if (saved && ProcessPresetsFromImport())
        return true;
    ClearPath(destination);
    ForgetPlaylist(info.name);
    // saved is still true only if processing the presets failed; a failed copy and a failed Save
    // are both logged as "CopyPlaylists".
    return fail(saved ? "processPresetsFiles" : "CopyPlaylists", xml);
}

bool PlaylistController::ProcessPresetsFromImport()
{
    PresetBrowserController::KnownPresetFiles info;
    // At least 8 buckets with up to one element each: the first 8 entries go in without a rehash.
    info.max_load_factor(1.0f);
    info.rehash(8);
    GetImportPresetInfo(info);
    try {
        mBrowser.ProcessPresetsFiles(ProductFolder().generic_string(), info, "", false);
        return true;
    } catch (const fs::filesystem_error& exception) {
        LOG_ERROR(kImportCategory,
                  "[PlaylistController::Import] Failed to processPresetsFiles : ", exception.what());
        return false;
    }
}

}  // namespace Velmara::JuceVelmaraLib
