/*
 * Shows files from a root folder and from user folders as a browser tree, keeps the selection in
 * step with the bound parameters and handles saving and removing. ReadFileAttributes fills
 * mListing and mUserFolders once, and CreateDataTree and SortTree turn them into mRoot. A changed
 * path parameter comes in through UpdateViewFromModel and is matched to a node by
 * FindNodeToSelect; a save goes out through the "SaveFile" signal and then takes the same search.
 * mShowsDefaultItem links these paths: it tells whether the selected node only stands in for the
 * item the parameter names.
 */
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBFileBrowser.h"

#include "jucevelmaralib/src/Browser/BrowserContentFiles.h"
#include "jucevelmaralib/src/Browser/FileBrowserDataInterface.h"
#include "jucevelmaralib/src/Browser/MCBFileActions.h"
#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"

#include <system_error>
#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace MCBFileBrowserParts {

namespace fs = std::filesystem;

// Only text for the log lines of SaveImpl; it has to be changed by hand when that method is
// renamed.
constexpr const char* kSaveImpl = "Velmara::JuceVelmaraLib::MCBFileBrowser::SaveImpl";
// InitAfterAllGUILoaded finds the popup by this name, so the GUI description must use the same
// one.
constexpr const char* kTextInputPopupName = "TextInputPopup";

// The node filter: a leaf stays, a folder stays only while it has children, so empty folders are
// not shown.
bool KeepsNode(MCBTreeNode* node)
{
    return node->IsLeaf() || !node->children.empty();
}

std::string FileStem(const std::string& path)
{
    // Slashes are unified first because fs::path takes a backslash as a separator on Windows only.
    // Just the last extension goes: "Drums/Kick.v2.wav" gives "Kick.v2".
    return fs::path(BrowserContentFiles::WithForwardSlashes(path)).stem().string();
}

}  // namespace MCBFileBrowserParts

using namespace MCBFileBrowserParts;

MCBFileBrowser::MCBFileBrowser(const std::string& name,
                               DeclarativeUI::IParameterControllerGenerator* generator,
                               std::vector<int> paramIds)
    : IMCBBrowser(name, generator, std::move(paramIds))
{
    SetNodeFilter(KeepsNode);
}

MCBFileBrowser::~MCBFileBrowser() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> MCBFileBrowser::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto browser =
        std::make_unique<MCBFileBrowser>(creation.title, attributes.builder, BoundParameterIds(attributes));
    browser->ReadBrowserAttributes(creation.node, creation.shared);
    browser->ReadFileAttributes(creation.node, creation.shared);
    return browser;
}

void MCBFileBrowser::ReadFileAttributes(const XmlNode& element, DeclarativeUI::SShared& shared)
{
    // The style node supplies values the element does not set itself. A flag missing in both is
    // false and a text missing in both is empty.
    const XmlNode* style = shared.GetPredefinedStyleNode(&element);
    const auto flag = [&](const char* name) {
        return GetStyledBoolAttribute(&element, style, name, false, shared.numericConstants);
    };
    const auto text = [&](const char* name) {
        return XMLUtils::GetAttributeString(shared, name, &element, style, "");
    };
    const bool usesSampleFolder = flag("uses-sample-folder");
    mUserFolders = UserFolders(UserFolderListFile::InUserConfiguration(text("user-folders-file")));
    mListing.rootFolder = ReadRootFolder(usesSampleFolder);
    mListing.rootSubFolders = MCBRootSubFolders(
        XMLUtils::GetRequiredStringAttribute(shared, "root-folder", &element, style, GetName()),
        UsesFactoryUserPath(), usesSampleFolder);
    if (text("extensions").empty())
        LOG_WARNING(
            "gui", GetName(),
            " MCBFileBrowser uses legacy attribute \"wildcards\", should be ported to \"extensions\" and "
            "format should be adapted.");
    mListing.extensions = MCBExtensions(text("extensions"), text("wildcards"));
    // This looks at the attributes of the element itself, not at those of its style, and the
    // exception ends Create, so no browser is made.
    if (Attribute(element, "wildcards") != nullptr && Attribute(element, "extensions") != nullptr)
        VELMARA_THROW("[MCBFileBrowser] cannot use both attributes 'wildcards' and 'extensions' together, "
                      "prefer using attribute extensions");
    SetIgnoredFolders(mListing, text("ignore-folder"));
    mListing.removeOrderPrefix = flag("remove-order-prefix");
    // The directory is built from rootFolder and rootSubFolders, so both must be set by now.
    // Without this call mUserDirectory stays empty, and that is the path the save-as methods hand
    // to CanSaveAs.
    if (flag("create-user-directory") && UsesFactoryUserPath())
        CreateUserDirectory();
}

std::filesystem::path MCBFileBrowser::ReadRootFolder(bool usesSampleFolder) const
{
    const fs::path resources(Resources::GetInstance()->GetResourcesFolder());
    if (!usesSampleFolder)
        return resources;
    // A missing samples folder is logged and replaced by the resources folder, so the browser is
    // still built.
    try {
        return ISamplesManager::GetSamplesFolder("");
    } catch (const std::exception& error) {
        LOG_ERROR("gui", "MCBFileBrowser '", GetName(),
                  "': 'uses-sample-folder' attribute is set but there is no samples folder (", error.what(),
                  "). Root folder will default to resources folder.");
        return resources;
    }
}

void MCBFileBrowser::CreateUserDirectory()
{
    // The "User" group's folder holds a "User" folder of its own: the last entry of the first column.
    mUserDirectory = mListing.rootFolder / mListing.rootSubFolders.back() / "User";
    // With the error_code overload a folder that cannot be created raises no filesystem exception,
    // so loading the GUI goes on.
    std::error_code error;
    if (!fs::create_directories(mUserDirectory, error))
        LOG_DEBUG("init", "Could not create folder. Path is : ", QuotedPath(mUserDirectory));
}

void MCBFileBrowser::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    IMCBBrowser::InitAfterAllGUILoaded(shared);
    // The popup is a component of its own and may be built after this browser, so it can be looked
    // up only once the whole GUI is loaded.
    mTextInput = shared.GetRequiredComponentAs<TextInputPopup>(kTextInputPopupName, GetName());
}

void MCBFileBrowser::CreateDataTree()
{
    // The list is loaded again for each tree, so changes in its file are picked up. Assigning
    // mRoot replaces the old tree: node pointers taken before must not be used afterwards.
    mUserFolders.Load();
    mRoot = BuildMCBFileTree(mListing, mUserFolders.Folders());
}

void MCBFileBrowser::SortTree()
{
    if (mRoot != nullptr)
        SortMCBFileTree(*mRoot, mListing.removeOrderPrefix);
}

IParameterController* MCBFileBrowser::Bound(MCBParam param)
{
    return FindBoundController(ParamId(param));
}

MCBSelectionSource MCBFileBrowser::SelectionSource()
{
    // pathBound and nameBound are kept apart from the texts, so that a bound parameter with an
    // empty text differs from no parameter at all.
    MCBSelectionSource source;
    source.rootFolder = mListing.rootFolder;
    if (IParameterController* path = Bound(MCBParam::SelectedItem)) {
        source.pathBound = true;
        source.path = path->GetValueAsString();
    }
    if (IParameterController* name = Bound(MCBParam::SelectedItemName)) {
        source.nameBound = true;
        source.name = name->GetValueAsString();
    }
    source.defaultItem = GetDefaultItem();
    source.hasDummyItem = !GetContentFiles().dummyItem.empty();
    return source;
}

MCBTreeNode* MCBFileBrowser::FindNodeToSelect()
{
    // The search also updates mShowsDefaultItem, so each call has to be followed by using its
    // result as the selection; otherwise the flag would describe another node than the one shown.
    const MCBNodeToSelect found = FindMCBFileToSelect(mRoot.get(), SelectionSource());
    mShowsDefaultItem = found.fromDefault;
    return found.node;
}

void MCBFileBrowser::UpdateViewFromModel(std::uint32_t paramId)
{
    // Other parameters go to the base class, and so does the path parameter while there is no tree
    // to search.
    const int pathId = ParamId(MCBParam::SelectedItem);
    if (pathId < 0 || static_cast<int>(paramId) != pathId || mRoot == nullptr)
        return IMCBBrowser::UpdateViewFromModel(paramId);
    try {
        FollowSelectedItem();
    } catch (const std::exception& error) {
        // A column the browser cannot make (no list template): the selection stops there.
        LOG_ERROR("gui", GetName(), " : ", error.what());
    }
}

bool MCBFileBrowser::NamesCurrentFile()
{
    // When the user chooses a file, its path is written to the parameter and the change comes back
    // here with text equal to the current node's path, so FollowSelectedItem stops. While a
    // default item is shown the answer is always false, because the parameter then names something
    // else.
    const MCBTreeNode* current = GetSelection().GetCurrentNode();
    IParameterController* path = Bound(MCBParam::SelectedItem);
    return current != nullptr && !mShowsDefaultItem && path != nullptr &&
           path->GetValueAsString() == current->GetPath(false);
}

void MCBFileBrowser::FollowSelectedItem()
{
    // The parameter tells its views of our own writes too: what it names is shown and told already.
    if (NamesCurrentFile())
        return;
    MCBSelection& selection = GetSelection();
    MCBTreeNode* node = FindNodeToSelect();
    // Null clears the selection. Otherwise the index path holds one row for each column: {2, 0}
    // selects row 2 in column 0 and row 0 in column 1. A node without parent emits nothing, since
    // EmitCurrentItemSignals reads the parent's name.
    selection.ResetSelection(node);
    if (node != nullptr) {
        selection.SetCurrentColumn(node->depth);
        const std::vector<std::int32_t> path = node->GetIndexPath();
        for (std::size_t level = 0; level < path.size(); ++level)
            GetOrCreateColumn(level).SetSelectedRow(path[level], true);
        if (node->parent != nullptr)
            EmitCurrentItemSignals(*node);
    }
    RefreshColumns();
}

void MCBFileBrowser::EmitCurrentItemSignals(MCBTreeNode& current)
{
    // All four signals go out each time, so that listeners do not keep texts of the previous item.
    // For a default item three texts are empty and the name comes from the parameter: "Pads/Lead
    // 3.wav" gives "Lead 3", unless IsLegacyActivated holds. The code below fills the texts by
    // position, so the order of this array matters.
    std::pair<const char*, std::string> signals[] = {{"ItemPathChanged", ""},
                                                     {"ItemNameChanged", ""},
                                                     {"ParentItemNameChanged", ""},
                                                     {"FirstColumnItemNameChanged", ""}};
    if (mShowsDefaultItem) {
        IParameterController* path = Bound(MCBParam::SelectedItem);
        if (path != nullptr && !IsLegacyActivated())
            signals[1].second = FileStem(path->GetValueAsString());
    } else {
        signals[0].second = current.GetPath(false);
        signals[1].second = current.GetDisplayName();
        signals[2].second = current.parent->GetDisplayName();
        signals[3].second = current.GetFirstColumnAncestor()->GetDisplayName();
    }
    for (const auto& [name, text] : signals)
        EmitNamedSignal(name, text);
}

void MCBFileBrowser::SelectNode(MCBTreeNode* node, bool preSelectOnly, int extra)
{
    // The flag is cleared before the base class selects: if that writes the path parameter, the
    // change comes back to NamesCurrentFile, which would not recognise the node with the flag
    // still set. A preselection leaves the shown item as it is.
    if (node != nullptr && !preSelectOnly)
        mShowsDefaultItem = false;
    IMCBBrowser::SelectNode(node, preSelectOnly, extra);
}

IMCBBrowser::ItemInfo MCBFileBrowser::GetItemInfo(int columnIndex, int row)
{
    ItemInfo info = IMCBBrowser::GetItemInfo(columnIndex, row);
    // The file rules can only take the right to remove away: an item the base class calls not
    // removable stays so, and the developer mode is then not read.
    if (const MCBTreeNode* node = FindNode(columnIndex, row))
        info.isRemovable = info.isRemovable &&
                           IsRemovableMCBItem(*node, columnIndex, ReadDeveloperModeFiles().soundDesignMode);
    return info;
}

bool MCBFileBrowser::IsListedUserFolder(const MCBTreeNode& node) const
{
    // Only a first-column folder that mUserFolders itself lists counts; the cast leaves out
    // entries that stand for no file.
    const auto* file = dynamic_cast<const MCBFileBrowserTreeNode*>(&node);
    return file != nullptr && file->isUserFolder && !file->IsLeaf() && file->depth == 0 &&
           mUserFolders.Lists(file->GetPath(false));
}

void MCBFileBrowser::RequestRemoveItem(MCBTreeNode* node)
{
    const auto* file = dynamic_cast<const MCBFileBrowserTreeNode*>(node);
    if (file == nullptr || !file->isUserFolder)
        return IMCBBrowser::RequestRemoveItem(node);
    // A node marked as user folder but not listed gets no question and is not passed to the base
    // class either.
    if (IsListedUserFolder(*file))
        AskToRemoveUserFolder(file->GetPath(false));
}

void MCBFileBrowser::AskToRemoveUserFolder(const std::string& path)
{
    // The answer comes later: the folder is found again by its path, the browser may be gone.
    juce::Component::SafePointer<MCBFileBrowser> self(this);
    // path is captured by copy, because the reference given to this method may no longer be valid
    // when the user answers.
    AskToConfirm(IMessagePopup::Delete, "Remove Folder",
                 "Are you sure you want to remove this folder (it will not be deleted from the disk) ?",
                 [self, path] {
                     if (self != nullptr)
                         self->RemoveUserFolderNode(path);
                 });
}

void MCBFileBrowser::RemoveUserFolderNode(const std::string& path)
{
    MCBTreeNode* node =
        mRoot == nullptr ? nullptr : mRoot->FindFirstIf([this, &path](const MCBTreeNode& each) {
            return each.depth == 0 && IsListedUserFolder(each) && each.GetPath(false) == path;
        });
    // A folder gone from disk has no node any more; it still leaves the list.
    if (node == nullptr)
        return RemoveUserFolder(path, true);
    if (RemoveNode(node))
        RefreshData();
}

bool MCBFileBrowser::RemoveItem(MCBTreeNode& node)
{
    // Listed folders are handled first, so that their path never reaches RemoveMCBFile: they leave
    // the list and stay on disk. The refresh is left to the caller, since node is a reference into
    // the tree that a rebuild replaces.
    if (IsListedUserFolder(node)) {
        RemoveUserFolder(node.GetPath(false), false);
        return true;
    }
    // Entries the browser made itself (the dummy item, merge groups) stand for no file.
    if (dynamic_cast<const MCBFileBrowserTreeNode*>(&node) == nullptr)
        return false;
    return RemoveMCBFile(node.GetPath(false));
}

void MCBFileBrowser::AddUserFolder(const std::string& folder)
{
    // A refusal shows the error popup and an addition refreshes the tree; with any other result
    // the list needs no refresh.
    const UserFolderChange change = mUserFolders.Add(folder, "MCB : " + GetName());
    if (change == UserFolderChange::Refused)
        return ShowUserFolderError();
    if (change == UserFolderChange::Added)
        RefreshData();
}

void MCBFileBrowser::ShowUserFolderError()
{
    IMessagePopup* popup = GetMessagePopup();
    if (popup == nullptr)
        return;
    popup->SetPopupType(IMessagePopup::Save);
    popup->SetTitle("User Folder Error");
    popup->SetMessage(
        "Hard drives cannot be added as a user folder.\nOnly folders containing audio files can be added.");
    popup->SetButton(
        0, "Ok", [] { return true; }, true, true);
    popup->GetComponent()->Show();
}

void MCBFileBrowser::RemoveUserFolder(const std::string& folder, bool refresh)
{
    mUserFolders.Remove(folder);
    if (refresh)
        RefreshData();
}

void MCBFileBrowser::SaveCurrent()
{
    // Saving over the current file asks no question, unlike save-as; without a current node
    // nothing happens.
    if (MCBTreeNode* current = GetSelection().GetCurrentNode())
        SaveImpl(current->GetPath(false));
}

void MCBFileBrowser::OpenSaveAs()
{
    if (!CanSaveAs(mUserDirectory) || mTextInput == nullptr)
        return;
    const MCBTreeNode* current = GetSelection().GetCurrentNode();
    juce::Component::SafePointer<MCBFileBrowser> self(this);
    // The name arrives later, so the callback holds a SafePointer and answers false once the
    // browser is gone. AcceptSaveAsName tests CanSaveAs again for the same reason. The field
    // starts with the current item's name, or empty when there is none.
    mTextInput->Open(
        [self](const std::string& name) { return self != nullptr && self->AcceptSaveAsName(name); },
        static_cast<int>(kSaveAsNameMaxLength),
        current != nullptr ? std::string(current->GetDisplayName()) : std::string(), "Save As", "");
    mTextInput->Show();
}

bool MCBFileBrowser::AcceptSaveAsName(const std::string& name)
{
    if (!CanSaveAs(mUserDirectory))
        return false;
    const SaveAsDecision decision = DecideSaveAs(name, mUserDirectory, mListing.extensions);
    if (decision.action == SaveAsDecision::Action::Refuse)
        return false;
    const std::string target = decision.target.string();
    if (decision.action == SaveAsDecision::Action::AskToReplace && GetMessagePopup() != nullptr) {
        juce::Component::SafePointer<MCBFileBrowser> self(this);
        // The method returns true before the question is answered; the save happens only when the
        // user confirms. target is copied into the callback because decision is gone by then.
        AskToConfirm(IMessagePopup::Save, "", decision.question, [self, target] {
            if (self != nullptr)
                self->SaveImpl(target);
        });
        return true;
    }
    SaveImpl(target);
    EmitNamedSignal("ItemNameChanged", name);
    return true;
}

void MCBFileBrowser::SaveImpl(const std::string& path)
{
    // This class does not write the file itself: the slot connected to "SaveFile" does, and it
    // must finish before RefreshData so that the new file is found on disk. Exceptions from either
    // are logged and go no further.
    try {
        if (mSaveFile == nullptr)
            LOG_WARNING("init",
                        "\"SaveFile\" signal is not connected to any slot. The file will not be written "
                        "on the disk.");
        else
            (*mSaveFile)(path);
        RefreshData();
    } catch (const std::exception& error) {
        LOG_ERROR("filesystem", "Folder ", error.what(), kSaveImpl, __LINE__);
    } catch (...) {
        LOG_ERROR("filesystem", "Folder ", "Unknown exception", kSaveImpl, __LINE__);
    }
    // The path is written before the search, because FindNodeToSelect reads it back from the
    // parameter through SelectionSource.
    WriteSavedPath(path);
    GetSelection().ResetSelection(FindNodeToSelect());
    RefreshColumns();
}

void MCBFileBrowser::WriteSavedPath(const std::string& path)
{
    // The path parameter takes precedence: when it is bound the name parameter is not touched,
    // even if the path is too long to be stored. With only the name bound, "User/Lead 3.wav" is
    // written as "Lead 3".
    if (IParameterController* pathParam = Bound(MCBParam::SelectedItem)) {
        if (PathFitsParameter(path, pathParam->GetMaxTextLength()))
            SetParamValueFromText(ParamId(MCBParam::SelectedItem), path, true);
        return;
    }
    if (Bound(MCBParam::SelectedItemName) != nullptr)
        SetParamValueFromText(ParamId(MCBParam::SelectedItemName), FileStem(path), true);
}

bool MCBFileBrowser::RegisterSignalOnDemand(const std::string& name)
{
    if (name != "SaveFile")
        return IMCBBrowser::RegisterSignalOnDemand(name);
    // The signal is made once, so a later request for the same name registers the same object and
    // earlier connections remain.
    if (mSaveFile == nullptr)
        mSaveFile = std::make_unique<boost::signals2::signal<void(const std::string&)>>();
    RegisterSignal(name, mSaveFile.get());
    return true;
}

bool MCBFileBrowser::RegisterSlotOnDemand(const std::string& name)
{
    // Slots are grouped by signature, as RegisterSlot needs the exact type: these take nothing,
    // those in withFolder take a folder. "DeletePreSelected" is answered here with an empty action
    // and so does not reach the base class.
    const std::pair<const char*, std::function<void()>> plain[] = {{"SaveAs", [this] { OpenSaveAs(); }},
                                                                   {"Save", [this] { SaveCurrent(); }},
                                                                   {"DeletePreSelected", [] {}}};
    for (const auto& [slotName, slot] : plain)
        if (name == slotName) {
            RegisterSlot<void()>(name, slot);
            return true;
        }
    const std::pair<const char*, std::function<void(const std::string&)>> withFolder[] = {
        {"AddUserFolder", [this](const std::string& folder) { AddUserFolder(folder); }},
        {"RemoveUserFolder", [this](const std::string& folder) { RemoveUserFolder(folder, true); }}};
    for (const auto& [slotName, slot] : withFolder)
        if (name == slotName) {
            RegisterSlot<void(const std::string&)>(name, slot);
            return true;
        }
    return IMCBBrowser::RegisterSlotOnDemand(name);
}

}  // namespace Velmara::JuceVelmaraLib
