/*
 * Moves the targets' bound parameter ids from one block to another when the selection parameter
 * changes. AddTarget notes once, for each binding slot, which configured range its id lies in.
 * UpdateViewFromModel turns the selection item into a block index, and SelectBlock has Rebind
 * shift the ids by the distance from mCurrent. The shift is relative, so mCurrent has to match the
 * block the targets are bound to; it starts at 0, hence targets are added while bound to the first
 * block.
 */
#include "jucevelmaralib/src/actions/ParamBlocks/ParamBlockSelector.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <utility>

namespace Velmara::JuceVelmaraLib {

// The selection parameter is the sole id handed to IViewControlled, which is why index 0 is its
// controller elsewhere.
ParamBlockSelector::ParamBlockSelector(const std::string& title,
                                       DeclarativeUI::IParameterControllerGenerator* generator,
                                       int selectionId, std::vector<FoundBlock> blocks,
                                       BlockSelectorOptions options)
    : ISmartComponentListener(title),
      BindingOwner(title, *this, *this),
      IViewControlled(generator, {selectionId}, this),
      mGenerator(generator),
      mSelectionId(selectionId),
      mBlocks(std::move(blocks)),
      mOptions(options)
{
    // onAllGUILoaded connects by this name, so the two strings must stay equal.
    RegisterSignal("BlockUpdating", &mBlockUpdating);
    RegisterSignal("BlockUpdated", &mBlockUpdated);
}

int ParamBlockSelector::BlockOf(int paramId) const
{
    // Ranges are half open: with first 200 and size 12, id 211 is inside and 212 is not. The loop
    // goes on after a hit to detect a second range holding the same id, so an overlap shows up
    // only when a looked-up parameter lies in it.
    int found = -1;
    for (std::size_t b = 0; b < mBlocks.size(); ++b) {
        if (paramId < mBlocks[b].first || paramId >= mBlocks[b].first + mBlocks[b].size)
            continue;
        if (found != -1)
            VELMARA_THROW(GetListenerName() +
                          ": blocks managed by the same param_block_selector can't overlap !");
        found = static_cast<int>(b);
    }
    return found;
}

void ParamBlockSelector::ThrowOutside(const std::string& name, DeclarativeUI::IViewControlled& target,
                                      int paramId)
{
    std::string ranges;
    for (const FoundBlock& block : mBlocks) {
        // The end is exclusive: the id printed here is the first one after the block.
        const int end = block.first + block.size;
        ranges += (ranges.empty() ? "between " : "  or between ") + ParameterName(mGenerator, block.first) +
                  " (id " + std::to_string(block.first) + ") and " + ParameterName(mGenerator, end) +
                  " (id " + std::to_string(end) + ").\n";
    }
    VELMARA_THROW("ParamBlockSelector '" + GetListenerName() + "': Bad parameter in target \"" + name +
                  "\":\n  Got param " + target.GetParamName(paramId) + " (id " + std::to_string(paramId) +
                  ").\n  But expected a param " + ranges + "  You might want to add \"" + name +
                  "\" to the exclude list, or check the block-start-param attributes.\n");
}

void ParamBlockSelector::AddTarget(const std::string& name, DeclarativeUI::IViewControlled& target,
                                   DeclarativeUI::SmartComponent* component)
{
    Target record{&target, component, {}};
    // Unbound slots (-1) get an entry too, which keeps record.blocks parallel to the target's
    // binding indices, as Rebind relies on.
    for (int index = 0; index < static_cast<int>(target.GetParams().size()); ++index) {
        const int id = target.GetParamIdFromIdx(index);
        const int block = id == -1 ? -1 : BlockOf(id);
        if (id != -1 && block == -1 && !mOptions.ignoreOutside)
            ThrowOutside(name, target, id);
        record.blocks.push_back(block);
    }
    // The record holds raw pointers, so the deletion callback has to remove it. Reaching this
    // point means no parameter was refused; a throw above leaves neither listener nor record.
    if (component)
        component->AddListener(this);
    mTargets.push_back(std::move(record));
}

void ParamBlockSelector::UpdateViewFromModel(std::uint32_t paramId)
{
    if (static_cast<int>(paramId) != mSelectionId)
        return;
    int index = GetParamControllerAt(0)->GetDiscreteIndex();
    // The decrement happens after the comparison and only with a none item: item 0 leaves, item 3
    // becomes block 2.
    if (mOptions.firstItemNone && index-- == 0)
        return;
    if (index == mCurrent || (mOptions.maxIndex >= 0 && index > mOptions.maxIndex))
        return;
    SelectBlock(index);
}

void ParamBlockSelector::SelectBlock(int block)
{
    // Listeners hear 1 before any id moves and 0 once all targets are rebound. mCurrent changes
    // after the loop because Rebind measures the distance from the old block.
    mBlockUpdating(1);
    for (Target& target : mTargets)
        Rebind(target, block);
    mCurrent = block;
    mBlockUpdating(0);
    mBlockUpdated();
}

void ParamBlockSelector::Rebind(Target& target, int block)
{
    for (int index = 0; index < static_cast<int>(target.blocks.size()); ++index) {
        const int id = target.view->GetParamIdFromIdx(index);
        const int owner = target.blocks[static_cast<std::size_t>(index)];
        // The owner comes from the record, since a moved id may no longer lie in its first range.
        // A slot that was unbound when added has owner -1; if bound by now, it can still move when
        // there is a single block size to use, but not when there are several.
        if (id == -1 || (owner == -1 && (mOptions.ignoreOutside || mBlocks.size() != 1)))
            continue;
        const int size = mBlocks.size() == 1 ? mBlocks.front().size
                                             : mBlocks[static_cast<std::size_t>(owner)].size;
        // With size 12, id 203 going from block 0 to 2 becomes 203 + 2 * 12 = 227; going on to
        // block 1 gives 227 - 12 = 215.
        target.view->SetParamIdAtIndex(index, id + (block - mCurrent) * size);
    }
    target.view->RefreshAllParams();
}

void ParamBlockSelector::onAllGUILoaded()
{
    for (const Target& target : mTargets) {
        // Action targets have a null component, for which the cast yields null, so they are
        // skipped like other widgets.
        auto* editor = dynamic_cast<BasicMultiPointEnvelopEditor*>(target.component);
        if (!editor)
            continue;
        DeclarativeUI::SignalConnector connector(this, static_cast<DeclarativeUI::Slots*>(editor));
        if (!connector.Connect("BlockUpdating", "UpdatingParamBlock"))
            VELMARA_THROW(
                "Cannot connect signal BlockUpdating from ParamBlockSelector to slot UpdatingParamBlock from "
                "BasicMultiPointEnvelopEditor");
    }
}

// A deleted widget is no target any more.
void ParamBlockSelector::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    std::erase_if(mTargets, [component](const Target& target) { return target.component == component; });
}

}  // namespace Velmara::JuceVelmaraLib
