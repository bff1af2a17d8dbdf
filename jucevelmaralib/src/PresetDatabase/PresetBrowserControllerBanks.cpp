#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"

#include <algorithm>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBankLogCategory = "preset";

// A name that may become one folder below its parent.
bool IsFolderName(const std::string& name)
{
    return PresetBrowserModel::CheckName(name) == 0 && name.find("..") == std::string::npos &&
           name.find_first_of("/\\") == std::string::npos;
}

void LogRemoveFailure(const fs::path& path, const std::error_code& error)
{
    LOG_ERROR(kBankLogCategory, "Failed to remove:`", path.generic_string(), "` with error:`",
              error.message(), "`");
}

// A file or an empty folder, when it exists; failures are logged.
void RemoveIfExists(const fs::path& path)
{
    std::error_code error;
    if (fs::exists(path, error) && !fs::remove(path, error))
        LogRemoveFailure(path, error);
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Key, file path and instrument, one after the other, of the bank's presets: of the instrument in
// the user packs, or of every instrument and both kinds of packs.
std::vector<std::string> BankPresets(Database& database, const std::string& bank, std::int32_t instrument,
                                     bool userOfInstrument)
{
    Sql sql("SELECT pi.key_id, pi.file_path, pi.instrument_key FROM Preset_Id pi INNER JOIN Packs p ON "
            "p.key_id = "
            "pi.pack WHERE p.name = ?",
            {bank});
    if (userOfInstrument)
        sql += Sql(" AND p.factory = 0 AND pi.instrument_key = ?", {std::int64_t{instrument}});
    std::vector<std::string> rows;
    database.Query(sql, &rows, 3);
    return rows;
}

// The packs of that name no preset uses any more, the user one only when asked.
void DeleteUnusedPacks(Database& database, const std::string& bank, bool userOnly)
{
    database.Execute(Sql(std::string("DELETE FROM Packs WHERE name = ? ") +
                             (userOnly ? "AND factory = 0 " : "") +
                             "AND key_id NOT IN (SELECT pack FROM Preset_Id)",
                         {bank}));
}

}  // namespace

fs::path PresetBrowserController::BankImagePath(const std::string& bank) const
{
    return mPresetsRoot.parent_path() / "images" / "an8_images" / "packs" / (bank + ".png");
}

fs::path PresetBrowserController::BankFolder(const std::string& bank, std::int32_t instrument,
                                             bool factory) const
{
    const fs::path folder = mPresetsRoot / InstrumentRegistry::GetPresetFolderNameOrEmpty(instrument) /
                            (factory ? kFactoryFolderName : kUserFolderName) / bank;
    return IsFolderName(bank) && IsInsidePresetsRoot(folder) ? folder : fs::path();
}

bool PresetBrowserController::DeleteBank(const std::string& bankName)
{
    if (bankName == kFactoryFolderName || !IsFolderName(bankName) ||
        (!Contains(GetBankNames(false), bankName) && !Contains(GetBankNames(true), bankName)))
        return false;
    try {
        DeleteBankFiles(bankName);
    } catch (const std::exception& error) {
        LOG_ERROR(kBankLogCategory, "Failed to delete pack:`", bankName, "` with error:`", error.what(), "`");
    }
    mModel.DeleteAllOrphans(true);
    RefreshPresetLists(true);
    RefreshFilterViews();
    UpdateBrowser(true, true);
    return true;
}

void PresetBrowserController::DeleteBankFiles(const std::string& bankName)
{
    // A multi-part instrument's bank holds its parts' presets too.
    const bool everyInstrument = InstrumentRegistry::IsMultiPartInstrument(mInstrument);
    const std::vector<std::string> rows = BankPresets(mModel.GetDatabase(), bankName, mInstrument, false);
    std::vector<std::int32_t> instruments;
    for (std::size_t i = 0; i + 2 < rows.size(); i += 3) {
        const std::int32_t instrument = std::stoi(rows[i + 2]);
        if (instrument != mInstrument && !everyInstrument)
            continue;
        if (std::find(instruments.begin(), instruments.end(), instrument) == instruments.end())
            instruments.push_back(instrument);
        DeletePreset(std::stoi(rows[i]), rows[i + 1]);
    }
    RemoveIfExists(mPresetsRoot / (bankName + ".json"));
    // The image and the shared data lie beside the presets root: only inside its parent.
    const fs::path userData = mPresetsRoot.parent_path();
    const fs::path image = BankImagePath(bankName);
    if (onForgetImage)
        onForgetImage(image);
    if (IsInside(userData, image))
        RemoveIfExists(image);
    const fs::path shared = userData / kSharedFolderName / bankName;
    std::error_code error;
    if (IsInside(userData, shared) && fs::exists(shared, error)) {
        fs::remove_all(shared, error);
        if (error)
            LogRemoveFailure(shared, error);
    }
    for (std::int32_t instrument : instruments)
        for (bool factory : {true, false})
            if (const fs::path folder = BankFolder(bankName, instrument, factory); !folder.empty())
                RemoveIfExists(folder);
    DeleteUnusedPacks(mModel.GetDatabase(), bankName, false);
}

bool PresetBrowserController::RenameBank(const std::string& oldName, const std::string& newName)
{
    if (oldName == kFactoryFolderName || oldName == "Soundbay Factory" || newName == kFactoryFolderName)
        return false;
    const fs::path from = BankFolder(oldName, mInstrument, false);
    const fs::path to = BankFolder(newName, mInstrument, false);
    const std::vector<std::string> banks = GetBankNames(false);
    std::error_code error;
    if (from.empty() || to.empty() || !Contains(banks, oldName) || Contains(banks, newName) ||
        fs::exists(to, error))
        return false;
    if (fs::exists(from, error)) {
        fs::rename(from, to, error);
        if (error) {
            LOG_ERROR(kBankLogCategory, "Failed to rename:`", from.generic_string(), "` with error:`",
                      error.message(), "`");
            return false;
        }
    }
    const fs::path userData = mPresetsRoot.parent_path();
    const fs::path oldImage = BankImagePath(oldName);
    if (IsInside(userData, oldImage) && fs::exists(oldImage, error)) {
        if (onForgetImage)
            onForgetImage(oldImage);
        fs::rename(oldImage, BankImagePath(newName), error);
        if (error)
            LOG_DEBUG(kBankLogCategory, "No image found for this preset bank. error : ", error.message());
    }

    // Only this instrument's presets move: a pack of that name may hold other instruments' presets.
    Database& database = mModel.GetDatabase();
    const std::vector<std::string> rows = BankPresets(database, oldName, mInstrument, true);
    const std::int64_t pack = mModel.GetOrInsertPack(newName, false);
    ScopedTransaction transaction(database);
    for (std::size_t i = 0; i + 2 < rows.size(); i += 3) {
        const fs::path path = to / fs::path(rows[i + 1]).filename();
        PresetData data;  // rewrites the bank the file stores
        PresetData::ReadPresetFile(path, data, PresetData::kCheckAgainstFileSystem);
        database.Execute(Sql("UPDATE Preset_Id SET file_path = ?, pack = ? WHERE key_id = ?",
                             {path.generic_string(), pack, std::int64_t{std::stoll(rows[i])}}));
    }
    transaction.Commit();
    DeleteUnusedPacks(database, oldName, true);
    RefreshPresetLists(true);
    RefreshFilterViews();
    UpdateBrowser(true, true);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
