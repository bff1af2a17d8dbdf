/*
 * Builds the two-column preset tree, finds the node to select in it and carries a chosen preset
 * over to the browser controller. Build reads the instrument first, then fills the preset lists
 * and hangs leaves on them that point at the list elements, so the lists must not change while
 * leaves refer to them. FindNodeToSelect and ChoosePreset work on a tree from Build and rely on
 * its column order. They share the last folder's name, which decides whether a choice counts as
 * entering a new folder and so whether the "Filter" folder is refilled.
 */
#include "jucevelmaralib/src/PresetWidgets/ToolbarPresetTree.h"

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetTaxonomy.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetLoaderRules.h"

#include <algorithm>
#include <unordered_map>

namespace Velmara::JuceVelmaraLib {
namespace ToolbarTreeRules {

// The leaf keeps the address of the given record, not a copy, so the caller must pass an element
// of a list that outlives the leaf and is not resized meanwhile.
std::unique_ptr<MCBTreeNode> MakePresetLeaf(const PresetDataId& preset)
{
    auto leaf = std::make_unique<MCBPresetTreeNode>(preset.name, true);
    leaf->presetRecord = &preset;
    return leaf;
}

MCBTreeNode* ChildAt(MCBTreeNode& node, std::size_t index)
{
    return index < node.children.size() ? node.children[index].get() : nullptr;
}

// An empty name finds nothing, which lets FolderToSelect go on to the type when a preset has no
// subtype.
MCBTreeNode* ChildNamed(const MCBTreeNode& node, const std::string& name)
{
    if (name.empty())
        return nullptr;
    const auto found = node.childIndex.find(name);
    return found != node.childIndex.end() ? found->second : nullptr;
}

bool IsResultView(const PresetBrowserController& controller)
{
    const int mode = controller.GetBrowseMode();
    return mode == 1 || mode == 2;
}

bool IsFilteredResultShown(const PresetBrowserController& controller)
{
    return IsResultView(controller) || controller.HasActiveFilters();
}

// One type chosen and nothing else filtered: the browser shows that type's tab.
bool IsSingleTypeTab(PresetBrowserController& controller)
{
    return controller.CurrentFilter().types.size() == 1 && !controller.HasOtherActiveFilters();
}

// Compares names only and takes the first match. The pointer leads into the controller's own
// results, so use it before they are refreshed.
const PresetBrowserModel::ResultEntry* ResultNamed(PresetBrowserController& controller,
                                                   const std::string& name)
{
    const auto& results = controller.GetModel().Results();
    const auto found =
        std::find_if(results.begin(), results.end(),
                     [&](const PresetBrowserModel::ResultEntry& e) { return e.preset.name == name; });
    return found != results.end() ? &*found : nullptr;
}

// The index holds plain pointers to nodes the child list owns, so both are cleared together. The
// leaves are destroyed here, and references to them end.
void EmptyFolder(MCBTreeNode& folder)
{
    folder.childIndex.clear();
    folder.children.clear();
}

}  // namespace ToolbarTreeRules

ToolbarPresetTree::ToolbarPresetTree(const std::string& showSubtypesForTypes)
    : mShowSubtypesFor(PresetLoaderRules::SplitNonEmpty(showSubtypesForTypes, ';'))
{}

ToolbarPresetTree::~ToolbarPresetTree() = default;

std::unique_ptr<MCBTreeNode> ToolbarPresetTree::Build(IPresetManager& manager)
{
    auto root = MCBTreeNode::MakeTreeNode("", false);
    root->depth = -1;
    // Sets the instrument key and category that the preset query and FolderNames below depend on.
    ReadInstrument(manager);
    PresetBrowserController& controller = RequireDatabaseBrowser(manager);
    mFilterPresets.clear();
    // Replaces the records that leaves of an earlier tree point to. The flag tells the controller
    // whether the key counts, since 0 merely stands in for no instrument.
    mPresets = controller.GetPresets(mCategory, mInstrumentKey.value_or(0), mInstrumentKey.has_value());
    MCBTreeNode& all = root->AddChild(MCBTreeNode::MakeTreeNode(kAllFolder, false));
    for (const PresetDataId& preset : mPresets)
        all.AddChild(ToolbarTreeRules::MakePresetLeaf(preset));
    // Added straight after "All" so that it sits at position 1, where FolderToSelect and
    // UpdateFilterFolder look for it.
    if (ToolbarTreeRules::IsFilteredResultShown(controller))
        FillWithResults(root->AddChild(MCBTreeNode::MakeTreeNode(kFilterFolder, false)), controller);
    AddTypeFolders(*root, FolderNames(controller));
    return root;
}

void ToolbarPresetTree::ReadInstrument(const IPresetManager& manager)
{
    const PresetData& current = manager.GetCurrentPreset();
    const int part = manager.GetEditedPart();
    // Parts count from 1: with four parts, part 2 reads parts[1], while part 0 or 5 falls back to
    // the preset's own instrument.
    const bool partShown = InstrumentRegistry::IsMultiPartInstrument(manager.GetProductId()) && part >= 1 &&
                           static_cast<std::size_t>(part) <= current.parts.size();
    const std::int32_t key = partShown ? current.parts[static_cast<std::size_t>(part) - 1].instrument
                                       : current.id.instrument;
    // Key 0 means no instrument. The category then keeps its previous value, as it also does when
    // the registry answers outside 0 to 2.
    mInstrumentKey = key != 0 ? std::optional<std::int32_t>(key) : std::nullopt;
    if (!mInstrumentKey)
        return;
    const std::int32_t category = InstrumentRegistry::GetSubCategory(key);
    if (category >= 0 && category <= 2)
        mCategory = category;
}

// Puts subtypes before the remaining types. With types Bass, Lead and Pad, Lead set to show its
// subtypes and the table listing Hard and Soft for it, the result is Hard, Soft, Bass, Pad.
std::vector<std::string> ToolbarPresetTree::FolderNames(PresetBrowserController& controller)
{
    std::vector<std::string> types =
        controller.GetTypes(mCategory, "", 2, mInstrumentKey.value_or(0), mInstrumentKey.has_value());
    // Cleared before the early return, because FilterByFolder reads this set to tell subtype
    // folders from type folders.
    mSubtypeFolders.clear();
    if (mShowSubtypesFor.empty())
        return types;
    const PresetTaxonomy::NameLists& table = PresetTaxonomy::GetTypeTable(mInstrumentKey);
    std::vector<std::string> names;
    for (const std::string& type : mShowSubtypesFor) {
        // A configured type that the controller does not list for this instrument adds no
        // subtypes.
        const auto listed = std::find(types.begin(), types.end(), type);
        if (listed == types.end())
            continue;
        types.erase(listed);
        if (const auto subtypes = table.find(type); subtypes != table.end()) {
            names.insert(names.end(), subtypes->second.begin(), subtypes->second.end());
            mSubtypeFolders.insert(subtypes->second.begin(), subtypes->second.end());
        }
    }
    names.insert(names.end(), types.begin(), types.end());
    return names;
}

void ToolbarPresetTree::AddTypeFolders(MCBTreeNode& root, const std::vector<std::string>& names) const
{
    // Folders are filled while detached from the root, so those left empty can be dropped at the
    // end. The map's pointers survive growth of the vector, which moves the owners and not the
    // nodes.
    std::vector<std::unique_ptr<MCBTreeNode>> folders;
    std::unordered_map<std::string, MCBTreeNode*> byName;
    for (const std::string& name : names)
        if (!byName.count(name)) {
            folders.push_back(MCBTreeNode::MakeTreeNode(name, false));
            byName.emplace(name, folders.back().get());
        }
    for (const PresetDataId& preset : mPresets) {
        // The subtype wins over the type, so each preset lands in at most one of these folders.
        // One that matches neither is reachable through "All".
        auto folder = byName.find(preset.subtype);
        if (folder == byName.end())
            folder = byName.find(preset.type);
        if (folder != byName.end())
            folder->second->AddChild(ToolbarTreeRules::MakePresetLeaf(preset));
    }
    for (auto& folder : folders)
        if (!folder->children.empty())
            root.AddChild(std::move(folder));
}

void ToolbarPresetTree::FillWithResults(MCBTreeNode& folder, PresetBrowserController& controller)
{
    // All copies are made before the first leaf, since growing the list afterwards would move the
    // records the leaves point to. A folder filled earlier must be emptied before this call.
    mFilterPresets.clear();
    for (const PresetBrowserModel::ResultEntry& entry : controller.GetModel().Results())
        mFilterPresets.push_back(entry.preset);
    for (const PresetDataId& preset : mFilterPresets)
        folder.AddChild(ToolbarTreeRules::MakePresetLeaf(preset));
}

ToolbarPresetTree::Target ToolbarPresetTree::FindNodeToSelect(MCBTreeNode& root, IPresetManager& manager)
{
    PresetBrowserController& controller = RequireDatabaseBrowser(manager);
    const PresetDataId& current = manager.GetCurrentPreset().id;
    bool fromFilters = false;
    MCBTreeNode* folder = FolderToSelect(root, controller, current, fromFilters);
    if (folder != nullptr)
        if (MCBTreeNode* preset = ToolbarTreeRules::ChildNamed(*folder, current.name)) {
            mLastFolderName = folder->name;
            return {preset, false, true};
        }
    // The filters chose the folder but the current preset is not in it. The folder itself becomes
    // the target, possibly null, and the last folder name stays as it was.
    if (fromFilters)
        return {folder, true, false};
    // Without a deciding filter, a current preset missing from "All" leads to the first leaf,
    // whose folder then counts as the last one.
    MCBTreeNode* first = root.FirstLeaf();
    if (first != nullptr && first->parent != nullptr)
        mLastFolderName = first->parent->name;
    return {first, false, false};
}

MCBTreeNode* ToolbarPresetTree::FolderToSelect(MCBTreeNode& root, PresetBrowserController& controller,
                                               const PresetDataId& current, bool& fromFilters) const
{
    // Set for every branch that follows a filter and taken back only for the plain "All" case.
    fromFilters = true;
    const std::vector<std::string>& types = controller.CurrentFilter().types;
    // Tested before the filtered case, so a lone type selects its own folder rather than "Filter"
    // when both conditions hold.
    if (ToolbarTreeRules::IsSingleTypeTab(controller))
        return ToolbarTreeRules::ChildNamed(root, types.front());
    if (ToolbarTreeRules::IsFilteredResultShown(controller))
        return root.children.size() > 1 ? ToolbarTreeRules::ChildAt(root, 1) : nullptr;
    if (types.size() == 1) {
        MCBTreeNode* bySubtype = ToolbarTreeRules::ChildNamed(root, current.subtype);
        return bySubtype != nullptr ? bySubtype : ToolbarTreeRules::ChildNamed(root, current.type);
    }
    fromFilters = false;
    return ToolbarTreeRules::ChildAt(root, 0);
}

ToolbarPresetTree::Choice ToolbarPresetTree::ChoosePreset(MCBTreeNode& root, const MCBTreeNode& leaf,
                                                          IPresetManager& manager,
                                                          std::optional<std::int32_t> preSelectedFirstColumn)
{
    PresetBrowserController& controller = RequireDatabaseBrowser(manager);
    const auto* node = dynamic_cast<const MCBPresetTreeNode*>(&leaf);
    if (node == nullptr || node->presetRecord == nullptr || leaf.parent == nullptr)
        return {};
    // Copies: refilling the "Filter" folder replaces the records and the nodes.
    const PresetDataId preset = *node->presetRecord;
    const std::string folder = leaf.parent->name;
    Choice choice;
    // In a result mode, a preset already among the results leaves filters and folders alone.
    // Clearing the last folder name makes the next choice from a type folder or "All" count as
    // entering a new folder.
    if (controller.GetBrowseMode() != 0 &&
        ToolbarTreeRules::ResultNamed(controller, preset.name) != nullptr) {
        mLastFolderName.clear();
    } else {
        // Must run before the last folder name is overwritten, because it compares against it.
        const bool refill = ResetOnNewFolder(controller, folder, preset.name);
        if (!KeepsResult(controller, folder, preSelectedFirstColumn))
            FilterByFolder(controller, folder);
        else if (controller.GetAttachedBrowser() != nullptr)
            controller.UpdateBrowser(false, true);
        // Follows the filter update, so that the folder is refilled from the results as they stand
        // after it.
        if (refill)
            choice.filterFolderRemoved = UpdateFilterFolder(root, controller, folder);
        mLastFolderName = folder;
    }
    // Comes last because the steps above may reset the controller's selection.
    SelectInController(controller, preset);
    choice.loadSelection = controller.GetAttachedToolbar() != nullptr;
    return choice;
}

// Leaving the last folder (for any but "Filter") marks "Filter" for refilling; the controller
// starts again from the preset's name when the browser's results are not the folder's.
bool ToolbarPresetTree::ResetOnNewFolder(PresetBrowserController& controller, const std::string& folder,
                                         const std::string& presetName) const
{
    if (folder == mLastFolderName || folder == kFilterFolder)
        return false;
    if (folder == kAllFolder || ToolbarTreeRules::IsResultView(controller) ||
        controller.HasOtherActiveFilters()) {
        controller.ResetSelection(false);
        // The preset is selected again only if the results contain it; otherwise the selection
        // stays reset.
        if (const PresetBrowserModel::ResultEntry* entry =
                ToolbarTreeRules::ResultNamed(controller, presetName))
            controller.SelectPreset(entry->preset, entry->filePath);
    }
    return true;
}

bool ToolbarPresetTree::KeepsResult(PresetBrowserController& controller, const std::string& folder,
                                    std::optional<std::int32_t> preSelectedFirstColumn) const
{
    const bool filtered = ToolbarTreeRules::IsFilteredResultShown(controller);
    // For "All" an unfiltered result is kept when the pre-selected position is 0 or absent;
    // position 2, for example, leads to FilterByFolder instead.
    if (folder == kAllFolder)
        return filtered || !(preSelectedFirstColumn && *preSelectedFirstColumn > 0);
    const std::vector<std::string>& types = controller.CurrentFilter().types;
    return filtered || (ToolbarTreeRules::IsSingleTypeTab(controller) && types.front() == folder);
}

// Sets the filter set and the current filter to the same single name, then resets the selection
// and updates the browser. "All" sets neither filter and only does the last two steps.
void ToolbarPresetTree::FilterByFolder(PresetBrowserController& controller, const std::string& folder) const
{
    if (mSubtypeFolders.count(folder) != 0) {
        controller.GetFilterSet(FilterCategory::Subtype).SetSelection({folder}, false);
        controller.CurrentFilter().subtypes = {folder};
    } else if (folder != kAllFolder) {
        controller.GetFilterSet(FilterCategory::Type).SetSelection({folder}, false);
        controller.CurrentFilter().types = {folder};
    }
    controller.ResetSelection(false);
    controller.UpdateBrowser(true, true);
}

// Answers whether the folder was taken out of the first column.
bool ToolbarPresetTree::UpdateFilterFolder(MCBTreeNode& root, PresetBrowserController& controller,
                                           const std::string& folder)
{
    MCBTreeNode* filter = ToolbarTreeRules::ChildAt(root, 1);
    // Without a "Filter" folder, position 1 holds a type folder or nothing, so the name is checked
    // before anything is emptied.
    if (filter == nullptr || filter->name != kFilterFolder)
        return false;
    // The leaves go before their records, which both paths below clear.
    ToolbarTreeRules::EmptyFolder(*filter);
    if (controller.GetBrowseMode() == 0 && folder == kAllFolder) {
        root.RemoveChildAt(1);
        mFilterPresets.clear();
        return true;
    }
    FillWithResults(*filter, controller);
    return false;
}

void ToolbarPresetTree::SelectInController(PresetBrowserController& controller, const PresetDataId& preset)
{
    // A preset without a name resets the selection; a named one with instrument 0 leaves the
    // selection untouched.
    if (preset.name.empty())
        controller.ResetSelection(false);
    else if (preset.instrument != 0)
        controller.SelectPreset(preset, controller.GetPresetFilePath(preset));
}

}  // namespace Velmara::JuceVelmaraLib
