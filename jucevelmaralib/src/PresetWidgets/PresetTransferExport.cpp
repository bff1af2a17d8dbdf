/*
 * Writes the current preset or a whole bank to a bundle, and holds the chooser and popup helpers
 * that the import side uses too. Both exports build a default file name, put up a waiting popup,
 * ask for the target and pass the presets to one finishing step, which hides the popup or turns it
 * into an error. A cancelled chooser hides the popup and writes nothing. The remembered documents
 * folder links operations: the last chosen target decides where the next chooser starts.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetTransfer.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetTransferRules.h"
#include "jucevelmaralib/src/PresetWidgets/PresetUsage.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include <juce_core/juce_core.h>
#include <nlohmann/json.hpp>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace TransferRules = PresetTransferRules;

std::string DocumentsFolderOfUser()
{
    const juce::File folder = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
    return folder.isDirectory() ? folder.getFullPathName().toStdString() : std::string();
}

// The start folder receives the whole default path, file name included, so that the save chooser
// can propose the name as well as the place.
FileChooserRequest SaveRequest(const std::string& title, const std::string& file, const std::string& pattern)
{
    FileChooserRequest request;
    request.mode = FileChooserRequest::Mode::save;
    request.title = title;
    request.startFolder = file;
    // An empty pattern leaves the request's own default wildcard in place.
    if (!pattern.empty())
        request.wildcard = pattern;
    return request;
}

}  // namespace

PresetTransfer::PresetTransfer(IPresetManager& manager, PopupsHelper& popups)
    : mManager(manager), mPopups(popups), mDocumentsFolder(DocumentsFolderOfUser())
{}

PresetTransfer::~PresetTransfer() = default;

void PresetTransfer::ExportCurrentPreset()
{
    std::vector<PresetData> presets{mManager.GetCurrentPreset()};
    // Refers into the vector's first element, so the vector must not grow or be reassigned while
    // the id is in use.
    const PresetDataId& id = presets.front().id;
    const std::string instrument =
        InstrumentRegistry::GetInstrumentNameOrEmpty(TransferRules::MainProductId(presets.front()));
    const std::string file = DefaultFile(TransferRules::PresetFileName(instrument, id.name, Today()));
    ShowWaiting(IMessagePopup::Info, "Export Preset", "Exporting , please wait . . .");
    PresetBrowserController& browser = RequireDatabaseBrowser(mManager);
    const auto chosen =
        Choose(SaveRequest(TransferRules::PresetChooserTitle(id), file, browser.GetPresetFileFilter()));
    if (!chosen) {
        HidePopup();
        return;
    }
    // Reported once a target is chosen but before the write, so a failed export counts as well and
    // a cancelled one does not.
    mManager.ReportUsageEvent("Preset", "Export", PresetUsage(id, browser.GetPresetFilePath(id)), true);
    FinishExport(chosen->front(), presets, TransferRules::kPresetExportFailed);
}

void PresetTransfer::ExportBank(const std::string& bank)
{
    PresetBrowserController* known =
        dynamic_cast<PresetBrowserController*>(mManager.GetPresetBrowserController());
    // Without a database browser the name falls back to the manager's product.
    const std::int32_t product = known != nullptr ? known->GetCurrentInstrument() : mManager.GetProductId();
    const std::string file = DefaultFile(
        TransferRules::BankFileName(InstrumentRegistry::GetDisplayNameOrEmpty(product), bank, Today()));
    ShowWaiting(IMessagePopup::Info, "Export Bank", "Exporting, please wait . . .");
    PresetBrowserController& browser = RequireDatabaseBrowser(mManager);
    const bool currentIsFactory = mManager.GetCurrentPreset().id.isFactory;
    const auto chosen = Choose(SaveRequest(TransferRules::BankChooserTitle(currentIsFactory, bank), file,
                                           browser.GetPresetFileFilter()));
    if (!chosen) {
        HidePopup();
        return;
    }
    // Read only after the target is chosen, so cancelling loads no preset data.
    std::vector<PresetData> presets = ReadBank(browser, bank);
    mManager.ReportUsageEvent("Preset", "Export Bank", nlohmann::json(bank), true);
    FinishExport(chosen->front(), presets, TransferRules::kBankExportFailed);
}

std::vector<PresetData> PresetTransfer::ReadBank(PresetBrowserController& browser, const std::string& bank)
{
    std::vector<PresetData> presets;
    for (const PresetDataId& id : browser.GetPresetsByTypesAndPacks(
             TransferRules::BankExportQuery(bank, mManager.IsSoundDesignMode()))) {
        // An id whose data cannot be loaded is left out and the rest go on: ten ids with one
        // unreadable give nine presets.
        if (std::optional<PresetData> data = mManager.LoadPresetDataForId(id))
            presets.push_back(std::move(*data));
    }
    return presets;
}

void PresetTransfer::FinishExport(const std::filesystem::path& target, std::vector<PresetData>& presets,
                                  const char* fallback)
{
    // Set before the write, so the folder moves even when the export fails. A target of
    // "/home/u/out/a" makes it "/home/u/out".
    mDocumentsFolder = target.parent_path().string();
    ExportResult result;
    mManager.ExportPresets(result, target, presets, mFolders);
    if (result.success) {
        HidePopup();
        return;
    }
    ShowError(TransferRules::ExportFailureMessage(result, fallback), {});
}

std::string PresetTransfer::Today() const
{
    return TransferRules::FormatDate(TransferRules::LocalTime(mClock()));
}

std::string PresetTransfer::DefaultFile(const std::string& name) const
{
    return mDocumentsFolder.empty() ? name : (std::filesystem::path(mDocumentsFolder) / name).string();
}

// Turns an empty selection into a cancelled one, so callers can take the front of a returned list
// without checking it.
std::optional<std::vector<std::string>> PresetTransfer::Choose(const FileChooserRequest& request)
{
    JuceFileChooserPresenter native;
    auto chosen = (mChooser != nullptr ? *mChooser : native).Choose(request);
    if (!chosen || chosen->empty())
        return std::nullopt;
    return chosen;
}

void PresetTransfer::ShowWaiting(int kind, const std::string& title, const std::string& message)
{
    MessagePopup* popup = mPopups.GetMessagePopup();
    if (popup == nullptr)
        return;
    popup->SetPopupType(kind);
    // An empty title keeps the popup's previous one; the import dialog relies on this.
    if (!title.empty())
        popup->SetTitle(title);
    popup->SetMessage(message);
    // Uses button 0, the same slot as SetConfirmation, so the later "Ok" replaces this text and
    // its handler.
    popup->SetButton(
        0, "Please wait", [] { return true; }, false, true);
    popup->Show();
}

void PresetTransfer::HidePopup()
{
    if (MessagePopup* popup = mPopups.GetMessagePopup())
        popup->Hide();
}

// Sets no title, so after an export the one given to ShowWaiting stays, such as "Export Bank".
void PresetTransfer::ShowError(const std::string& message, const std::string& details)
{
    MessagePopup* popup = mPopups.GetMessagePopup();
    if (popup == nullptr)
        return;
    popup->SetPopupType(IMessagePopup::Error);
    popup->SetMessage(message);
    popup->SetDetails(details);
    popup->Show();
}

void PresetTransfer::ShowMessage(const std::string& title, const std::string& message)
{
    MessagePopup* popup = mPopups.GetMessagePopup();
    if (popup == nullptr)
        return;
    // The type stays Info even when callers pass "Error" as the title, as the failed imports do.
    popup->SetPopupType(IMessagePopup::Info);
    popup->SetTitle(title);
    popup->SetMessage(message);
    popup->UpdateLayout(message);
    popup->Show();
}

}  // namespace Velmara::JuceVelmaraLib
