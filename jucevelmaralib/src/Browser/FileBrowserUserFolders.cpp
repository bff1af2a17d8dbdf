// The user's own folders of a file model: the list file, the two slots and deletion.

#include "jucevelmaralib/src/Browser/FileBrowserDataInterface.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"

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
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The path as it is listed; a folder that no longer exists still gives its listed form.
fs::path ListedForm(const std::string& folder)
{
    std::error_code error;
    const fs::path listed = fs::weakly_canonical(fs::absolute(folder, error), error);
    return error ? fs::path(folder) : listed;
}

}  // namespace FileBrowserUserFolderList

using namespace FileBrowserUserFolderList;

void FileBrowserDataInterface::LoadUserFolders()
{
    mUserFolders.clear();
    std::error_code error;
    if (mSettings.userFoldersFile.empty() || !fs::exists(mSettings.userFoldersFile, error))
        return;
    const nlohmann::json document =
        nlohmann::json::parse(ReadWholeFile(mSettings.userFoldersFile), nullptr, false);
    if (!document.is_object() || !document.contains("user-folders") || !document["user-folders"].is_array())
        return;
    for (const nlohmann::json& element : document["user-folders"])
        if (element.is_string())
            mUserFolders.emplace_back(element.get<std::string>());
}

void FileBrowserDataInterface::SaveUserFolders() const
{
    if (mSettings.userFoldersFile.empty())
        return;
    nlohmann::json folders = nlohmann::json::array();
    for (const fs::path& folder : mUserFolders)
        folders.push_back(folder.string());
    std::error_code error;
    fs::create_directories(mSettings.userFoldersFile.parent_path(), error);
    const nlohmann::json document = {{"user-folders", folders}};
    if (!WriteFileAtomically(mSettings.userFoldersFile,
                             document.dump(4, ' ', false, nlohmann::json::error_handler_t::replace)))
        LOG_ERROR("gui", "Could not open user folder list JSON file ", mSettings.userFoldersFile.string(),
                  " for saving");
}

bool FileBrowserDataInterface::AddUserFolder(const std::string& folder)
{
    fs::path canonical;
    try {
        canonical = fs::canonical(folder);
    } catch (const fs::filesystem_error& error) {
        LOG_ERROR("filesystem", "Tried to add unsupported user path to the browser. Error path is : ", folder,
                  " (", error.code().message(), ")");
        return false;
    }
    LoadUserFolders();  // the file may hold folders no build has read yet
    if (std::find(mUserFolders.begin(), mUserFolders.end(), canonical) != mUserFolders.end())
        return true;
    mUserFolders.push_back(canonical);
    SaveUserFolders();
    Reload();
    return true;
}

void FileBrowserDataInterface::RemoveUserFolder(const std::string& folder)
{
    LoadUserFolders();
    const fs::path listed = ListedForm(folder);
    if (const auto found = std::find(mUserFolders.begin(), mUserFolders.end(), listed);
        found != mUserFolders.end())
        mUserFolders.erase(found);
    SaveUserFolders();
}

bool FileBrowserDataInterface::DeleteNode(BrowserNode& node)
{
    auto* file = dynamic_cast<FileBrowserNode*>(&node);
    if (file == nullptr)
        return false;
    if (std::find(mUserFolders.begin(), mUserFolders.end(), file->path) != mUserFolders.end()) {
        RemoveUserFolder(file->path.string());
        return true;
    }
    if (!file->isDeletable)
        return false;
    std::error_code error;
    if (fs::remove_all(file->path, error) > 0 && !error)
        return true;
    LOG_ERROR("MCBFileBrowser", "Failed to remove file\"", file->path.string(),
              "\"Error code:", error.message());
    return false;
}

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
