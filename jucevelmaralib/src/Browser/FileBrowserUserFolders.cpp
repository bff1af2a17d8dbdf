// The browsers' user-folder list file, and the user's own folders of a file model: the two slots
// and deletion.

#include "jucevelmaralib/src/Browser/FileBrowserDataInterface.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace FileBrowserUserFolderList {

namespace fs = std::filesystem;

std::string ReadWholeFile(const fs::path& path)
{
    // A file that cannot be opened yields an empty string rather than an error. An empty text is
    // not valid JSON, so Read treats an unreadable or zero-length file as damaged.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string ListDocument(const std::vector<fs::path>& folders)
{
    nlohmann::json list = nlohmann::json::array();
    for (const fs::path& folder : folders)
        list.push_back(folder.string());
    const nlohmann::json document = {{"user-folders", list}};
    // With the replace handler, bytes in a path that are not valid UTF-8 are written as the
    // replacement character. The default handler would throw here, and one odd folder name would
    // then stop the whole list from being saved.
    return document.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace FileBrowserUserFolderList

using namespace FileBrowserUserFolderList;

// An empty result means there is no list file, either because no name was given or because the
// platform has no configuration folder. Read answers such a path with an empty list and Write with
// false.
fs::path UserFolderListFile::InUserConfiguration(const std::string& fileName)
{
    const auto folder = Platform::FindFolder(Platform::Folder::UserConfig);
    if (fileName.empty() || !folder)
        return {};
    return fs::path(*folder) / fileName;
}

// Gives the text the same form that Add stores, so that the two can be compared. Unlike
// fs::canonical, weakly_canonical accepts a path whose last parts do not exist, so a folder since
// deleted from disk can still be found in the list.
fs::path UserFolderListFile::ListedForm(const std::string& folder)
{
    std::error_code error;
    const fs::path listed = fs::weakly_canonical(fs::absolute(folder, error), error);
    return error ? fs::path(folder) : listed;
}

std::vector<fs::path> UserFolderListFile::Read()
{
    std::vector<fs::path> folders;
    std::error_code error;
    if (mFile.empty() || !fs::exists(mFile, error))
        return folders;
    // The last argument turns parse exceptions off; a syntax error comes back as a discarded value
    // instead.
    const nlohmann::json document = nlohmann::json::parse(ReadWholeFile(mFile), nullptr, false);
    if (document.is_discarded()) {
        if (!mDamaged)
            LOG_ERROR("gui", "The user folder list ", mFile.string(),
                      " cannot be read; it will be kept aside when the list is next saved");
        // The flag outlives this call: it keeps repeated reads from logging again and tells Write
        // to move the file aside before replacing it.
        mDamaged = true;
        return folders;
    }
    if (!document.is_object() || !document.contains("user-folders") || !document["user-folders"].is_array())
        return folders;
    // Elements that are not strings are skipped; the remaining folders keep their file order.
    for (const nlohmann::json& element : document["user-folders"])
        if (element.is_string())
            folders.emplace_back(element.get<std::string>());
    return folders;
}

bool UserFolderListFile::Write(const std::vector<fs::path>& folders)
{
    if (mFile.empty())
        return false;
    std::error_code error;
    // The damaged file has to be out of the way before the new one is written, or its content
    // would be lost. When the move fails, the flag stays set and nothing is written, so the next
    // save tries again. A damaged file that has since disappeared needs no move.
    if (mDamaged && fs::exists(mFile, error) && !MoveAsideAsCorrupt(mFile)) {
        LOG_ERROR("gui", "Could not keep the unreadable user folder list ", mFile.string(),
                  " aside; not saving");
        return false;
    }
    mDamaged = false;
    fs::create_directories(mFile.parent_path(), error);
    if (WriteFileAtomicallyClearingStale(mFile, ListDocument(folders)))
        return true;
    LOG_ERROR("gui", "Could not open user folder list JSON file ", mFile.string(), " for saving");
    return false;
}

void UserFolders::Load()
{
    mFolders = mFile.Read();
}

// fs::canonical resolves links and dot segments and fails for a path that does not exist, so two
// spellings of one folder compare equal and a missing one is refused before the list is touched.
UserFolderChange UserFolders::Add(const std::string& folder, const std::string& owner)
{
    std::error_code error;
    const fs::path canonical = fs::canonical(fs::absolute(folder, error), error);
    if (error || !fs::is_directory(canonical, error)) {
        LOG_ERROR("filesystem", "Tried to add unsupported user path to ", owner, ". Error path is : ", folder,
                  error ? " (" + error.message() + ")" : std::string(" (not a folder)"));
        return UserFolderChange::Refused;
    }
    Load();  // the file may hold folders no build has read yet
    if (Lists(canonical))
        return UserFolderChange::AlreadyListed;
    mFolders.push_back(canonical);
    mFile.Write(mFolders);
    return UserFolderChange::Added;
}

void UserFolders::Remove(const std::string& folder)
{
    Load();
    // Add's strict canonical form would fail here for a folder that is gone, and its entry could
    // not be taken off.
    const fs::path listed = UserFolderListFile::ListedForm(folder);
    if (const auto found = std::find(mFolders.begin(), mFolders.end(), listed); found != mFolders.end())
        mFolders.erase(found);
    mFile.Write(mFolders);
}

// Compares whole paths as they stand, against the list as last loaded. A caller has to pass the
// canonical form: a folder inside a listed one, or another spelling of it, does not match.
bool UserFolders::Lists(const fs::path& folder) const
{
    return std::find(mFolders.begin(), mFolders.end(), folder) != mFolders.end();
}

// A new file name in the settings replaces the whole object, so neither the folders nor the damage
// flag of the previous file carry over.
UserFolders& FileBrowserDataInterface::UserFolderList()
{
    if (mUserFolders.File() != mSettings.userFoldersFile)
        mUserFolders = UserFolders(mSettings.userFoldersFile);
    return mUserFolders;
}

// The tree is rebuilt only for a folder that is new to the list, which invalidates node pointers
// held from before. A folder already listed still returns true.
bool FileBrowserDataInterface::AddUserFolder(const std::string& folder)
{
    const UserFolderChange change = UserFolderList().Add(folder);
    if (change == UserFolderChange::Added)
        Reload();
    return change != UserFolderChange::Refused;
}

void FileBrowserDataInterface::RemoveUserFolder(const std::string& folder)
{
    UserFolderList().Remove(folder);
}

bool FileBrowserDataInterface::DeleteNode(BrowserNode& node)
{
    auto* file = dynamic_cast<FileBrowserNode*>(&node);
    if (file == nullptr)
        return false;
    // This test must stay ahead of the deletion below. A listed user folder is only taken off the
    // list and its files stay on disk; without the early return, a deletable one would go on to
    // remove_all.
    if (mUserFolders.Lists(file->path)) {
        RemoveUserFolder(file->path.string());
        return true;
    }
    if (!file->isDeletable)
        return false;
    std::error_code error;
    // Both conditions are needed. On failure remove_all returns the largest unsigned value, which
    // is above zero, and for a path that does not exist it returns zero without an error.
    if (fs::remove_all(file->path, error) > 0 && !error)
        return true;
    LOG_ERROR("MCBFileBrowser", "Failed to remove file\"", file->path.string(),
              "\"Error code:", error.message());
    return false;
}

// The slots capture this model, so they must not be called once it is destroyed. Their signature
// returns nothing, so the result of AddUserFolder ends here.
bool FileBrowserDataInterface::RegisterSlotOnDemand(DeclarativeUI::Slots& slots, const std::string& name)
{
    if (name == "AddUserFolder")
        slots.RegisterSlot<void(const std::string&)>(
            name, [this](const std::string& folder) { AddUserFolder(folder); });
    else if (name == "RemoveUserFolder")
        slots.RegisterSlot<void(const std::string&)>(
            name, [this](const std::string& folder) { RemoveUserFolder(folder); });
    else
        return false;
    return true;
}

bool FileBrowserDataInterface::RegisterSignalOnDemand(DeclarativeUI::Signals& signals,
                                                      const std::string& name)
{
    if (name != "SaveFile")
        return false;
    signals.RegisterSignal(name, &mSaveFile);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
