/*
 * Builds and queries the nodes of a browser tree: parents own their children, children point back,
 * and recursion over these links gathers leaves and spells tree paths. File nodes take their name
 * from their path and decide by their kind, not by their children, whether they are leaves.
 */
#include "jucevelmaralib/src/Browser/BrowserNode.h"

#include <stdexcept>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

void BrowserNode::CollectLeaves(std::vector<BrowserNode*>& leaves) const
{
    for (const auto& child : children) {
        if (!child)
            continue;
        if (child->IsLeaf())
            leaves.push_back(child.get());
        else
            child->CollectLeaves(leaves);
    }
}

// The parent is set before the move, while the pointer is still valid. The returned reference
// stays good when the list grows, as the list holds pointers.
BrowserNode& BrowserNode::AddChild(std::unique_ptr<BrowserNode> child)
{
    if (children.size() >= children.max_size())
        throw std::length_error("list too long");
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

std::string BrowserNode::GetTreePath() const
{
    if (parent == nullptr)
        return {};
    return parent->GetTreePath() + "/" + name;
}

std::string NodeNameOfPath(const std::filesystem::path& path)
{
    const std::string last = path.filename().string();
    if (last == "." || last == "..")
        return last;
    // Cuts at the last dot: "Fat.v2.xml" becomes "Fat.v2".
    const std::size_t dot = last.rfind('.');
    return dot == std::string::npos ? last : last.substr(0, dot);
}

FileBrowserNode::FileBrowserNode(const std::filesystem::path& filePath)
    : BrowserNode(NodeNameOfPath(filePath)), path(filePath)
{
    // With an error code the test does not throw; a missing path counts as no file.
    std::error_code error;
    isFile = std::filesystem::is_regular_file(filePath, error);
}

FileBrowserNode::FileBrowserNode(const std::filesystem::path& filePath, bool regularFile)
    : BrowserNode(NodeNameOfPath(filePath)), isFile(regularFile), path(filePath)
{}

std::unique_ptr<FileBrowserNode> FileBrowserNode::Grouping(const std::string& name)
{
    return std::unique_ptr<FileBrowserNode>(new FileBrowserNode(name));
}

bool FileBrowserNode::MatchesPath(const std::string& text) const
{
    return std::filesystem::path(text) == path;
}

}  // namespace Velmara::JuceVelmaraLib
