#pragma once

// Test support: a multi-column browser over a tree written in its XML attribute, the elements its
// GUI files use, and a listener that records what a browser tells it.

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MultiColumnBrowserComponents.h"

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include "basictools/stlutils/stlutils.h"
#include "declarativecore/XMLUtils.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// A browser (element "tree-browser") over the ";"-separated paths of its "tree" attribute
// ("Bass/Fat": a folder and a leaf), showing its "default-item" first.
class TreeBrowser : public IMCBBrowser {
public:
    using IMCBBrowser::IMCBBrowser;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation)
    {
        DeclarativeUI::ParametersAttributes attributes;
        DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
        auto browser =
            std::make_unique<TreeBrowser>(creation.title, attributes.builder, BoundParameterIds(attributes));
        browser->ReadBrowserAttributes(creation.node, creation.shared);
        stlutils::split(browser->mPaths, false, GetStyledStringAttribute(&creation.node, "tree", nullptr, ""),
                        ";");
        return browser;
    }
    void SaveCurrent() override {}

protected:
    void CreateDataTree() override
    {
        mRoot = std::make_unique<MCBTreeNode>("", false);
        mRoot->depth = -1;
        for (const std::string& path : mPaths) {
            MCBTreeNode* node = mRoot.get();
            std::vector<std::string> pieces;
            stlutils::split(pieces, false, path, "/");
            for (std::size_t at = 0; at < pieces.size(); ++at) {
                MCBTreeNode* found = node->FindByPath(pieces[at]);
                node = found != nullptr ? found
                                        : &node->AddChild(std::make_unique<MCBTreeNode>(
                                              pieces[at], at + 1 == pieces.size()));
            }
        }
    }
    MCBTreeNode* FindNodeToSelect() override
    {
        return GetDefaultItem().empty() ? nullptr : mRoot->FindByPath(GetDefaultItem());
    }
    bool RemoveItem(MCBTreeNode&) override { return true; }

private:
    std::vector<std::string> mPaths;
};

// The element names a tree browser's GUI file uses: the multi-column browsers', the lists', the
// windows', the dialogs' with their plain buttons, and "tree-browser".
inline void RegisterTreeBrowserElements(DeclarativeUI::ComponentFactory& factory)
{
    RegisterMultiColumnBrowserComponents(factory);
    RegisterListsComponents(factory);
    RegisterWindowComponents(factory);
    RegisterDialogsComponents(factory);
    RegisterPlainButton(factory);
    factory.Register("tree-browser", TreeBrowser::Create);
}

// Records signals as "name=text" and counts the requests to close.
struct RecordingListener : IMCBBrowser::Listener {
    bool OnSignal(IMCBBrowser&, const std::string& signalName, const std::string& text) override
    {
        signals.push_back(signalName + "=" + text);
        return true;
    }
    bool OnBrowserClicked(IMCBBrowser&) override { return false; }
    void OnCloseRequested(IMCBBrowser&) override { ++closes; }

    std::vector<std::string> signals;
    int closes = 0;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
