/*
 * Fills a preset browser of folders and presets and turns a click on a preset into a controller
 * selection plus a scheduled load in the toolbar. CreateDataTree builds the nodes,
 * FindNodeToSelect picks the one to show, and SelectNode runs ChoosePreset for a leaf. mTree
 * decides what the folders hold, while this class keeps the selection in step with the nodes mRoot
 * owns. A rebuild destroys those nodes, so pointers to them must be dropped or checked against
 * mBuildCount. Steps that need the preset browser controller run inside Guarded.
 */
#include "jucevelmaralib/src/PresetWidgets/MCBToolbarBrowser.h"

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/Preset/IPresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <optional>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

// The first-column position of the node; none for no node or one outside a tree.
std::optional<std::int32_t> FirstColumnOf(MCBTreeNode* node)
{
    if (node == nullptr || node->parent == nullptr)
        return std::nullopt;
    return node->GetFirstColumnAncestor()->indexInParent;
}

// The node at that index path below the root; null when a step is missing or the path is empty.
MCBTreeNode* NodeAtIndexPath(MCBTreeNode& root, const std::vector<std::int32_t>& path)
{
    // Path {2, 1} leads from the root to its child with index 2, then to that node's child with
    // index 1. An empty path starts at null, so it doesn't answer the root.
    MCBTreeNode* node = path.empty() ? nullptr : &root;
    for (std::size_t level = 0; node != nullptr && level < path.size(); ++level)
        node = ChildWithIndex(*node, path[level]);
    return node;
}

}  // namespace

MCBToolbarBrowser::MCBToolbarBrowser(const std::string& name,
                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                     std::vector<int> paramIds, IPresetManager* manager,
                                     const std::string& showSubtypesForTypes)
    : IMCBBrowser(name, generator, std::move(paramIds)), mManager(manager), mTree(showSubtypesForTypes)
{
    // The change signal is reached through the concrete controller class; with no manager or
    // another controller type nothing is connected.
    auto* browser = manager != nullptr
                        ? dynamic_cast<PresetBrowserController*>(manager->GetPresetBrowserController())
                        : nullptr;
    if (browser == nullptr)
        return;
    // A hidden browser builds its tree when it is shown.
    mLibraryChange = browser->onPresetListsChanged.connect([this](bool) {
        // The scoped connection ends with the browser, so this handler can't run on a destroyed
        // object.
        if (isShowing())
            RefreshData();
    });
}

MCBToolbarBrowser::~MCBToolbarBrowser()
{
    // The leaves point into the tree's preset lists, which go first.
    GetSelection().ClearNodes();
    GetSelection().SetRoot(nullptr);
    // mRoot is inherited and would outlive mTree, a member of this class, so it is reset here
    // while the preset lists still exist.
    mRoot.reset();
}

std::unique_ptr<DeclarativeUI::SmartComponent> MCBToolbarBrowser::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    auto browser = std::make_unique<MCBToolbarBrowser>(
        creation.title, attributes.builder, BoundParameterIds(attributes),
        creation.builder.GetPresetManager(),
        GetStyledStringAttribute(&creation.node, "show-subtypes-for-types", style, ""));
    browser->ReadBrowserAttributes(creation.node, creation.shared);
    return browser;
}

IPresetManager& MCBToolbarBrowser::Manager() const
{
    if (mManager == nullptr)
        throw std::runtime_error(kNoPresetBrowserController);
    return *mManager;
}

bool MCBToolbarBrowser::Guarded(const std::function<void()>& step) const
{
    // The browser is built, shown and clicked from GUI events: nothing may escape them.
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        LOG_ERROR("gui", GetName(), " : ", error.what());
        return false;
    }
}

void MCBToolbarBrowser::CreateDataTree()
{
    GetSelection().ClearNodes();
    GetSelection().SetRoot(nullptr);
    mRoot.reset();
    // Counts attempts, even one that fails below, because the old nodes are gone either way.
    ++mBuildCount;
    // After a logged failure mRoot stays null, which leaves the browser empty.
    Guarded([this] { mRoot = mTree.Build(Manager()); });
}

MCBTreeNode* MCBToolbarBrowser::FindNodeToSelect()
{
    ToolbarPresetTree::Target target;
    if (!Guarded([this, &target] { target = mTree.FindNodeToSelect(*mRoot, Manager()); }))
        return nullptr;
    if (target.selectFolder)
        SelectNode(target.node, false, 0);
    return target.activateBrowser ? ActivateInListener(target.node) : target.node;
}

MCBTreeNode* MCBToolbarBrowser::ActivateInListener(MCBTreeNode* found)
{
    if (GetListener() == nullptr)
        return found;
    // Taken before the call because the listener may cause a rebuild within it: a count of 3 that
    // has become 4 means found points to a deleted node.
    const unsigned build = mBuildCount;
    GetListener()->OnBrowserClicked(*this);
    // Becoming active showed this browser, which built a new tree: the found node is gone.
    return build == mBuildCount ? found : GetSelection().GetCurrentNode();
}

void MCBToolbarBrowser::SelectNode(MCBTreeNode* node, bool preSelectOnly, int extra)
{
    IMCBBrowser::SelectNode(node, preSelectOnly, extra);
    if (node != nullptr && node->IsLeaf() && !preSelectOnly && mRoot != nullptr)
        Guarded([this, node] { ChoosePreset(*node); });
}

void MCBToolbarBrowser::ChoosePreset(const MCBTreeNode& leaf)
{
    MCBTreeNode* preSelected = GetSelection().GetPreSelectedNode();
    // Kept as a path: refilling the "Filter" folder replaces its nodes.
    const std::vector<std::int32_t> shownPath = preSelected != nullptr ? preSelected->GetIndexPath()
                                                                       : std::vector<std::int32_t>{};
    const ToolbarPresetTree::Choice choice =
        mTree.ChoosePreset(*mRoot, leaf, Manager(), FirstColumnOf(preSelected));
    if (choice.filterFolderRemoved) {
        // The columns may still show the removed folder, so they are refreshed before a node is
        // shown in them.
        RefreshColumns();
        repaint();
    }
    if (choice.loadSelection)
        LoadSelectionInToolbar();
    // The path is looked up again in the tree as it now stands; if a step of it is gone, null is
    // passed on.
    GetSelection().ShowNodeInColumns(NodeAtIndexPath(*mRoot, shownPath), false);
}

void MCBToolbarBrowser::LoadSelectionInToolbar()
{
    auto* toolbar =
        dynamic_cast<BrowserToolbarPreset*>(RequireDatabaseBrowser(Manager()).GetAttachedToolbar());
    // The load is only scheduled, so it is still pending when the click has been handled.
    if (toolbar != nullptr)
        toolbar->ScheduleSelectedPresetLoad();
}

}  // namespace Velmara::JuceVelmaraLib
