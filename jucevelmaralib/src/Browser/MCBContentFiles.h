#pragma once

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The inputs that reshape a multi-column browser's tree once it is built: a placeholder entry, a
// delimiter that merges similar names into folders, and small text files of the resources, one
// rule a line, fields separated by ";" (runs of ";" count as one). A "\" in a path field or a
// file name is a separator like "/"; a line's "\r" is dropped. Bad lines are logged on "gui" as
// "File <path> has an ill-formed line: <line>" and the rest of the file is applied.
namespace Velmara::JuceVelmaraLib {

// The browser's values; empty ones are not applied. File names are relative to the resources
// folder.
struct MCBContentFiles {
    std::string dummyItem{};                // "/"-separated path of an entry that chooses nothing
    std::string mergeDelimiter{};           // "Bass - A" becomes "A" in a folder "Bass"
    std::string reorderFile{};              // lines "name or <group>/*;folder path;destination[;...]"
    std::string unlistedContentFile{};      // first-column names that stay, one a line
    std::string unlistedContentCategory{};  // where the first-column entries it does not name go
    std::string regroupAndRenameFile{};     // lines "folder path;destination;name prefix"
    std::string randomRestrictionFile{};    // lines "name;name;...": first-column entries drawn together
};

// Calls back with each line of the file, without its line end; a file that cannot be opened logs
// "Unable to open file: <path>" on "gui" and calls nothing.
void ReadTextFileLines(const std::string& path, const std::function<void(const std::string&)>& onLine);

// One rule per folder path, in the order the paths first appear, entries (name, destination) in
// line order. A line of fewer than three fields is ill-formed; one whose destination is
// "##LEGACY" is skipped while legacy content is activated.
std::vector<BrowserRule> ReadReorderFile(const std::string& path, bool legacyActivated);
// Entries (destination, prefix) by folder path; a line of other than three fields is ill-formed.
std::vector<BrowserRule> ReadRegroupAndRenameFile(const std::string& path);
// One rule over the root sending every first-column entry the file does not name (whole lines) to
// the category, in their order; an unreadable file names none.
std::vector<BrowserRule> ReadUnlistedContentOrder(const std::string& path, const MCBTreeNode& root,
                                                  const std::string& category);
// The lines of a file of ";"-separated names, split; none for an empty path or a file that cannot
// be opened (logged as ReadTextFileLines does).
std::vector<std::vector<std::string>> ReadNameLists(const std::string& path);
// The first-column entries a random choice draws from: those named on the lines that name the
// first-column entry above the current node, each once in line order; the root alone when there
// are no lines, no current node or no such entry.
std::vector<MCBTreeNode*> RandomCandidates(const std::vector<std::vector<std::string>>& lines,
                                           MCBTreeNode& root, MCBTreeNode* current);

// Makes the path's missing folders and its last entry (a leaf) and marks that entry isDefault;
// existing nodes are reused. A leaf in the way of the path stops it, unmarked.
void ApplyDummyItem(MCBTreeNode& root, const std::string& dummyItem);
// In this order, each when set: merging (the root, then every node below it), the order file,
// the unlisted content, the regroup-and-rename file.
void ApplyContentFiles(MCBTreeNode& root, const MCBContentFiles& files, bool legacyActivated);
// What a browser does to a tree it has just built, before it filters and sorts it: the dummy
// item, then the content files. Every call reads the files again.
void ShapeMCBTree(MCBTreeNode& root, const MCBContentFiles& files, bool legacyActivated);

}  // namespace Velmara::JuceVelmaraLib
