#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPresetManager;
class MCBTreeNode;
class PresetBrowserController;

// The tree of the toolbar preset browser and what choosing in it does, without the columns. The
// first column holds "All" (every preset of the shown instrument), "Filter" (the browser's current
// results, while a filtered result is shown) and one folder per type with presets, or per subtype
// for the types named to show their subtypes; the presets fill the second column. Choosing a
// preset hands it to the preset browser controller and sets the browser's type filter to the
// chosen folder. Every operation needs the manager's preset database controller and throws
// std::runtime_error kNoPresetBrowserController without it. GUI thread only.
class ToolbarPresetTree {
public:
    static constexpr const char* kAllFolder = "All";
    static constexpr const char* kFilterFolder = "Filter";

    // What the browser selects when it shows.
    struct Target {
        MCBTreeNode* node = nullptr;   // null: nothing to select
        bool selectFolder = false;     // a folder selected for real, not only pre-selected
        bool activateBrowser = false;  // the node is the current preset: this browser becomes the active one
    };
    // What the browser does after a preset was chosen.
    struct Choice {
        bool filterFolderRemoved = false;  // the columns and their rows must be refreshed
        bool loadSelection = false;        // the controller's attached toolbar loads its selection
    };

    // The types named by the ";"-separated list show their subtypes instead (empty fields skipped).
    explicit ToolbarPresetTree(const std::string& showSubtypesForTypes);
    ~ToolbarPresetTree();

    // A new tree (root depth -1) of the current preset's instrument, or of the edited part's on a
    // multi-part instrument. The leaves point into this object's preset lists: a tree built before
    // must be destroyed first, and no tree outlives this object.
    std::unique_ptr<MCBTreeNode> Build(IPresetManager& manager);
    // The current preset in the folder the browser's filters name, else that folder (null when
    // the first column has none), or the first leaf of the tree when no filter names one.
    Target FindNodeToSelect(MCBTreeNode& root, IPresetManager& manager);
    // A preset leaf chosen for real: the controller's filters, results and selection follow it,
    // and the "Filter" folder is refilled (or removed once back in "All" without a result view).
    // preSelectedFirstColumn is the first-column position of the browser's pre-selected node. A
    // leaf that stands for no preset changes nothing.
    Choice ChoosePreset(MCBTreeNode& root, const MCBTreeNode& leaf, IPresetManager& manager,
                        std::optional<std::int32_t> preSelectedFirstColumn);

    const std::string& GetLastFolderName() const { return mLastFolderName; }
    std::optional<std::int32_t> GetInstrumentKey() const { return mInstrumentKey; }
    std::int32_t GetCategory() const { return mCategory; }

private:
    void ReadInstrument(const IPresetManager& manager);
    std::vector<std::string> FolderNames(PresetBrowserController& controller);
    void AddTypeFolders(MCBTreeNode& root, const std::vector<std::string>& names) const;
    void FillWithResults(MCBTreeNode& folder, PresetBrowserController& controller);
    MCBTreeNode* FolderToSelect(MCBTreeNode& root, PresetBrowserController& controller,
                                const PresetDataId& current, bool& fromFilters) const;
    bool ResetOnNewFolder(PresetBrowserController& controller, const std::string& folder,
                          const std::string& presetName) const;
    bool KeepsResult(PresetBrowserController& controller, const std::string& folder,
                     std::optional<std::int32_t> preSelectedFirstColumn) const;
    void FilterByFolder(PresetBrowserController& controller, const std::string& folder) const;
    bool UpdateFilterFolder(MCBTreeNode& root, PresetBrowserController& controller,
                            const std::string& folder);
    static void SelectInController(PresetBrowserController& controller, const PresetDataId& preset);

    std::optional<std::int32_t> mInstrumentKey;
    std::int32_t mCategory = 2;
    std::vector<std::string> mShowSubtypesFor;
    std::set<std::string> mSubtypeFolders;  // the subtypes shown in place of their listed types
    std::string mLastFolderName;
    std::vector<PresetDataId> mPresets;
    // A copy of the results the "Filter" folder shows: the controller replaces its own at every refresh.
    std::vector<PresetDataId> mFilterPresets;
};

}  // namespace Velmara::JuceVelmaraLib
