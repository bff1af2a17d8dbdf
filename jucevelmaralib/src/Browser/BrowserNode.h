#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One entry of a browser tree. The node owns its children; a child's entry may be empty for a
// moment while a reshaping step moves children (the step erases it before it ends).
class BrowserNode {
public:
    virtual ~BrowserNode() = default;
    BrowserNode(const BrowserNode&) = delete;
    BrowserNode& operator=(const BrowserNode&) = delete;

    // Whether the text names this node's source (a file model: its path).
    virtual bool MatchesPath(const std::string& path) const = 0;
    // The node's source as a UTF-8 text; empty for a grouping node.
    virtual std::string GetPath() const = 0;
    // Appends the leaves below the node, depth first in list order; never the node itself.
    virtual void CollectLeaves(std::vector<BrowserNode*>& leaves) const;
    // A node without children, unless the derived node decides otherwise.
    virtual bool IsLeaf() const { return children.empty(); }

    // Takes the child, makes this node its parent and appends it. Throws std::length_error
    // "list too long" when the list cannot grow.
    BrowserNode& AddChild(std::unique_ptr<BrowserNode> child);
    // "/" before every name from the first column down; the root (no parent) gives "".
    std::string GetTreePath() const;

    BrowserNode* parent = nullptr;
    std::string name;
    bool isDeletable = true;
    bool isFactory = false;
    std::vector<std::unique_ptr<BrowserNode>> children;

protected:
    explicit BrowserNode(std::string nodeName) : name(std::move(nodeName)) {}
};

// A node over a file or folder on disk, or a grouping node (empty path, a folder) made by name.
class FileBrowserNode : public BrowserNode {
public:
    // Named by the path's stem (its last element without the text from its last "."; "." and ".."
    // whole); a file when the path is a regular file (links followed for this test only).
    explicit FileBrowserNode(const std::filesystem::path& filePath);
    // The same with the kind already known (a folder listing's entry): no look at the disk.
    FileBrowserNode(const std::filesystem::path& filePath, bool regularFile);
    // A grouping node.
    static std::unique_ptr<FileBrowserNode> Grouping(const std::string& name);

    // Compares the paths element by element.
    bool MatchesPath(const std::string& text) const override;
    std::string GetPath() const override { return path.string(); }
    bool IsLeaf() const override { return isFile; }

    bool isFile = false;
    bool isUserFolder = false;
    std::filesystem::path path;

private:
    explicit FileBrowserNode(std::string groupName) : BrowserNode(std::move(groupName)) {}
};

// The tree of a model: its root (never shown; its children are the first column; null when the
// model found no content) and the two positions, which point into it and are cleared with it.
struct BrowserTree {
    BrowserNode* selected = nullptr;
    BrowserNode* focused = nullptr;
    std::unique_ptr<BrowserNode> root;
};

// The stem as a node names it: the last element without the text from its last "."; "." and ".."
// stay whole.
std::string NodeNameOfPath(const std::filesystem::path& path);

}  // namespace Velmara::JuceVelmaraLib
