// The browser's changes on disk: imports into the user banks, the added-folders file and deletions.

#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowser.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"
#include "jucevelmaralib/src/SampleBrowser/SampleDeletion.h"
#include "jucevelmaralib/src/SampleBrowser/SampleFolderFile.h"
#include "jucevelmaralib/src/SampleBrowser/SampleImport.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"

#include <filesystem>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCategory = "sample";

// The folder is the given one or lies inside it.
bool IsSameOrInside(const std::string& folder, const std::string& path)
{
    // For "/a/kit", the path "/a/kit/x" matches because index 6 holds '/', while "/a/kit2" does
    // not. The size test comes first so that this index exists. The folder must come without a
    // trailing slash.
    return path == folder ||
           (path.size() > folder.size() && path.rfind(folder, 0) == 0 && path[folder.size()] == '/');
}

bool IsPlainName(const std::string& name)
{
    // A name with a directory part differs from its own filename ("a/b" gives "b"). The empty
    // name, "." and ".." would pass that comparison, so they are refused one by one.
    const fs::path path(name);
    return !name.empty() && path.filename() == path && name != "." && name != "..";
}

}  // namespace

void NewSampleBrowser::AddFolder(const std::string& path, bool refresh)
{
    // Folder mode copies nothing: it records the path and browses it in place. mBrowsedBank then
    // holds the whole path, not a bank name, which RemoveAddedFolder relies on.
    if (mFolderMode) {
        if (mSampleList)
            mSampleList->SetRootFolder(path, refresh, false, false);
        AddFolderToFile(path);
        mBrowsedBank = path;
        Refresh(true, true, false, false);
        return;
    }
    if (!ImportFolderAsBank(path))
        return;
    if (refresh)
        Refresh(true, true, true, false);
}

bool NewSampleBrowser::ImportFolderAsBank(const std::string& path)
{
    const fs::path bank = SampleImport::ImportFolder(
        path, fs::path(mSettings.sampleRoot) / BankRootName(false),
        mSampleList ? mSampleList->GetAcceptedExtensions() : std::vector<std::string>{".wav"}, kCategory);
    if (bank.empty())
        return false;
    // The bank is named after the folder the import returns, not after the source path. An empty
    // result means failure and leaves the browsed bank as it was.
    SwitchBankList(false, bank.filename().string());
    return true;
}

void NewSampleBrowser::AddSample(const std::string& path, bool refresh, bool load)
{
    // Outside sound-design mode nothing is imported into the factory root. The switch has to come
    // before the folder below is put together from the browsed root and bank.
    if (!IsSoundDesignModeOn() && mBrowsedBankRoot == BankRootName(true))
        SwitchBankList(false, mSettings.defaultUserBank);
    // If mBrowsedBank is an absolute path, as folder mode may store, the path operator drops the
    // parts before it and the file goes straight into that folder.
    const fs::path folder = fs::path(mSettings.sampleRoot) / mBrowsedBankRoot / mBrowsedBank;
    const fs::path copy = SampleImport::ImportFile(path, folder, kCategory);
    if (!copy.empty() && load)
        OnSampleChosen(copy.generic_string(), false, 0);
    if (refresh)
        Refresh(false, true, true, false);
}

void NewSampleBrowser::AddSamples(const std::string& text)
{
    const std::vector<std::string> paths = SampleBrowserModel::SplitNonEmpty(text, ';');
    // One path is loaded as soon as it is copied; with two or more, none is loaded.
    const bool single = paths.size() == 1;
    for (const std::string& path : paths)
        AddSample(path, single, single);
    Refresh(false, true, true, false);
}

void NewSampleBrowser::AddMultipleSamples(const std::string& text)
{
    const std::vector<std::string> paths = SampleBrowserModel::SplitNonEmpty(text, ';');
    const std::vector<std::string> accepted = mSampleList ? mSampleList->GetAcceptedExtensions()
                                                          : std::vector<std::string>{".wav"};
    // Loading is left to the last entry, and only if it is a file: "kit;a.wav" loads a.wav,
    // "a.wav;kit" loads nothing.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::error_code error;
        if (fs::is_directory(paths[i], error))
            AddFolder(paths[i], false);
        else if (fs::is_regular_file(paths[i], error) &&
                 SampleImport::HasAcceptedExtension(paths[i], accepted))
            AddSample(paths[i], false, i + 1 == paths.size());
    }
    Refresh(true, true, true, false);
}

void NewSampleBrowser::AddFolderToFile(const std::string& path)
{
    SampleFolderFile(mSettings.sampleRoot).Add(path);
}

void NewSampleBrowser::RemoveFolderFromFile(const std::string& path)
{
    // mRemovedFolder fires only if Remove reports success.
    if (SampleFolderFile(mSettings.sampleRoot).Remove(path))
        mRemovedFolder(path);
}

void NewSampleBrowser::OnBankRemoveConfirmed(const std::string& bank)
{
    // Folder mode just forgets the entry; bank mode deletes the folder from disk.
    if (mFolderMode)
        RemoveAddedFolder(bank);
    else
        DeleteUserBank(bank);
}

void NewSampleBrowser::RemoveAddedFolder(const std::string& path)
{
    RemoveFolderFromFile(path);
    if (IsSameOrInside(path, mBrowsedBank))
        mBrowsedBank.clear();
    Refresh(true, true, true, false);
    // The count is read after Refresh, so it describes the refreshed list.
    if (path == mCurrentBank || (mFolderList && mFolderList->GetItemCount() == 0))
        mCurrentBank.clear();
}

void NewSampleBrowser::DeleteUserBank(const std::string& name)
{
    const fs::path folder = (fs::path(mSettings.sampleRoot) / BankRootName(false) / name).lexically_normal();
    // The name is checked before the deletion runs: ".." would otherwise normalise to the sample
    // root itself.
    if (!IsPlainName(name) || !DeleteBelowRoot(mSettings.sampleRoot, folder))
        return;
    if (name == mBrowsedBank)
        SwitchBankList(true, mSettings.defaultBank);
    // The browsed and the current bank can differ, so each falls back to the factory default
    // separately.
    if (name == mCurrentBank) {
        mCurrentBankRoot = BankRootName(true);
        mCurrentBank = mSettings.defaultBank;
        mCurrentSamplePath.clear();
    }
    // The refresh is posted and runs after this call has returned. JUCE takes over the message
    // object.
    postMessage(new NewSampleBrowserMessage(0));
    mRemovedFolder(folder.string());
}

void NewSampleBrowser::OnSampleRemoveConfirmed(const std::string& path)
{
    if (!DeleteBelowRoot(mSettings.sampleRoot, path))
        return;
    postMessage(new NewSampleBrowserMessage(1));
    mRemovedSample(path);
}

void NewSampleBrowser::handleMessage(const juce::Message& message)
{
    const auto* browserMessage = dynamic_cast<const NewSampleBrowserMessage*>(&message);
    // Kind 0 follows a bank deletion, kind 1 a sample deletion.
    if (browserMessage && browserMessage->GetKind() == 0)
        Refresh(true, false, true, false);
    else if (browserMessage && browserMessage->GetKind() == 1)
        Refresh(false, true, true, false);
}

void NewSampleBrowser::ShowLoadingFailed(const std::string& reason)
{
    if (!mMessagePopup)
        return;
    mMessagePopup->SetPopupType(IMessagePopup::Error);
    mMessagePopup->SetTitle("Loading failed");
    // The reason "bad header" gives "Failed to load sample: bad header"; an empty one just ends
    // the sentence.
    mMessagePopup->SetMessage("Failed to load sample" + (reason.empty() ? std::string(".") : ": " + reason));
    mMessagePopup->SetButton(
        0, "Ok", [] { return true; }, true, true);
    // A question asked earlier may have left a second button.
    mMessagePopup->SetButton(
        1, "", [] { return true; }, false, true);
    mMessagePopup->GetComponent()->Show();
}

}  // namespace Velmara::JuceVelmaraLib
