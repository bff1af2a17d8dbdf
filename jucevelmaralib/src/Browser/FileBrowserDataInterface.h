#pragma once

#include "jucevelmaralib/src/Browser/IBrowserDataInterface.h"
#include "jucevelmaralib/src/Browser/UserFolderListFile.h"

#include <boost/signals2/signal.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Where a file model reads from and what it keeps.
struct FileBrowserSettings {
    std::filesystem::path baseFolder{};         // the resources folder, or the user's samples folder
    std::vector<std::string> rootFolders{};     // relative to the base folder, scanned into the first column
    std::vector<std::string> extensions{};      // lower case with their "."; empty: every entry
    std::vector<std::string> ignoredFolders{};  // names never entered; first entry "all": see IgnoresAll
    bool removeOrderPrefix = false;             // "01 - Bass" shows as "Bass"
    std::filesystem::path userFoldersFile{};    // the user-folder list (JSON); empty: none kept

    // Below the first column only files are listed.
    bool IgnoresAll() const { return !ignoredFolders.empty() && ignoredFolders.front() == "all"; }
};

// The model of the element "filebrowser": the folders below the base folder and the user's own
// folders as a tree of FileBrowserNode, reshaped by the content files, sorted (folders first, then
// by name), without empty folders. Attributes: "root-folder" (required), "uses-factory-user-path"
// (default 1: "<root-folder>/Factory" and "<root-folder>/User", the other way round over the samples
// folder), "uses-sample-folder", "extensions" and "ignored-folders" (";"-separated),
// "remove-order-prefix", "user-folders-file" (in the user configuration folder). Slots
// "AddUserFolder" and "RemoveUserFolder" (a folder path), signal "SaveFile". Every build reads the
// disk; failures are logged on "filesystem" and leave what was read.
class FileBrowserDataInterface : public IBrowserDataInterface {
public:
    FileBrowserDataInterface() = default;
    explicit FileBrowserDataInterface(FileBrowserSettings settings) : mSettings(std::move(settings)) {}

    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared) override;
    bool RegisterSlotOnDemand(DeclarativeUI::Slots& slots, const std::string& name) override;
    bool RegisterSignalOnDemand(DeclarativeUI::Signals& signals, const std::string& name) override;
    void CreateModel() override;
    // A user folder leaves the list (nothing on disk); another deletable node's file or folder is
    // removed from disk. False when nothing was removed (logged).
    bool DeleteNode(BrowserNode& node) override;
    std::size_t AddRootChild(const std::string& name) override;
    // Nothing names a folder to save into: logs "User folder is none. Can't save file." and fails.
    bool SaveAs(TextInputPopup* input, IMessagePopup* message, const NameSender& sendItemName) override;
    void Save() override {}
    // The stem of the path.
    std::string GetNameFromPath(const std::string& path) const override;
    void AfterCreate() override;
    BrowserNode& GetOrCreateChild(BrowserNode& parent, const std::string& name) override;

    // The folder, made canonical, joins the list (saved, tree rebuilt) unless listed. A text that
    // names no existing folder is logged and refused: false.
    bool AddUserFolder(const std::string& folder);
    // The folder leaves the list when listed; the list is saved in any case, the tree kept.
    void RemoveUserFolder(const std::string& folder);

    const FileBrowserSettings& GetSettings() const { return mSettings; }
    const std::vector<std::filesystem::path>& GetUserFolders() const { return mUserFolders.Folders(); }

private:
    UserFolders& UserFolderList();
    void BuildTree();
    // The entries of the folder accepted under node; the folders among them, for the next level.
    std::vector<BrowserNode*> ScanFolder(BrowserNode& node, const std::filesystem::path& folder);
    bool PassesFolderRules(const BrowserNode& node, const std::string& name) const;
    bool HasAcceptedExtension(const std::filesystem::path& path) const;

    FileBrowserSettings mSettings;
    UserFolders mUserFolders;
    boost::signals2::signal<void(const std::string&)> mSaveFile;
};

// Sorts every level below the node: folders before leaves, then by name bytes (as signed values),
// a prefix first; stable.
void SortBrowserTree(BrowserNode& node);
// "01 - Bass" gives "Bass": one or more digits directly followed by " - " are cut; other names stay.
std::string WithoutOrderPrefix(const std::string& name);
// The path between double quotes, "&" written before every double quote or "&" inside, as the
// browsers' disk errors show it.
std::string QuotedPath(const std::filesystem::path& path);

}  // namespace Velmara::JuceVelmaraLib
