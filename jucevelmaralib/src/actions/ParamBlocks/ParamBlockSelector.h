#pragma once

#include "jucevelmaralib/src/DeclarativeUI/BindingOwner.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/actions/ParamBlocks/BlockPattern.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ActionCreation;
}

// The switches of a block selector.
struct BlockSelectorOptions {
    int maxIndex = -1;           // highest selectable block; -1 no limit
    bool firstItemNone = false;  // item 0 of the selection selects no block
    bool ignoreOutside = false;  // target parameters outside every block stay where they are
};

// The "param_block_selector" action: one set of widgets and actions (its "smartcomponent" and
// "action" children, the targets) edits one of several equal parameter blocks, chosen by the
// discrete selection parameter "param". Blocks are found from "block-start-param" patterns holding
// "BLOCK_IDX" ("start-value" the first block's digit). A selection change rebinds every target
// parameter by the block distance and refreshes the target, between "BlockUpdating" (1) and
// "BlockUpdating" (0), then "BlockUpdated"; envelope editor targets hear "BlockUpdating" on their
// "UpdatingParamBlock". A selection past "max-block", equal to the current block or on the none
// item changes nothing. Message thread only.
class ParamBlockSelector : public DeclarativeUI::ISmartComponentListener,
                           private BindingOwner,
                           public DeclarativeUI::IViewControlled,
                           public DeclarativeUI::Signals,
                           public DeclarativeUI::Slots {
public:
    ParamBlockSelector(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                       int selectionId, std::vector<FoundBlock> blocks, BlockSelectorOptions options);

    // Configuration faults (patterns, targets, overlapping blocks, parameters outside them) throw
    // CException with the title.
    static std::unique_ptr<ParamBlockSelector> Create(const DeclarativeUI::ActionCreation& creation);

    // Follows the target's bound parameters from now on; component (may be null) is the widget
    // whose deletion drops the target. A parameter in two blocks, or outside every block unless
    // ignored, throws CException naming the target.
    void AddTarget(const std::string& name, DeclarativeUI::IViewControlled& target,
                   DeclarativeUI::SmartComponent* component);
    void SelectBlock(int block);
    int GetCurrentBlock() const { return mCurrent; }

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void onAllGUILoaded() override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

private:
    struct Target {
        DeclarativeUI::IViewControlled* view;
        DeclarativeUI::SmartComponent* component;  // null for an action
        std::vector<int> blocks;                   // per bound parameter; -1 outside every block
    };
    int BlockOf(int paramId) const;
    [[noreturn]] void ThrowOutside(const std::string& name, DeclarativeUI::IViewControlled& target,
                                   int paramId);
    void Rebind(Target& target, int block);

    DeclarativeUI::IParameterControllerGenerator* mGenerator;  // not owned
    int mSelectionId;
    std::vector<FoundBlock> mBlocks;
    BlockSelectorOptions mOptions;
    int mCurrent = 0;
    std::vector<Target> mTargets;
    boost::signals2::signal<void(int)> mBlockUpdating;
    boost::signals2::signal<void()> mBlockUpdated;
};

}  // namespace Velmara::JuceVelmaraLib
