#pragma once

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"

#include "jucevelmaralib/src/Browser/MCBFileBrowserTree.h"
#include "jucevelmaralib/src/Browser/UserFolderListFile.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IMessagePopup;
class TextInputPopup;

namespace DeclarativeUI {
struct ComponentCreation;
}

// The multi-column browser over folders on disk (element "MCBFileBrowser"): the first column
// merges the content of "root-folder" below the resources folder (below the samples folder with
// "uses-sample-folder"; with the base's "uses-factory-user-path" its "Factory" and "User"
// sub-folders) with the user's own folders ("user-folders-file", kept in the user configuration
// folder). Files show when their extension is listed ("extensions", ";"-separated with their dot;
// the legacy "wildcards" "*.wav" only without it); "ignore-folder" names folders not shown ("all"
// first: none below the first column); "remove-order-prefix" shows "01 - Drums" as "Drums";
// "create-user-directory" makes the folder Save As writes into. The selection follows
// "selected-item" (a path) or "selected-item-name". Slots "SaveAs", "Save", "DeletePreSelected",
// "AddUserFolder" and "RemoveUserFolder" (a folder path); the signal "SaveFile" carries the path to
// write: the browser never writes a file, it rebuilds its tree from disk afterwards. Needs the
// shared "TextInputPopup" and "MessagePopup". GUI thread only.
class MCBFileBrowser : public IMCBBrowser {
public:
    MCBFileBrowser(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   std::vector<int> paramIds);
    ~MCBFileBrowser() override;

    // Attribute faults ("root-folder" missing, both "wildcards" and "extensions") throw CException.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Removable: a user folder in the first column; outside user folders what is not factory
    // content, factory content too in sound-design mode (read on every call).
    ItemInfo GetItemInfo(int columnIndex, int row) override;
    // A user folder of the first column asks to leave the list (nothing is deleted on disk);
    // other entries in user folders are kept; the rest asks as the base does.
    void RequestRemoveItem(MCBTreeNode* node) override;
    // Saves the current node's file in place.
    void SaveCurrent() override;
    void SortTree() override;
    // A node chosen for real ends the stand-in for the default item.
    void SelectNode(MCBTreeNode* node, bool preSelectOnly, int extra) override;

    // Asks for a name (at most 32 characters) in the text input popup; without a user directory
    // nothing opens.
    void OpenSaveAs();
    // The answer to a name typed in Save As: false refuses it (the popup stays). An existing file
    // is replaced only after the message popup's "Ok".
    bool AcceptSaveAsName(const std::string& name);
    // Emits "SaveFile" with the path, rebuilds the tree, writes the path (or its name) into the
    // bound parameter and selects the file.
    void SaveImpl(const std::string& path);
    // A folder that exists joins the user folders (tree rebuilt); any other text shows the
    // "User Folder Error" popup and leaves the list as it was.
    void AddUserFolder(const std::string& folder);
    void RemoveUserFolder(const std::string& folder, bool refresh);

    const MCBFileListing& GetListing() const { return mListing; }
    const std::filesystem::path& GetUserDirectory() const { return mUserDirectory; }
    const UserFolders& GetUserFolders() const { return mUserFolders; }
    // Whether the current node stands in for a selection nothing named.
    bool IsShowingDefaultItem() const { return mShowsDefaultItem; }

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    // "selected-item" selects its file; "legacy-activated" rebuilds as the base does.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

protected:
    void CreateDataTree() override;
    MCBTreeNode* FindNodeToSelect() override;
    // A user folder of the first column leaves the list; anything else is removed from disk (a
    // file already gone counts as removed).
    bool RemoveItem(MCBTreeNode& node) override;

private:
    void ReadFileAttributes(const XmlNode& element, DeclarativeUI::SShared& shared);
    std::filesystem::path ReadRootFolder(bool usesSampleFolder) const;
    void CreateUserDirectory();
    // The controller of a bound parameter; null when unbound.
    IParameterController* Bound(MCBParam param);
    MCBSelectionSource SelectionSource();
    void WriteSavedPath(const std::string& path);
    // Whether "selected-item" holds the current file's path (a write of ours told back to us).
    bool NamesCurrentFile();
    void FollowSelectedItem();
    void EmitCurrentItemSignals(MCBTreeNode& current);
    // A user folder itself, in the first column and in the list.
    bool IsListedUserFolder(const MCBTreeNode& node) const;
    void AskToRemoveUserFolder(const std::string& path);
    void RemoveUserFolderNode(const std::string& path);
    void ShowUserFolderError();

    MCBFileListing mListing;
    std::filesystem::path mUserDirectory;
    UserFolders mUserFolders;
    TextInputPopup* mTextInput = nullptr;
    std::unique_ptr<boost::signals2::signal<void(const std::string&)>> mSaveFile;
    bool mShowsDefaultItem = false;
};

}  // namespace Velmara::JuceVelmaraLib
