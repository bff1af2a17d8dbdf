/*
 * Reads and writes preset files and keeps a preset's identity in step with where its file lies. A
 * full read loads the archive, then applies the path check, the favourite mark, the derived
 * variation and slots, and last the migration, each under its own condition. An identity read
 * follows a shorter route of the same kind without the parameters. A write is built and checked in
 * memory before the file is touched, and the path check uses that same write to store corrected
 * names.
 */
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetArchive.h"
#include "jucevelmaralib/src/Preset/PresetClassification.h"
#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/Preset/PresetInstruments.h"
#include "jucevelmaralib/src/Preset/PresetMigration.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LogText.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

namespace {

const char* const kPresetFileCategory = "preset";

// Runs a read; logs its failure with the "Invalid preset" messages.
template <typename Read>
bool LoggedRead(const fs::path& path, Read read)
{
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        // QuotedPath adds its own quotes, so the logged path stands between doubled quotes; the
        // tests match that exact text.
        LOG_LOCATED(::ELogLevel::error, kPresetFileCategory, "Invalid preset : could not read data \"",
                    QuotedPath(path.string()), "\" with error : ", error.what());
    } catch (...) {
        LOG_LOCATED(::ELogLevel::error, kPresetFileCategory, "Invalid preset : could not read data \"",
                    QuotedPath(path.string()), "\"");
    }
    return false;
}

std::ifstream OpenForReading(const fs::path& path)
{
    return std::ifstream(path, std::ios::binary);
}

// True when the identity had to take the file's name or folder.
bool TakeNamesFromPath(const fs::path& path, PresetDataId& id)
{
    const std::string fileName = path.filename().string();
    const std::string folder = path.parent_path().filename().string();
    // A playlist preset lives outside its bank's folder, so only its name follows the file.
    const bool bankFollowsFolder = id.playlistPreset == 0;
    // With "Bass 1" in "Bank" stored at "Other Bank/Bass 2", both names change and the result is
    // true. A playlist preset whose name matches returns false whatever its folder is called.
    if (id.name == fileName && (!bankFollowsFolder || id.bank == folder))
        return false;
    id.name = fileName;
    if (bankFollowsFolder)
        id.bank = folder;
    return true;
}

// A slot whose instrument or version is not recorded in the identity.
bool HasIncompleteSlots(const PresetDataId& id)
{
    return id.instrumentPart1 == 0 || id.instVersionPart1.empty() || id.instrumentPart2 == 0 ||
           id.instVersionPart2.empty();
}

}  // namespace

void PresetData::LoadFromStream(PresetData& out, std::istream& in)
{
    // The assignment happens after Read has returned, so an archive that throws while being read
    // leaves out as it was.
    out = PresetArchive::Read(in);
}

bool PresetData::ReadPresetFile(const fs::path& path, PresetData& out, int flags)
{
    std::ifstream in = OpenForReading(path);
    if (!in) {
        LOG_LOCATED(::ELogLevel::error, kPresetFileCategory,
                    "Could not read preset. File not found: ", path.string());
        return false;
    }
    // Works directly on out, so a step that throws after the load leaves the loaded preset there
    // although the result is false.
    const bool read = LoggedRead(path, [&] {
        LoadFromStream(out, in);
        if (flags & kCheckAgainstFileSystem)
            CheckPresetDataAgainstFileSystem(path, out.id);
        // The result is ignored because a factory preset without a side file is normal; it keeps
        // the mark from its archive.
        if (out.id.isFactory)
            ReadFactoryModifiedInfo(path, out.id);
        if (out.id.variationIndex == -1)
            PresetInstruments::UpdateVariationFromParameter(out);
        if (InstrumentRegistry::IsMultiPartInstrument(out.id.instrument) && HasIncompleteSlots(out.id))
            PresetInstruments::UpdateSlotInstruments(out);
        // Runs last, so the migration sees the corrected names and the variation and slots filled
        // in above.
        if (flags & kUpdate)
            PresetMigration::UpdateToCurrentVersion(out);
    });
    if (read)
        LOG_INFO(kPresetFileCategory, "+ preset ", out.id.name, " in bank ", out.id.bank, " from file ",
                 QuotedPath(path.string()));
    return read;
}

bool PresetData::ReadPresetId(const fs::path& path, PresetDataId& out, int flags)
{
    // The identity is built in a local and moved to out as the last step, so a failed read leaves
    // the caller's identity untouched. A missing file is thrown as an exception to be logged like
    // a broken one.
    return LoggedRead(path, [&] {
        std::ifstream in = OpenForReading(path);
        if (!in)
            throw std::runtime_error("file not found");
        PresetDataId id = PresetArchive::ReadId(in);
        if (flags & kCheckAgainstFileSystem)
            CheckPresetDataAgainstFileSystem(path, id);
        if (id.isFactory)
            ReadFactoryModifiedInfo(path, id);
        // There are no parameters here to migrate, so only the classification is brought up to
        // date.
        if (flags & kUpdate)
            NormalizeClassification(id);
        out = std::move(id);
    });
}

bool PresetData::WritePresetFile(const fs::path& path, const PresetData& data)
{
    if (path.empty()) {
        LOG_LOCATED(::ELogLevel::error, kPresetFileCategory, "Couldn't write preset file, empty path");
        return false;
    }
    std::error_code error;
    // The error_code form keeps a failing existence check from stopping the write; it only costs
    // the message.
    if (fs::exists(path, error))
        LOG_LOCATED(::ELogLevel::info, kPresetFileCategory, "Writing preset to a file that already exists.",
                    QuotedPath(path.string()));
    fs::create_directories(path.parent_path());

    // The written record: keyValues brought up to date by the archive, parameters as given (a value
    // the text form cannot hold fails the check below).
    PresetData written = data;
    std::string bytes;
    try {
        std::ostringstream out;
        PresetArchive::Write(out, written);
        bytes = out.str();
        // Puts the caller's values back in case writing altered them, so the check compares with
        // what was asked for. A NaN then fails it whatever was read back.
        written.parameters = data.parameters;
    } catch (const std::exception& failure) {
        LOG_LOCATED(::ELogLevel::error, kPresetFileCategory, "Failed to write data to ",
                    QuotedPath(path.string()), " with error : ", failure.what());
        return false;
    }
    // The check runs on the bytes before they replace the file, so a failed check keeps the old one.
    try {
        std::istringstream in(bytes);
        PresetData readBack;
        LoadFromStream(readBack, in);
        // The tolerance in the comparison absorbs the rounding of floats in the text form.
        if (!(readBack == written)) {
            LOG_LOCATED(::ELogLevel::error, kPresetFileCategory, "error while writing preset ",
                        data.id.ToString());
            return false;
        }
    } catch (const std::exception& failure) {
        LOG_LOCATED(::ELogLevel::error, kPresetFileCategory, "Failed to check for errors in file ",
                    QuotedPath(path.string()), " with error : ", failure.what());
        return false;
    }
    if (!WriteFileAtomicallyClearingStale(path, bytes)) {
        LOG_LOCATED(::ELogLevel::error, kPresetFileCategory,
                    "could not reopen preset for save for error checking permissions: ", path.string());
        return false;
    }
    LOG_NOTICE(kPresetFileCategory, "save preset to file : ", QuotedPath(path.string()));
    return true;
}

void PresetData::CheckPresetDataAgainstFileSystem(const fs::path& path, PresetDataId& id)
{
    // The names are taken before isFactory is looked at, so a factory preset is corrected in
    // memory while its file stays as it is. When nothing changed, the file is not rewritten.
    if (!TakeNamesFromPath(path, id) || id.isFactory)
        return;
    // A user preset keeps the corrected names on disk; the read goes on whatever happens here.
    try {
        // The whole preset is loaded again because the caller may hold only an identity, and
        // writing needs the parameters and parts too. Nothing but the names differs from what was
        // on disk.
        std::ifstream in = OpenForReading(path);
        PresetData preset;
        LoadFromStream(preset, in);
        TakeNamesFromPath(path, preset.id);
        WritePresetFile(path, preset);
    } catch (const std::exception& failure) {
        LOG_LOCATED(::ELogLevel::error, kPresetFileCategory,
                    "could not reopen preset for save for error checking permissions: ", path.string(), " ",
                    failure.what());
    }
}

fs::path PresetData::FactoryModifiedInfoPath(const fs::path& path)
{
    // For root/I/Factory/Vintage Factory/P the parts are c "Vintage Factory", b "Factory" and a
    // "I", which gives root/FactoryEdit/I/Factory/Factory/P.info.
    const fs::path bankFolder = path.parent_path();
    const fs::path c = bankFolder.filename();
    const fs::path b = bankFolder.parent_path().filename();
    const fs::path a = bankFolder.parent_path().parent_path().filename();
    const fs::path root = bankFolder.parent_path().parent_path().parent_path();
    const fs::path bank = c == "Vintage Factory" ? fs::path(kFactoryFolderName) : c;
    // The suffix is appended to the full file name, so a name containing a dot keeps all of it.
    return root / kFactoryEditFolderName / a / b / bank / (path.filename().string() + ".info");
}

bool PresetData::ReadFactoryModifiedInfo(const fs::path& path, PresetDataId& id)
{
    std::ifstream in = OpenForReading(FactoryModifiedInfoPath(path));
    if (!in)
        return false;
    try {
        // Assigned only when the side file could be read; a broken one leaves the mark unchanged
        // and is not logged.
        id.isFavorite = PresetArchive::ReadFactoryModified(in);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Velmara::JuceVelmaraLib
