#pragma once

#include "basictools/system/WallClock.h"
#include "jucevelmaralib/src/Preset/PresetBundle.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IFileChooserPresenter;
class IPresetManager;
class MessagePopup;
class PopupsHelper;
class PresetBrowserController;
struct FileChooserRequest;

// The preset toolbar's export and import. Exports write the current preset, or the user presets of
// a bank (its factory ones too in the sound-design mode), to a bundle chosen in a save chooser that
// starts at the documents folder with a name of the product, the preset or bank and the local time.
// Imports route each chosen file by its extension: SysEx files to the manager's conversion,
// playlist bundles to the playlist controller on a worker (waited for while the message loop
// runs), backups to the backup hook, anything else to the bundle reader and the database; a single
// imported preset of the current product is loaded. The documents folder follows every chosen file.
// Progress, results and errors go to the popups' message popup (nothing shown without one).
// Message thread only; every operation that needs the database browser controller throws
// std::runtime_error kNoPresetBrowserController without one.
class PresetTransfer {
public:
    // Neither is owned; both outlive the transfer.
    PresetTransfer(IPresetManager& manager, PopupsHelper& popups);
    ~PresetTransfer();

    void ExportCurrentPreset();
    void ExportBank(const std::string& bank);

    // The chooser offers the playlist bundles, the pattern and, when the manager converts them,
    // SysEx files; one file, several in the sound-design mode. "Presets imported successfully." when
    // every file was imported; the closing options of the popup are restored at the end.
    void OpenImportDialog(const std::string& pattern);
    // Imports one file; true on success. Shows its own errors, never the success.
    bool Import(const std::filesystem::path& file);
    // An "Info" popup with "Ok", titled, the message shown when not empty.
    void ShowMessage(const std::string& title, const std::string& message);

    // The documents folder: the user's Documents folder at first (empty when there is none).
    const std::string& GetDocumentsFolder() const { return mDocumentsFolder; }
    void SetDocumentsFolder(std::string folder) { mDocumentsFolder = std::move(folder); }
    // The chooser (not owned); null for the system's.
    void SetChooserPresenter(IFileChooserPresenter* chooser) { mChooser = chooser; }
    // Where the local time of the default file names is read.
    void SetClock(WallClock clock) { mClock = std::move(clock); }
    // Where bundles take and put bank images and carried files.
    void SetBundleFolders(BundleFolders folders) { mFolders = std::move(folders); }
    // The backup bundles' extension, without its dot; empty: none.
    void SetBackupExtension(std::string extension) { mBackupExtension = std::move(extension); }
    // Whether an import moves the bank filter to the imported banks (true at first).
    void SetUpdateFiltersAfterImport(bool update) { mUpdateFilters = update; }

    // What the toolbar is told: the user confirmed an import's result ("ImportSuccessful").
    std::function<void()> onImportSuccessful;
    // A backup bundle to import; unset, the user is told backups are not imported.
    std::function<void(const std::filesystem::path&)> onImportBackup;
    // Starts a playlist bundle's import on a worker; unset, the playlist controller's own import.
    using PlaylistImport = std::function<std::future<bool>(const std::string& path)>;
    void SetPlaylistImport(PlaylistImport import) { mPlaylistImport = std::move(import); }
    // Run between the 1 ms waits for a playlist import; unset, the message loop runs for 100 ms.
    void SetMessagePump(std::function<void()> pump) { mPump = std::move(pump); }

private:
    std::string Today() const;
    // The chosen paths of a chooser; nothing when cancelled or none.
    std::optional<std::vector<std::string>> Choose(const FileChooserRequest& request);
    std::string DefaultFile(const std::string& name) const;
    void ShowWaiting(int kind, const std::string& title, const std::string& message);
    void HidePopup();
    void FinishExport(const std::filesystem::path& target, std::vector<PresetData>& presets,
                      const char* fallback);
    std::vector<PresetData> ReadBank(PresetBrowserController& browser, const std::string& bank);
    void ShowImportSucceeded(PresetBrowserController& browser);
    // A visible "Ok" that tells onImportSuccessful and closes the popup.
    void SetConfirmation(MessagePopup& popup);
    void ShowError(const std::string& message, const std::string& details);
    bool ImportSysex(const std::filesystem::path& file);
    bool ImportPlaylist(PresetBrowserController& browser, const std::filesystem::path& file);
    std::future<bool> StartPlaylistImport(PresetBrowserController& browser, const std::string& path);
    bool WaitForPlaylistImport(std::future<bool>& import, const std::filesystem::path& file);
    bool ImportBackup(const std::filesystem::path& file);
    bool ImportPresets(PresetBrowserController& browser, const std::filesystem::path& file);
    bool AddImported(PresetBrowserController& browser, std::vector<PresetData> imported);
    void FilterImportedBanks(PresetBrowserController& browser, const std::vector<PresetData>& saved);
    bool LoadImported(const PresetData& saved);
    void ShowErrorList(PresetBrowserController& browser, const std::filesystem::path& file,
                       const std::vector<PresetDataId>& failed);

    IPresetManager& mManager;
    PopupsHelper& mPopups;
    IFileChooserPresenter* mChooser = nullptr;
    WallClock mClock = RealWallClock();
    BundleFolders mFolders = DefaultBundleFolders();
    std::string mDocumentsFolder;
    std::string mBackupExtension;
    bool mUpdateFilters = true;
    PlaylistImport mPlaylistImport;
    std::function<void()> mPump;
};

}  // namespace Velmara::JuceVelmaraLib
