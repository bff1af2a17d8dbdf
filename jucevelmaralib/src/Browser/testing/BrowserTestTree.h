#pragma once

// Test support: a model over a tree written as paths, and a short text of a tree to compare.

#include "jucevelmaralib/src/Browser/IBrowserDataInterface.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::BrowserTesting {

// A node known by its tree path ("/Bass/Sub").
class PathNode : public BrowserNode {
public:
    PathNode(std::string name, bool leaf) : BrowserNode(std::move(name)), mLeaf(leaf) {}
    bool MatchesPath(const std::string& path) const override { return path == GetTreePath(); }
    std::string GetPath() const override { return GetTreePath(); }
    bool IsLeaf() const override { return mLeaf; }

private:
    bool mLeaf;
};

// CreateModel builds the tree of the paths: "Bass/Sub/Deep" makes the folders Bass and Sub and the
// leaf Deep; a path ending in "/" is a folder. ApplyContentFiles runs after it.
class PathTreeModel : public IBrowserDataInterface {
public:
    PathTreeModel(std::initializer_list<std::string> paths) : mPaths(paths) {}

    void CreateModel() override
    {
        mTree = std::make_unique<BrowserTree>();
        mTree->root = std::make_unique<PathNode>("", false);
        for (const std::string& path : mPaths)
            AddPath(path);
        ApplyContentFiles();
        ++builds;
    }
    bool DeleteNode(BrowserNode&) override { return false; }
    std::size_t AddRootChild(const std::string& name) override
    {
        GetRoot()->AddChild(std::make_unique<PathNode>(name, false));
        return GetRoot()->children.size() - 1;
    }
    bool SaveAs(TextInputPopup*, IMessagePopup*, const NameSender&) override { return false; }
    void Save() override {}
    BrowserNode& GetOrCreateChild(BrowserNode& parent, const std::string& name) override
    {
        for (const auto& child : parent.children)
            if (child && child->name == name)
                return *child;
        return parent.AddChild(std::make_unique<PathNode>(name, false));
    }

    void SetPaths(std::vector<std::string> paths) { mPaths = std::move(paths); }
    BrowserNode& Node(const std::string& treePath) const { return *FindNodeByPath(treePath); }

    int builds = 0;

private:
    void AddPath(const std::string& path)
    {
        BrowserNode* node = GetRoot();
        std::size_t start = 0;
        while (start < path.size()) {
            const std::size_t end = path.find('/', start);
            const std::string piece = path.substr(start, end - start);
            if (end == std::string::npos) {
                node = &node->AddChild(std::make_unique<PathNode>(piece, true));
                break;
            }
            node = &GetOrCreateChild(*node, piece);
            start = end + 1;
        }
    }

    std::vector<std::string> mPaths;
};

// "Pad, Bass(A, B), Lead(C)": the children of the node in order, each folder with its own.
inline std::string Describe(const BrowserNode& node)
{
    std::string text;
    for (const auto& child : node.children) {
        if (!text.empty())
            text += ", ";
        text += child ? child->name : "<empty>";
        if (child && !child->children.empty())
            text += "(" + Describe(*child) + ")";
    }
    return text;
}

}  // namespace Velmara::JuceVelmaraLib::BrowserTesting
