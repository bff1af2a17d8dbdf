#pragma once

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"

#include "jucevelmaralib/src/PresetWidgets/ToolbarPresetTree.h"

#include <boost/signals2/connection.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPresetManager;

namespace DeclarativeUI {
struct ComponentCreation;
}

// The multi-column browser the preset toolbar opens (element "MCBToolbarPresetBrowser"): "All",
// "Filter" and the type folders of the current instrument's presets in the first column, their
// presets in the second (ToolbarPresetTree). Showing it selects the current preset where the
// preset browser's filters point; choosing a preset hands it to the builder's preset browser
// controller and has the preset toolbar attached to that controller load it. Attributes: those of
// IMCBBrowser, "param" and "show-subtypes-for-types" (";"-separated types whose subtypes are shown
// instead). Shown, it follows the library: a change of the controller's presets (a bank deleted,
// a preset saved) builds its tree again. Without a preset manager or its preset browser
// controller the browser stays empty and the reason is logged on "gui"; nothing is thrown out of
// it. Nothing can be removed or saved here. GUI thread only.
class MCBToolbarBrowser : public IMCBBrowser {
public:
    // The manager is not owned; null leaves the browser empty.
    MCBToolbarBrowser(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                      std::vector<int> paramIds, IPresetManager* manager,
                      const std::string& showSubtypesForTypes);
    ~MCBToolbarBrowser() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The base's selection, then for a leaf chosen for real: the controller follows the preset.
    void SelectNode(MCBTreeNode* node, bool preSelectOnly, int extra) override;
    void SaveCurrent() override {}
    const ToolbarPresetTree& GetTree() const { return mTree; }

protected:
    void CreateDataTree() override;
    MCBTreeNode* FindNodeToSelect() override;
    bool RemoveItem(MCBTreeNode& /*node*/) override { return false; }

private:
    // Throws std::runtime_error kNoPresetBrowserController without a manager.
    IPresetManager& Manager() const;
    // Runs the step; a missing preset browser controller is logged and answers false.
    bool Guarded(const std::function<void()>& step) const;
    // Tells the listener (a dispatcher) that the current preset is here; answers the node shown
    // when that made this browser active and so rebuilt the tree.
    MCBTreeNode* ActivateInListener(MCBTreeNode* found);
    void ChoosePreset(const MCBTreeNode& leaf);
    void LoadSelectionInToolbar();

    IPresetManager* mManager;
    ToolbarPresetTree mTree;
    unsigned mBuildCount = 0;  // tells a tree built meanwhile from the one being built
    boost::signals2::scoped_connection mLibraryChange;
};

}  // namespace Velmara::JuceVelmaraLib
