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

// Key and file path, one after the other, of the instrument's presets in the user bank.
std::vector<std::string> UserBankPresets(Database& database, const std::string& bank, std::int32_t instrument)
{
    std::vector<std::string> rows;
    database.Query(Sql("SELECT pi.key_id, pi.file_path FROM Preset_Id pi INNER JOIN Packs p ON p.key_id = "
                       "pi.pack WHERE p.name = ? AND p.factory = 0 AND pi.instrument_key = ?",
                       {bank, std::int64_t{instrument}}),
                   &rows, 2);
    return rows;
}

void DeleteUnusedUserPack(Database& database, const std::string& bank)
{
    database.Execute(
        Sql("DELETE FROM Packs WHERE name = ? AND factory = 0 AND key_id NOT IN (SELECT pack FROM Preset_Id)",
            {bank}));
}

}  // namespace

fs::path PresetBrowserController::BankImagePath(const std::string& bank) const
{
    return mPresetsRoot.parent_path() / "images" / "an8_images" / "packs" / (bank + ".png");
}

fs::path PresetBrowserController::UserBankFolder(const std::string& bank) const
{
    const fs::path folder = mPresetsRoot / InstrumentRegistry::GetPresetFolderNameOrEmpty(mInstrument) /
                            kUserFolderName / bank;
    return IsFolderName(bank) && IsInsidePresetsRoot(folder) ? folder : fs::path();
}

bool PresetBrowserController::DeleteBank(const std::string& bankName)
{
    if (bankName == kFactoryFolderName || !IsFolderName(bankName) || !Contains(GetBankNames(false), bankName))
        return false;
    const std::vector<std::string> rows = UserBankPresets(mModel.GetDatabase(), bankName, mInstrument);
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2)
        DeletePreset(std::stoi(rows[i]), rows[i + 1]);
    if (const fs::path folder = UserBankFolder(bankName); !folder.empty())
        RemoveIfExists(folder);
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
    DeleteUnusedUserPack(mModel.GetDatabase(), bankName);
    mModel.DeleteAllOrphans(true);
    RefreshPresetLists(true);
    UpdateBrowser(true, true);
    return true;
}

bool PresetBrowserController::RenameBank(const std::string& oldName, const std::string& newName)
{
    if (oldName == kFactoryFolderName || oldName == "Soundbay Factory" || newName == kFactoryFolderName)
        return false;
    const fs::path from = UserBankFolder(oldName);
    const fs::path to = UserBankFolder(newName);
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
    const std::vector<std::string> rows = UserBankPresets(database, oldName, mInstrument);
    const std::int64_t pack = mModel.GetOrInsertPack(newName, false);
    ScopedTransaction transaction(database);
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2) {
        const fs::path path = to / fs::path(rows[i + 1]).filename();
        PresetData data;  // rewrites the bank the file stores
        PresetData::ReadPresetFile(path, data, PresetData::kCheckAgainstFileSystem);
        database.Execute(Sql("UPDATE Preset_Id SET file_path = ?, pack = ? WHERE key_id = ?",
                             {path.generic_string(), pack, std::int64_t{std::stoll(rows[i])}}));
    }
    transaction.Commit();
    DeleteUnusedUserPack(database, oldName);
    RefreshPresetLists(true);
    UpdateBrowser(true, true);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
