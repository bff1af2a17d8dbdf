/*
 * Builds the file browser's tree from folders on disk, orders it, and picks the node to select in
 * it. BuildMCBFileTree fills the first level from the listing's root subfolders and the user
 * folders, marks the factory folders there, then scans downwards one level at a time. First-level
 * nodes hold absolute paths and deeper ones just their names, so the scan asks GetPath where to
 * read next. Flags are handed from parent to child as nodes are added, which makes the order of
 * these steps matter. Sorting and selecting work on a tree that is already built.
 */
#include "jucevelmaralib/src/Browser/MCBFileBrowserTree.h"

#include "jucevelmaralib/src/Browser/BrowserContentFiles.h"
#include "jucevelmaralib/src/Browser/FileBrowserDataInterface.h"
#include "jucevelmaralib/src/Browser/MCBTreeNode.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace MCBFileTreeParts {

namespace fs = std::filesystem;

// Logged with __LINE__ as the place a message comes from. It is fixed text and does not follow a
// renaming of the functions that log it.
constexpr const char* kMCBCreateDataTree = "Velmara::JuceVelmaraLib::MCBFileBrowser::CreateDataTree";
constexpr const char* kMCBScanFolder = "Velmara::JuceVelmaraLib::MCBFileBrowser::ScanFolder";

using BrowserContentFiles::LowerCase;
using BrowserContentFiles::SplitList;

// From the name's last ".", dot included: ".svn" is an extension too.
std::string ExtensionOf(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    // Lower case here and in FolderScan's list makes the match ignore case: "Loop.WAV" gives
    // ".wav" and matches a listed ".Wav".
    return dot == std::string::npos ? std::string() : LowerCase(name.substr(dot));
}

// Reads one folder per Scan call and hands back the folders it added, leaving it to the caller to
// go deeper. It keeps a reference to the listing, which must outlive it, and its own lower-case
// copy of the extensions.
class FolderScan {
public:
    explicit FolderScan(const MCBFileListing& listing) : mListing(listing)
    {
        for (const std::string& extension : listing.extensions)
            mExtensions.push_back(LowerCase(extension));
    }

    // The entries of the folder taken below parent; the folders among them.
    std::vector<MCBFileBrowserTreeNode*> Scan(MCBFileBrowserTreeNode& parent, const fs::path& folder,
                                              bool topLevel) const
    {
        std::vector<MCBFileBrowserTreeNode*> folders;
        std::error_code error;
        // Both opening and stepping report through error, so an unreadable folder does not throw.
        // A failure partway ends the loop, and the entries added until then stay in the tree.
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            if (MCBFileBrowserTreeNode* added = Take(parent, *it, topLevel); added && !added->IsLeaf())
                folders.push_back(added);
        if (error)
            LOG_ERROR("filesystem", "Folder ", QuotedPath(folder),
                      " couldn't be read from the disk. Cannot create data tree", kMCBScanFolder, __LINE__);
        return folders;
    }

private:
    MCBFileBrowserTreeNode* Take(MCBFileBrowserTreeNode& parent, const fs::directory_entry& entry,
                                 bool topLevel) const
    {
        std::error_code error;
        // Links are left out, so a link to a folder further up cannot send the scan round in
        // circles.
        if (entry.is_symlink(error))
            return nullptr;
        const std::string name = entry.path().filename().string();
        const bool isDirectory = entry.is_directory(error);
        if (!(isDirectory && IsListedFolder(parent, name)) && !HasListedExtension(name))
            return nullptr;
        // A first-level entry keeps its whole path because the subfolder it was found in has no
        // node of its own. With "Factory/Samples" and "User/Samples" both feeding the first
        // column, the name alone would not tell where it lies.
        auto node = std::make_unique<MCBFileBrowserTreeNode>(name, topLevel ? entry.path().string() : name,
                                                             !isDirectory);
        node->depth = parent.depth + 1;
        node->hasAbsolutePath = topLevel;
        // Copied when the node is made, so a parent's flags must be final before its folder is
        // scanned.
        node->isUserFolder = parent.isUserFolder;
        node->isFactory = parent.isFactory;
        return static_cast<MCBFileBrowserTreeNode*>(&parent.AddChild(std::move(node)));
    }

    bool IsListedFolder(const MCBTreeNode& parent, const std::string& name) const
    {
        const auto& ignored = mListing.ignoredFolders;
        if (name.starts_with(".") || std::find(ignored.begin(), ignored.end(), name) != ignored.end())
            return false;
        // The root is the node without a parent, so with ignoreAllSubFolders a folder passes this
        // test just in the first column. Names above are compared exactly, case included.
        return !(mListing.ignoreAllSubFolders && parent.parent != nullptr);
    }

    bool HasListedExtension(const std::string& name) const
    {
        // An empty list accepts any name.
        return mExtensions.empty() ||
               std::find(mExtensions.begin(), mExtensions.end(), ExtensionOf(name)) != mExtensions.end();
    }

    const MCBFileListing& mListing;
    std::vector<std::string> mExtensions;
};

std::unique_ptr<MCBFileBrowserTreeNode> MakeRoot(const fs::path& rootFolder)
{
    auto root = std::make_unique<MCBFileBrowserTreeNode>(rootFolder.string(), rootFolder.string(), false);
    // Children get their parent's depth plus one, so the first column found by the scan is at 0.
    root->depth = -1;
    root->hasAbsolutePath = true;
    return root;
}

std::vector<MCBFileBrowserTreeNode*> AddUserFolders(MCBFileBrowserTreeNode& root,
                                                    const std::vector<fs::path>& userFolders)
{
    std::vector<MCBFileBrowserTreeNode*> added;
    std::error_code error;
    for (const fs::path& folder : userFolders) {
        // A folder that is missing is skipped with a warning and the others are still added. The
        // error_code overload answers false on failure instead of throwing.
        if (!fs::is_directory(folder, error)) {
            LOG_WARNING("filesystem", "Folder ", QuotedPath(folder),
                        " not found on disk. Did not add it to the data-tree.", kMCBCreateDataTree, __LINE__);
            continue;
        }
        auto node = std::make_unique<MCBFileBrowserTreeNode>(folder.string(), folder.string(), false);
        node->hasAbsolutePath = true;
        node->isUserFolder = true;
        added.push_back(static_cast<MCBFileBrowserTreeNode*>(&root.AddChild(std::move(node))));
    }
    return added;
}

// Puts the content of each subfolder directly below the root, so several subfolders share the
// first column. One that is missing is logged and the rest are still read. The result holds
// folders only, for the scan of the next level.
std::vector<MCBFileBrowserTreeNode*> ScanRootSubFolders(const FolderScan& scan, MCBFileBrowserTreeNode& root,
                                                        const MCBFileListing& listing)
{
    std::vector<MCBFileBrowserTreeNode*> folders;
    std::error_code error;
    for (const std::string& subFolder : listing.rootSubFolders) {
        const fs::path folder = listing.rootFolder / subFolder;
        if (!fs::is_directory(folder, error)) {
            LOG_ERROR("filesystem", "Folder ", QuotedPath(folder),
                      " not found on disk. Cannot create data tree", kMCBCreateDataTree, __LINE__);
            continue;
        }
        for (MCBFileBrowserTreeNode* found : scan.Scan(root, folder, true))
            folders.push_back(found);
    }
    return folders;
}

// Each pass reads the folders of one level and collects those found inside them; the loop ends
// when a level yields none. The level is passed by value because it is replaced on each pass.
void ScanBreadthFirst(const FolderScan& scan, std::vector<MCBFileBrowserTreeNode*> level)
{
    while (!level.empty()) {
        std::vector<MCBFileBrowserTreeNode*> next;
        for (MCBFileBrowserTreeNode* node : level)
            for (MCBFileBrowserTreeNode* found : scan.Scan(*node, node->GetPath(false), false))
                next.push_back(found);
        level = std::move(next);
    }
}

// -1, 0 or 1 for the fixed places of "Factory" (first) and "User" (last).
int FixedPlace(std::string_view name)
{
    return name == "Factory" ? -1 : name == "User" ? 1 : 0;
}

bool NaturallyBefore(std::string_view a, std::string_view b)
{
    if (stlutils::natural_less(a, b))
        return true;
    // Names that natural order puts neither way round are compared as plain text, so two different
    // names still have a fixed order.
    return !stlutils::natural_less(b, a) && a < b;
}

MCBNodeToSelect FirstLeafStandingIn(MCBTreeNode& root)
{
    // The true marks a fallback; a node that was found by its path is returned with false.
    return {root.FirstLeaf(), true};
}

MCBNodeToSelect NodeAtPath(MCBTreeNode& root, const fs::path& path)
{
    // Compared as paths, element by element, so a doubled separator makes no difference. The test
    // does not ask for a leaf, so a folder can match too.
    MCBTreeNode* found =
        root.FindFirstIf([&path](const MCBTreeNode& node) { return fs::path(node.GetPath(false)) == path; });
    return found != nullptr ? MCBNodeToSelect{found, false} : FirstLeafStandingIn(root);
}

}  // namespace MCBFileTreeParts

using namespace MCBFileTreeParts;

// For "Samples" the result is "Samples" alone without the factory and user split,
// "Samples/Factory" and "Samples/User" with it, and "Factory/Samples" and "User/Samples" when the
// sample folder is used as well.
std::vector<std::string> MCBRootSubFolders(const std::string& rootFolder, bool usesFactoryUserPath,
                                           bool usesSampleFolder)
{
    const std::string folder = BrowserContentFiles::WithForwardSlashes(rootFolder);
    if (!usesFactoryUserPath)
        return {folder};
    std::vector<std::string> folders;
    for (const std::string group : {"Factory", "User"})
        folders.push_back(usesSampleFolder ? group + "/" + folder : folder + "/" + group);
    return folders;
}

std::vector<std::string> MCBExtensions(const std::string& extensions, const std::string& wildcards)
{
    // Extensions win and the wildcards are then not looked at. From the wildcards, "*.wav" gives
    // ".wav" and a piece that does not start with "*" is dropped. If nothing remains, the empty
    // list lets files of any extension in.
    if (!extensions.empty())
        return SplitList(extensions);
    std::vector<std::string> fromWildcards;
    for (const std::string& piece : SplitList(wildcards))
        if (piece.starts_with("*"))
            fromWildcards.push_back(piece.substr(1));
    return fromWildcards;
}

void SetIgnoredFolders(MCBFileListing& listing, const std::string& ignoreFolder)
{
    listing.ignoredFolders = SplitList(ignoreFolder);
    // "all" has this meaning only as the first entry; further back it is just the name of a folder
    // to ignore.
    listing.ignoreAllSubFolders = !listing.ignoredFolders.empty() && listing.ignoredFolders.front() == "all";
}

std::unique_ptr<MCBFileBrowserTreeNode> BuildMCBFileTree(
    const MCBFileListing& listing, const std::vector<std::filesystem::path>& userFolders)
{
    auto root = MakeRoot(listing.rootFolder);
    std::error_code error;
    // A missing root folder ends the build only when there are no user folders, since those lie
    // elsewhere and can fill the tree by themselves. The caller gets a root without children, not
    // null.
    if (!fs::exists(listing.rootFolder, error) && userFolders.empty()) {
        LOG_ERROR("filesystem", "Root folder ", QuotedPath(listing.rootFolder),
                  "not found on disk. Cannot create data tree", kMCBCreateDataTree, __LINE__);
        return root;
    }
    const FolderScan scan(listing);
    std::vector<MCBFileBrowserTreeNode*> folders = ScanRootSubFolders(scan, *root, listing);
    for (MCBFileBrowserTreeNode* folder : AddUserFolders(*root, userFolders))
        folders.push_back(folder);
    // This has to come before the deeper scan, which copies the mark from parent to child; set
    // afterwards, it would stay on the first level.
    for (MCBFileBrowserTreeNode* folder : folders)
        folder->isFactory = IsFactoryPath(folder->GetPath(false));
    ScanBreadthFirst(scan, std::move(folders));
    return root;
}

bool IsFactoryPath(const std::filesystem::path& path)
{
    // Only the parts above the last one count, and as whole names: "/Res/Factory/Kits" is a
    // factory path, "/Res/Factory" and "/Res/Factory2/Kits" are not. Normalising first resolves
    // "..", so "/Res/Factory/../User/Kits" is not one either.
    const fs::path parent = path.lexically_normal().parent_path();
    return std::any_of(parent.begin(), parent.end(), [](const fs::path& part) { return part == "Factory"; });
}

// Fixed places come first, then folders before files, then natural order: Factory, Zoo (a folder),
// a.wav, User. Two entries with the same fixed place count as equal, as a sort requires.
bool ComesBeforeInMCBFileTree(const MCBTreeNode& a, const MCBTreeNode& b)
{
    const std::string_view nameA = a.GetDisplayName();
    const std::string_view nameB = b.GetDisplayName();
    if (FixedPlace(nameA) != 0 || FixedPlace(nameB) != 0)
        return FixedPlace(nameA) < FixedPlace(nameB);
    if (a.IsLeaf() != b.IsLeaf())
        return !a.IsLeaf();
    return NaturallyBefore(nameA, nameB);
}

void SortMCBFileTree(MCBTreeNode& node, bool removeOrderPrefix)
{
    // Sorted before any prefix is removed, so the prefixes still decide the order. The stable sort
    // keeps entries that compare equal in the order they had.
    std::stable_sort(node.children.begin(), node.children.end(),
                     [](const auto& a, const auto& b) { return ComesBeforeInMCBFileTree(*a, *b); });
    for (std::size_t index = 0; index < node.children.size(); ++index) {
        MCBTreeNode& child = *node.children[index];
        if (removeOrderPrefix && WithoutOrderPrefix(child.name) != child.name)
            child.SetName(WithoutOrderPrefix(child.name));
        // Positions changed in the sort, so the stored index is written again for each child,
        // renamed or not.
        child.indexInParent = static_cast<std::int32_t>(index);
        SortMCBFileTree(child, removeOrderPrefix);
    }
}

// Tries the sources in order of precedence: the bound path, the dummy item, the bound name, the
// default item, then the first leaf. A null root gives an empty result.
MCBNodeToSelect FindMCBFileToSelect(MCBTreeNode* root, const MCBSelectionSource& source)
{
    if (root == nullptr)
        return {};
    // A bound path that is not in the tree leads straight to the first leaf; the dummy and default
    // items are not tried.
    if (source.pathBound && !source.path.empty())
        return NodeAtPath(*root, BrowserContentFiles::WithForwardSlashes(source.path));
    // A bound but empty path means that nothing is chosen, which the dummy item represents. If no
    // node is marked as default, the search goes on to the default item.
    if (source.pathBound && source.hasDummyItem)
        if (MCBTreeNode* dummy = root->FindFirstIf([](const MCBTreeNode& node) { return node.isDefault; }))
            return {dummy, false};
    if (!source.pathBound && source.nameBound) {
        MCBTreeNode* named = root->FindLeafByDisplayName(source.name);
        return {named != nullptr ? named : root->FirstLeaf(), false};
    }
    if (source.defaultItem.empty())
        return FirstLeafStandingIn(*root);
    // The default item is relative to the root folder, while nodes are compared by full path, so
    // the two are joined first.
    return NodeAtPath(*root, source.rootFolder / BrowserContentFiles::WithForwardSlashes(source.defaultItem));
}

bool IsRemovableMCBItem(const MCBTreeNode& node, int column, bool soundDesignMode)
{
    // A node of another type carries no file flags and is not removable.
    const auto* file = dynamic_cast<const MCBFileBrowserTreeNode*>(&node);
    if (file == nullptr)
        return false;
    // Content below a user folder inherits the flag, so the column tells the two apart: the folder
    // itself in column 0 can be removed, what lies in it cannot.
    if (file->isUserFolder)
        return column == 0;
    return !file->isFactory || soundDesignMode;
}

}  // namespace Velmara::JuceVelmaraLib
