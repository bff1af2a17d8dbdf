// The browser's imports into the user banks and its deletions.
#include "jucevelmaralib/src/SampleBrowser/SampleBrowser.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserSignals.h"
#include "jucevelmaralib/src/SampleBrowser/SampleImport.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"

#include "basictools/log/CLog.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kSampleCategory = "sample";

// Deletes the entry (a folder with its content) when it lies inside the root; a link is removed
// itself, never what it points to.
bool DeleteInsideRoot(const fs::path& path, const std::string& root)
{
    // The check comes before any file access because remove_all deletes a whole tree.
    if (!SampleBrowserModel::IsInsideFolder(path, root)) {
        LOG_ERROR(kSampleCategory, "Refused to delete ", path.generic_string(),
                  ": it is not inside the sample folder.");
        return false;
    }
    std::error_code error;
    // Removing a path that does not exist is no error for remove_all and would return true here,
    // so the callers test Exists first.
    fs::remove_all(path, error);
    if (error)
        LOG_ERROR(kSampleCategory, "Cannot delete ", path.generic_string(), ": ", error.message());
    return !error;
}

// Looks at the entry itself and does not follow links, so a link whose target is gone still counts
// as existing and can be deleted. A status that cannot be read also counts as existing.
bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

void SampleBrowser::ShowImportFailed(const std::string& path)
{
    if (!mMessagePopup)
        return;
    mMessagePopup->SetPopupType(IMessagePopup::Error);
    mMessagePopup->SetTitle("Import failed");
    mMessagePopup->SetMessage("Failed to import " + path + ".");
    mMessagePopup->Show();
}

void SampleBrowser::AddFolder(const std::string& path, bool refresh)
{
    std::error_code error;
    const bool isFolder = fs::is_directory(path, error);
    bool allCopied = true;
    const fs::path bank = SampleImport::ImportFolder(path, fs::path(mSettings.sampleRoot) / UserFolder(),
                                                     mSampleList->GetAcceptedExtensions(), kSampleCategory,
                                                     &allCopied);
    // A path that is no folder stays silent. A folder raises the popup when no bank was made and
    // also when only some files were copied; in the second case the partial bank is still shown
    // below.
    if (isFolder && (bank.empty() || !allCopied))
        ShowImportFailed(path);
    if (bank.empty())
        return;
    SwitchBankList(false, bank.filename().string());
    if (refresh)
        Refresh(true, true);
}

void SampleBrowser::AddSample(const std::string& path, bool refresh, bool choose)
{
    // Outside sound-design mode the factory banks are not written to, so the import moves to the
    // default user bank before the target folder is built.
    if (!SampleBrowserItem::InSoundDesignMode() && mBrowsedFolder == FactoryFolder())
        SwitchBankList(false, mSettings.defaultUserBank);
    // With no bank browsed yet the path below would lack its bank part, so the default user bank
    // is taken.
    if (mBrowsedFolder.empty() || mBrowsedBank.empty())
        SwitchBankList(false, mSettings.defaultUserBank);
    const fs::path folder = fs::path(mSettings.sampleRoot) / mBrowsedFolder / mBrowsedBank;
    const fs::path copy = SampleImport::ImportFile(path, folder, kSampleCategory);
    if (copy.empty())
        ShowImportFailed(path);
    else if (choose)
        OnSampleChosen(copy.generic_string(), false);
    // Runs after a failed copy too, since the failure has only been reported.
    if (refresh)
        Refresh(false, true);
}

void SampleBrowser::AddSamples(const std::string& text)
{
    const std::vector<std::string> paths = SampleBrowserModel::SplitNonEmpty(text, ';');
    // One path is chosen and refreshed at once. With "a.wav;b.wav" there are two paths, so neither
    // becomes the slot's sample and the list is refreshed once, after the loop.
    const bool single = paths.size() == 1;
    for (const std::string& path : paths)
        AddSample(path, single, single);
    Refresh(false, true);
}

void SampleBrowser::AddMultipleSamples(const std::string& text)
{
    const std::vector<std::string> pieces = SampleBrowserModel::SplitNonEmpty(text, ';');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::error_code error;
        // Pieces are handled in order, and AddFolder switches the bank, so files after a folder
        // are copied relative to the bank browsed by then. Pieces of neither kind are skipped
        // without a message.
        if (fs::is_directory(pieces[i], error))
            AddFolder(pieces[i], false);
        else if (fs::is_regular_file(pieces[i], error) &&
                 SampleImport::HasAcceptedExtension(pieces[i], mSampleList->GetAcceptedExtensions()))
            AddSample(pieces[i], false, i + 1 == pieces.size());
    }
    Refresh(true, true);
}

void SampleBrowser::OnSampleRemoveConfirmed(const std::string& path)
{
    if (path.empty() || !Exists(path) || !DeleteInsideRoot(path, mSettings.sampleRoot))
        return;
    // Posted, not called, so the refresh runs from the message loop after this callback has
    // returned. JUCE takes ownership of the message.
    juce::MessageListener::postMessage(new SampleBrowserMessage(1));
    mSignals->removedSample(path);
}

void SampleBrowser::OnBankRemoveConfirmed(const std::string& name)
{
    // The null test is needed besides the comparison: without a user bank list both pointers can
    // be null and would compare equal.
    if (mCurrentBankList != mUserBankList || mUserBankList == nullptr || name.empty())
        return;
    const fs::path folder = fs::path(mSettings.sampleRoot) / UserFolder() / name;
    if (!Exists(folder) || !DeleteInsideRoot(folder, mSettings.sampleRoot))
        return;
    // The browser leaves the deleted bank before the list is rebuilt. mCurrentBankList is read
    // again after the switch, which may have changed it.
    if (name == mBrowsedBank) {
        SwitchBankList(false, mSettings.defaultUserBank);
        mCurrentBankList->SelectItemByName(mSettings.defaultUserBank);
    }
    // The current sample went with its bank, so the position falls back to the default factory
    // bank with no sample name.
    if (name == mCurrentBank) {
        mCurrentFolder = FactoryFolder();
        mCurrentBank = mSettings.defaultBank;
        mCurrentName.clear();
    }
    juce::MessageListener::postMessage(new SampleBrowserMessage(0));
    // Appending an empty part ends the path with a separator, so "User/Kit" is sent as
    // "User/Kit/".
    mSignals->removedFolder((folder / "").generic_string());
}

void SampleBrowser::handleMessage(const juce::Message& message)
{
    const auto* browserMessage = dynamic_cast<const SampleBrowserMessage*>(&message);
    if (!browserMessage)
        return;
    // Kind 0 follows a removed bank and reopens the user bank list; kind 1 follows a removed
    // sample and reloads the sample list alone. Other kinds are ignored.
    if (browserMessage->GetKind() == 0)
        OnViewFactoryBankList(false);
    else if (browserMessage->GetKind() == 1)
        Refresh(false, true);
}

}  // namespace Velmara::JuceVelmaraLib
