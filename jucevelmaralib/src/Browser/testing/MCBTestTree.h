#pragma once

// Test support: a multi-column browser tree written as paths, a short text of it to compare, and
// a check of the links every node keeps.

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::BrowserTesting {

// A root (depth -1) over the paths: "Bass/Sub/Deep" makes the folders Bass and Sub and the leaf
// Deep; a path ending in "/" is a folder. Every node's path part is its name.
inline std::unique_ptr<MCBTreeNode> MakeMCBTree(std::initializer_list<std::string> paths)
{
    auto root = std::make_unique<MCBTreeNode>("", false);
    root->depth = -1;
    for (const std::string& path : paths) {
        MCBTreeNode* node = root.get();
        std::size_t start = 0;
        while (start < path.size()) {
            const std::size_t end = path.find('/', start);
            const std::string piece = path.substr(start, end - start);
            if (end == std::string::npos) {
                node->AddChild(std::make_unique<MCBTreeNode>(piece, true));
                break;
            }
            MCBTreeNode* folder = node->FindByPath(piece);
            node = folder != nullptr ? folder : &node->AddChild(std::make_unique<MCBTreeNode>(piece, false));
            start = end + 1;
        }
    }
    return root;
}

// "Pad, Bass(A, B), Lead(C)": the children in order, each folder with its own; "<empty>" for a
// released slot.
inline std::string Describe(const MCBTreeNode& node)
{
    std::string text;
    for (const auto& child : node.children) {
        if (!text.empty())
            text += ", ";
        text += child ? std::string(child->GetName()) : "<empty>";
        if (child && !child->children.empty())
            text += "(" + Describe(*child) + ")";
    }
    return text;
}

// Every child below node knows its parent, its position and its depth, and its parent's index
// finds it by name.
inline void ExpectLinked(const MCBTreeNode& node)
{
    for (std::size_t index = 0; index < node.children.size(); ++index) {
        const MCBTreeNode* child = node.children[index].get();
        if (child == nullptr)
            continue;
        SCOPED_TRACE(std::string(child->GetName()));
        EXPECT_EQ(child->parent, &node);
        EXPECT_EQ(child->indexInParent, static_cast<std::int32_t>(index));
        EXPECT_EQ(child->depth, node.depth + 1);
        const auto indexed = node.childIndex.find(child->GetName());
        EXPECT_TRUE(indexed != node.childIndex.end() && indexed->second == child);
        ExpectLinked(*child);
    }
}

}  // namespace Velmara::JuceVelmaraLib::BrowserTesting
