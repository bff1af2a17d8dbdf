/*
 * Imports chosen files one after another and reports the combined result. The dialog asks for
 * files and sends each through the extension routing to a SysEx, playlist, backup or preset
 * importer, whose true or false decides whether the success message appears at the end. Preset
 * files are read, saved to the database, used to move the bank filter and, when a single one was
 * saved, considered for loading. Playlist files run on a worker while this thread keeps
 * dispatching messages.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetTransfer.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetTransferRules.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include <juce_events/juce_events.h>

#include <chrono>
#include <cstdint>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace TransferRules = PresetTransferRules;

constexpr std::uint8_t kUserClosing = ATopLevelComponent::kCloseOnClick | ATopLevelComponent::kCloseOnEscape;

// Clears the popup's closing by the user while the import waits; restored when it goes.
class ImportClosingGuard {
public:
    // The popup may be null, and then the guard does nothing; otherwise it must outlive the guard.
    // The flags are saved whole before the two closing bits are cleared.
    explicit ImportClosingGuard(MessagePopup* popup) : mPopup(popup)
    {
        if (mPopup != nullptr) {
            mFlags = mPopup->GetFlags();
            mPopup->SetFlags(static_cast<std::uint8_t>(mFlags & ~kUserClosing));
        }
    }
    // Writes back the whole saved value, so other flag changes made while the guard lived are
    // undone too.
    ~ImportClosingGuard()
    {
        if (mPopup != nullptr)
            mPopup->SetFlags(mFlags);
    }
    // A copy would restore the flags a second time, when it was destroyed itself.
    ImportClosingGuard(const ImportClosingGuard&) = delete;
    ImportClosingGuard& operator=(const ImportClosingGuard&) = delete;

private:
    MessagePopup* mPopup;
    std::uint8_t mFlags = 0;
};

// Empty without a playlist controller, which both the chooser patterns and the routing take as no
// playlist files.
std::string PlaylistExtension(PresetBrowserController& browser)
{
    const IPlaylistController* playlists = browser.GetPlaylistController();
    return playlists != nullptr ? playlists->GetPlaylistFileExtension() : std::string();
}

// The product of the current preset's first part.
std::int32_t CurrentPartProduct(const PresetData& current)
{
    return current.parts.empty() ? current.id.instrument : current.parts.front().instrument;
}

// Does nothing when no message manager exists; the caller's 1 ms wait then paces the loop alone.
void RunMessageLoopBriefly()
{
    if (auto* messages = juce::MessageManager::getInstanceWithoutCreating())
        messages->runDispatchLoopUntil(100);
}

}  // namespace

void PresetTransfer::OpenImportDialog(const std::string& pattern)
{
    // Comes first because it can throw: at this point neither the popup nor its flags have been
    // touched.
    PresetBrowserController& browser = RequireDatabaseBrowser(mManager);
    // Lives to the end of the function, so the closing flags come back on success, on cancel and
    // when an import throws.
    const ImportClosingGuard closing(mPopups.GetMessagePopup());
    ShowWaiting(IMessagePopup::Info, {}, "Importing, please wait . . .");
    FileChooserRequest request;
    request.mode = mManager.IsSoundDesignMode() ? FileChooserRequest::Mode::files
                                                : FileChooserRequest::Mode::file;
    request.title = "Import";
    request.startFolder = mDocumentsFolder;
    request.wildcard =
        TransferRules::ImportChooserPatterns(PlaylistExtension(browser), pattern, mManager.SupportsSysex());
    const auto chosen = Choose(request);
    if (!chosen) {
        HidePopup();
        return;
    }
    bool all = true;
    for (const std::string& path : *chosen) {
        // Updated for each file, even one whose import then fails; after several files the last
        // one's folder remains.
        mDocumentsFolder = std::filesystem::path(path).parent_path().string();
        // Import stands on the left so that it runs for every file. With the operands swapped, the
        // first failure would skip all files after it.
        all = Import(path) && all;
    }
    if (all)
        ShowImportSucceeded(browser);
}

void PresetTransfer::ShowImportSucceeded(PresetBrowserController& browser)
{
    if (MessagePopup* popup = mPopups.GetMessagePopup()) {
        popup->SetPopupType(IMessagePopup::Info);
        popup->SetMessage(TransferRules::kImportSucceeded);
        SetConfirmation(*popup);
        popup->Show();
    }
    browser.UpdateBrowser(true, true);
}

void PresetTransfer::SetConfirmation(MessagePopup& popup)
{
    // The handler keeps a pointer to this transfer and runs when the user clicks, after the import
    // has returned, so the transfer must still exist then. The callback is looked up at the click.
    // The error list uses this button too, so confirming it also calls onImportSuccessful.
    popup.SetButton(
        0, "Ok",
        [this] {
            if (onImportSuccessful)
                onImportSuccessful();
            return true;
        },
        true, true);
}

bool PresetTransfer::Import(const std::filesystem::path& file)
{
    PresetBrowserController& browser = RequireDatabaseBrowser(mManager);
    // The playlist extension is asked for again with each file, so the routing follows the
    // controller the browser has now.
    switch (TransferRules::ClassifyImport(file, PlaylistExtension(browser), mBackupExtension)) {
        case TransferRules::ImportKind::sysex:
            return ImportSysex(file);
        case TransferRules::ImportKind::playlist:
            return ImportPlaylist(browser, file);
        case TransferRules::ImportKind::backup:
            return ImportBackup(file);
        case TransferRules::ImportKind::presets:
            break;
    }
    return ImportPresets(browser, file);
}

bool PresetTransfer::ImportSysex(const std::filesystem::path& file)
{
    std::vector<PresetData> presets;
    std::error_code error;
    // The error code overload does not throw; a missing file leaves the list empty and ends in the
    // same message as a failed conversion.
    if (std::filesystem::exists(file, error)) {
        mManager.ReportUsage("Preset", "Import Sysex", true);
        // The name of the enclosing folder goes along: "/x/Pads/lead.syx" passes "Pads".
        mManager.ConvertSysexFile(file, presets, file.parent_path().filename().string());
    }
    if (!presets.empty())
        return true;
    ShowMessage("Error", TransferRules::kSysexNotConverted);
    return false;
}

bool PresetTransfer::ImportPlaylist(PresetBrowserController& browser, const std::filesystem::path& file)
{
    std::future<bool> import = StartPlaylistImport(browser, file.string());
    if (WaitForPlaylistImport(import, file)) {
        // A file is routed here only for a non-empty playlist extension, and that comes from an
        // existing controller, so there was one when the import began.
        browser.GetPlaylistController()->Refresh();
        return true;
    }
    ShowError(TransferRules::ImportFailure(file), {});
    LOG_LOCATED(::ELogLevel::error, "playlist", TransferRules::ImportFailure(file));
    return false;
}

std::future<bool> PresetTransfer::StartPlaylistImport(PresetBrowserController& browser,
                                                      const std::string& path)
{
    if (mPlaylistImport)
        return mPlaylistImport(path);
    auto* playlists = dynamic_cast<PlaylistController*>(browser.GetPlaylistController());
    if (playlists == nullptr)
        throw std::runtime_error(kNoPlaylistController);
    // The async policy matters: a deferred future would never report ready and
    // WaitForPlaylistImport would loop forever. The worker uses the controller through a plain
    // pointer, so the controller must live until the import ends.
    return std::async(std::launch::async, [playlists, path] { return playlists->ImportInNewThread(path); });
}

// The worker's exception ends here: it is the import's failure.
bool PresetTransfer::WaitForPlaylistImport(std::future<bool>& import, const std::filesystem::path& file)
{
    // Each round waits at most 1 ms, then lets messages run. With the default pump a finished
    // import may be noticed about 100 ms late.
    while (import.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        mPump ? mPump() : RunMessageLoopBriefly();
    try {
        // Does not block, since the future is ready; it returns the worker's result or rethrows
        // its exception.
        return import.get();
    } catch (const std::exception& failure) {
        LOG_LOCATED(::ELogLevel::error, "playlist", TransferRules::ImportFailure(file), " : ",
                    failure.what());
        return false;
    }
}

// False in both cases, so the dialog does not follow the hook or the notice with its own success
// message.
bool PresetTransfer::ImportBackup(const std::filesystem::path& file)
{
    if (onImportBackup)
        onImportBackup(file);
    else
        ShowMessage("Import", TransferRules::kBackupNotSupported);
    return false;
}

bool PresetTransfer::ImportPresets(PresetBrowserController& browser, const std::filesystem::path& file)
{
    std::vector<PresetData> imported;
    std::vector<PresetDataId> failed;
    bool ok = false;
    try {
        mManager.ReportUsage("Preset", "Import Files", true);
        // A file that gives no preset at all (an empty or foreign archive) imported nothing.
        ok = JuceVelmaraLib::Import(file, imported, failed, {}, mFolders) &&
             !(imported.empty() && failed.empty()) && AddImported(browser, std::move(imported));
    } catch (const std::exception& failure) {
        LOG_LOCATED(::ELogLevel::error, "preset", TransferRules::ImportFailure(file), " : ", failure.what());
        ok = false;
    }
    // Shown first; when there are failed names, the list below takes over the same popup.
    if (!ok)
        ShowMessage("Error", TransferRules::ImportFailure(file));
    // Failed names make the result false even if others were saved: with three presets read and
    // one failed, the three stay in the database and the list names the fourth.
    if (failed.empty())
        return ok;
    ShowErrorList(browser, file, failed);
    return false;
}

// The presets are saved under the names the database gave them, which the filter and the load use.
bool PresetTransfer::AddImported(PresetBrowserController& browser, std::vector<PresetData> imported)
{
    const std::vector<PresetData> saved = mManager.AddPresetsToDataBase(std::move(imported));
    if (!saved.empty() && mUpdateFilters)
        FilterImportedBanks(browser, saved);
    // Only a single saved preset goes on to the load; for any other count the load is skipped.
    return saved.size() != 1 || LoadImported(saved.front());
}

void PresetTransfer::FilterImportedBanks(PresetBrowserController& browser,
                                         const std::vector<PresetData>& saved)
{
    // Callers pass at least one saved preset, because the first bank name is taken below without a
    // check.
    const std::vector<std::string> banks = TransferRules::ImportedBankNames(saved);
    FilterSet& bankFilter = browser.GetFilterSet(FilterCategory::Bank);
    bankFilter.SetSelection(banks, true);
    auto* panel = dynamic_cast<DeclarativeUI::SmartComponent*>(browser.GetAttachedBrowser());
    if (panel == nullptr)
        return;
    DeclarativeUI::SignalSlotEntry entry;
    using TextSignal = boost::signals2::signal<void(const std::string&)>;
    // The cast must match the signal's declared signature, or any_cast throws. Only the first bank
    // is sent to the panel, though the filter selects them all.
    if (panel->GetSignal(entry, "SetBankName"))
        (*boost::any_cast<TextSignal*>(entry.value))(banks.front());
    if (panel->GetSignal(entry, "SetBankImage"))
        (*boost::any_cast<TextSignal*>(entry.value))(bankFilter.ImagePath(banks.front()));
}

bool PresetTransfer::LoadImported(const PresetData& saved)
{
    const std::int32_t current = CurrentPartProduct(mManager.GetCurrentPreset());
    if (!TransferRules::LoadsImportedPreset(current, saved.id.instrument))
        return false;
    const bool soundDesign = mManager.IsSoundDesignMode();
    PresetLoadRequest request;
    request.path = TransferRules::ImportedPresetPath(
        mManager.GetUserPresetsFolder(), InstrumentRegistry::GetPresetFolderNameOrEmpty(saved.id.instrument),
        saved.id, soundDesign);
    // The product of the current first part, not the imported preset's; the two can differ when
    // that part belongs to the preset host. Part 0 is the part that was compared.
    request.instrumentId = current;
    request.part = 0;
    mManager.RequestPresetLoad(request);
    return true;
}

void PresetTransfer::ShowErrorList(PresetBrowserController& browser, const std::filesystem::path& file,
                                   const std::vector<PresetDataId>& failed)
{
    if (MessagePopup* popup = mPopups.GetMessagePopup()) {
        popup->SetPopupType(IMessagePopup::Error);
        popup->SetMessage(TransferRules::ErrorListMessage(file));
        popup->SetDetails(TransferRules::ErrorListDetails(failed));
        SetConfirmation(*popup);
        popup->Show();
    }
    // Refreshes even without a popup, as presets from the same file may have been saved beside the
    // failed ones.
    browser.UpdateBrowser(true, true);
}

}  // namespace Velmara::JuceVelmaraLib
