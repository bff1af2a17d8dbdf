#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The file multi-column browser's tree: folders on disk listed into MCBFileBrowserTreeNodes, which
// entries it shows, how it sorts them, which are factory content and which the user may remove.
namespace Velmara::JuceVelmaraLib {

class MCBTreeNode;
class MCBFileBrowserTreeNode;

// What the browser lists.
struct MCBFileListing {
    std::filesystem::path rootFolder{};         // the resources folder or the samples folder
    std::vector<std::string> rootSubFolders{};  // below rootFolder; their content is the first column
    std::vector<std::string> extensions{};      // with their "." (".wav"), any case; empty: every entry
    std::vector<std::string> ignoredFolders{};  // folder names not listed as folders
    bool ignoreAllSubFolders = false;           // below the first column, folders only by extension
    bool removeOrderPrefix = false;             // "01 - Drums" shows as "Drums", sorted by the whole name
};

// "<root-folder>/Factory" then "<root-folder>/User", or "Factory/<root-folder>" and
// "User/<root-folder>" over the samples folder; without the factory and user paths the root
// folder alone. A "\" in the attribute is "/".
std::vector<std::string> MCBRootSubFolders(const std::string& rootFolder, bool usesFactoryUserPath,
                                           bool usesSampleFolder);
// The ";"-separated pieces of "extensions", else the legacy "wildcards" ("*.wav;*.aif" gives
// ".wav", ".aif"; pieces without a leading "*" are skipped).
std::vector<std::string> MCBExtensions(const std::string& extensions, const std::string& wildcards);
// The ";"-separated "ignore-folder" list into the listing; a first entry "all" ignores every
// folder below the first column.
void SetIgnoredFolders(MCBFileListing& listing, const std::string& ignoreFolder);

// The root (named and pathed with the root folder, depth -1, absolute) over the root sub-folders'
// entries and the user folders (flagged isUserFolder, absolute), breadth first. A missing root
// folder without user folders logs its "Root folder ... not found on disk" error on "filesystem"
// and leaves the root empty; a missing sub-folder or user folder is logged and left out.
std::unique_ptr<MCBFileBrowserTreeNode> BuildMCBFileTree(
    const MCBFileListing& listing, const std::vector<std::filesystem::path>& userFolders);
// Whether a folder of the path, other than its last element, is named "Factory".
bool IsFactoryPath(const std::filesystem::path& path);

// "Factory" first, "User" last, then folders before files, then the names' natural order (digit
// runs by value, case ignored), names equal in it by their bytes.
bool ComesBeforeInMCBFileTree(const MCBTreeNode& a, const MCBTreeNode& b);
// Sorts every level below the node (stably), renumbers the children and, when asked, cuts their
// order prefixes after sorting by them.
void SortMCBFileTree(MCBTreeNode& node, bool removeOrderPrefix);

// Where the browser's selection comes from: its bound "selected-item" (a path) and
// "selected-item-name" (a file name without extension), its "default-item" (relative to the root
// folder) and whether it has a dummy item.
struct MCBSelectionSource {
    std::filesystem::path rootFolder{};
    bool pathBound = false;
    std::string path{};
    bool nameBound = false;
    std::string name{};
    std::string defaultItem{};
    bool hasDummyItem = false;
};
struct MCBNodeToSelect {
    MCBTreeNode* node = nullptr;
    bool fromDefault = false;  // nothing named a node: the first leaf stands in
};
// The bound path's node (compared element-wise; an empty path: the dummy item, else the default
// item); else the leaf of the bound name; else, or when nothing matches, the first leaf.
MCBNodeToSelect FindMCBFileToSelect(MCBTreeNode* root, const MCBSelectionSource& source);

// Whether the user may remove the node shown in that column: a user folder itself in the first
// column; outside user folders, anything that is not factory content, factory content too in
// sound-design mode. Entries the browser made (the dummy item, merge groups) never.
bool IsRemovableMCBItem(const MCBTreeNode& node, int column, bool soundDesignMode);

}  // namespace Velmara::JuceVelmaraLib
