/*
 * Reads line-based content files into lists of rules and applies them to a tree of MCBTreeNode.
 * ShapeMCBTree is the full sequence: it puts the dummy item in place, then ApplyContentFiles
 * merges similar names and applies the reorder, unlisted and regroup files in turn. The readers
 * hand rules over grouped by folder path, and the tree's own methods carry them out. The unlisted
 * step also reads the tree, so its result depends on the steps before it. ReadNameLists and
 * RandomCandidates stand apart from this sequence and choose the nodes for a random pick.
 */
#include "jucevelmaralib/src/Browser/MCBContentFiles.h"

#include "jucevelmaralib/src/Browser/BrowserContentFiles.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"

#include <algorithm>
#include <map>

namespace Velmara::JuceVelmaraLib {

namespace MCBContentFileParts {

using BrowserContentFiles::WithForwardSlashes;

constexpr const char* kLegacyLineDestination = "##LEGACY";

void ReportIllFormed(const std::string& path, const std::string& line)
{
    LOG_WARNING("gui", "File ", path, " has an ill-formed line: ", line);
}

// Rules by folder path, kept in the order their paths first appear.
class RuleTable {
public:
    void Add(const std::string& folder, std::string first, std::string second)
    {
        // The map holds positions in the rule list. For lines with folders A, B, A, the first two
        // create rules 0 and 1; the third finds position 0 and adds its entry there. Iterating the
        // map instead would give the rules in alphabetical order.
        const auto [at, added] = mPositions.try_emplace(folder, mRules.size());
        if (added)
            mRules.push_back(BrowserRule{folder, {}});
        mRules[at->second].entries.emplace_back(std::move(first), std::move(second));
    }
    // Call this last: it moves the rules out while the positions remain, so a later Add for a
    // known folder would index into a list that no longer holds it.
    std::vector<BrowserRule> Take() { return std::move(mRules); }

private:
    std::vector<BrowserRule> mRules;
    std::map<std::string, std::size_t> mPositions;
};

// "<group>/*" names a path; a plain name stays as written.
std::string NameOrPattern(const std::string& field)
{
    return field.ends_with("*") ? WithForwardSlashes(field) : field;
}

MCBTreeNode* RuleChildNamed(const MCBTreeNode& node, std::string_view name)
{
    const auto found = node.childIndex.find(name);
    return found != node.childIndex.end() ? found->second : nullptr;
}

// Accepts the null that RuleChildNamed returns for an unknown name and ignores it. The order of
// first appearance is kept.
void AddUnique(std::vector<MCBTreeNode*>& nodes, MCBTreeNode* node)
{
    if (node != nullptr && std::find(nodes.begin(), nodes.end(), node) == nodes.end())
        nodes.push_back(node);
}

// The root is merged first, so the loop then descends into the children that merging left there.
// It goes by index and reads the size again on each turn, which tolerates changes to the list.
void MergeEverywhere(MCBTreeNode& root, const std::string& delimiter)
{
    root.MergeSimilarNodes(delimiter);
    for (std::size_t index = 0; index < root.children.size(); ++index)
        if (MCBTreeNode* child = root.children[index].get())
            child->ForEachInSubtree([&delimiter](MCBTreeNode& node) { node.MergeSimilarNodes(delimiter); });
}

std::string ResourceFile(const std::string& fileName)
{
    return BrowserContentFiles::ResourcePath(fileName);
}

}  // namespace MCBContentFileParts

using namespace MCBContentFileParts;

void ReadTextFileLines(const std::string& path, const std::function<void(const std::string&)>& onLine)
{
    for (const std::string& line : BrowserContentFiles::ReadLines(path, "gui"))
        onLine(line);
}

std::vector<BrowserRule> ReadReorderFile(const std::string& path, bool legacyActivated)
{
    RuleTable rules;
    ReadTextFileLines(path, [&](const std::string& line) {
        const std::vector<std::string> fields = BrowserContentFiles::SplitList(line);
        // The fields are item, folder and destination, in that order. A shorter line is reported
        // and skipped; fields after the third are ignored.
        if (fields.size() < 3)
            return ReportIllFormed(path, line);
        // With legacy content activated, the line gives no rule and its item stays where it is.
        // Otherwise the marker is passed on as the destination, like any other.
        if (fields[2] == kLegacyLineDestination && legacyActivated)
            return;
        rules.Add(WithForwardSlashes(fields[1]), NameOrPattern(fields[0]), WithForwardSlashes(fields[2]));
    });
    return rules.Take();
}

std::vector<BrowserRule> ReadRegroupAndRenameFile(const std::string& path)
{
    RuleTable rules;
    ReadTextFileLines(path, [&](const std::string& line) {
        const std::vector<std::string> fields = BrowserContentFiles::SplitList(line);
        // Exactly three fields are accepted here, and the folder comes first, not second as in the
        // reorder file. The third field is passed on as written, without slash conversion.
        if (fields.size() != 3)
            return ReportIllFormed(path, line);
        rules.Add(WithForwardSlashes(fields[0]), WithForwardSlashes(fields[1]), fields[2]);
    });
    return rules.Take();
}

// Makes a single rule with an empty folder, holding one entry for each child of the root that the
// file does not list. With children Bass and Pads and a file listing Bass, the one entry sends
// Pads to the category. A line is compared as a whole name and is not split into fields.
std::vector<BrowserRule> ReadUnlistedContentOrder(const std::string& path, const MCBTreeNode& root,
                                                  const std::string& category)
{
    std::vector<std::string> listed;
    ReadTextFileLines(path, [&listed](const std::string& line) { listed.push_back(line); });
    BrowserRule rule;
    const std::string destination = WithForwardSlashes(category);
    for (const auto& child : root.children)
        if (child && std::find(listed.begin(), listed.end(), child->GetName()) == listed.end())
            rule.entries.emplace_back(std::string(child->GetName()), destination);
    return {rule};
}

std::vector<std::vector<std::string>> ReadNameLists(const std::string& path)
{
    std::vector<std::vector<std::string>> lines;
    if (!path.empty())
        ReadTextFileLines(path, [&lines](const std::string& line) {
            lines.push_back(BrowserContentFiles::SplitList(line));
        });
    return lines;
}

// Gathers the root's children named in each line that also names the first column of the current
// node. For lines "Bass, Keys" and "Keys, Pads" and a node below Keys, the result is Bass, Keys,
// Pads. Without a current node, for the root itself, or when nothing matches, the root is the one
// candidate, so the result is not empty.
std::vector<MCBTreeNode*> RandomCandidates(const std::vector<std::vector<std::string>>& lines,
                                           MCBTreeNode& root, MCBTreeNode* current)
{
    std::vector<MCBTreeNode*> candidates;
    if (current != nullptr && current->parent != nullptr) {
        const std::string firstColumn(current->GetFirstColumnAncestor()->GetName());
        for (const std::vector<std::string>& names : lines) {
            if (std::find(names.begin(), names.end(), firstColumn) == names.end())
                continue;
            for (const std::string& name : names)
                AddUnique(candidates, RuleChildNamed(root, name));
        }
    }
    if (candidates.empty())
        candidates.push_back(&root);
    return candidates;
}

void ApplyDummyItem(MCBTreeNode& root, const std::string& dummyItem)
{
    std::vector<std::string> segments;
    stlutils::split(segments, false, WithForwardSlashes(dummyItem), "/");
    MCBTreeNode* node = &root;
    for (std::size_t index = 0; index < segments.size(); ++index) {
        // A leaf cannot take children, so a path that leads through one is given up and nothing is
        // marked as default.
        if (node->IsLeaf())
            return;
        MCBTreeNode* child = RuleChildNamed(*node, segments[index]);
        if (child == nullptr) {
            auto made = MCBTreeNode::MakeTreeNode(segments[index], index + 1 == segments.size());
            // The depth is set from the parent before the node is added, and the next segment
            // derives its own from it.
            made->depth = node->depth + 1;
            child = &node->AddChild(std::move(made));
        }
        node = child;
    }
    // A path without segments leaves the walk at the root, which must not become the default item.
    if (node != &root)
        node->isDefault = true;
}

void ApplyContentFiles(MCBTreeNode& root, const MCBContentFiles& files, bool legacyActivated)
{
    if (!files.mergeDelimiter.empty())
        MergeEverywhere(root, files.mergeDelimiter);
    if (!files.reorderFile.empty())
        root.ApplyOrder(ReadReorderFile(ResourceFile(files.reorderFile), legacyActivated));
    // The unlisted rule is worked out from the root's children as the reorder step left them, so
    // nodes that step created are considered too. Its entries hold copies of the names and stay
    // valid while ApplyOrder moves the nodes.
    if (!files.unlistedContentFile.empty())
        root.ApplyOrder(ReadUnlistedContentOrder(ResourceFile(files.unlistedContentFile), root,
                                                 files.unlistedContentCategory));
    if (!files.regroupAndRenameFile.empty())
        root.RegroupAndRename(ReadRegroupAndRenameFile(ResourceFile(files.regroupAndRenameFile)));
}

void ShapeMCBTree(MCBTreeNode& root, const MCBContentFiles& files, bool legacyActivated)
{
    // The dummy item is placed before the content files are applied, so the same rules act on it
    // as on the other nodes.
    if (!files.dummyItem.empty())
        ApplyDummyItem(root, files.dummyItem);
    ApplyContentFiles(root, files, legacyActivated);
}

}  // namespace Velmara::JuceVelmaraLib
