/*
 * Keeps a set of slots in an order stored as bytes in a data parameter, and lets drags change it.
 * Model changes enter through UpdateViewFromModel, drags through MoveSlot; both use ArrangeSlots
 * to sort mSlots and refresh the layout, and the write methods send the result back. mOrder holds
 * slot numbers by position, and mSlots holds the matching components. The constructor checks the
 * parameters, and the slots are collected once the children are loaded.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/DraggableSlotContainer.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DataBlock.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DraggableSlot.h"
#include "jucevelmaralib/src/widgets/SmallEditors/SlotBlocks.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

DraggableSlotContainer::DraggableSlotContainer(const std::string& name,
                                               DeclarativeUI::IParameterControllerGenerator* generator,
                                               const std::vector<int>& paramIds, unsigned slotCount)
    : Flex(name), IViewControlled(generator, paramIds, this), mSlotCount(slotCount)
{
    // Runs after the view base has been constructed with these ids, since the checks query the
    // parameters through it.
    CheckParameters(paramIds);
    RegisterSignal("DraggableItemIndexChanged", &mIndexChanged);
}

DraggableSlotContainer::~DraggableSlotContainer() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> DraggableSlotContainer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    // The limit of 255 lets slot numbers, counted from 0, fit the single bytes of the order.
    const unsigned count = XMLUtils::GetBoundedUnsignedAttribute(&creation.node, style, "nb-slots", 4, 255,
                                                                 creation.shared.numericConstants);
    auto container = std::make_unique<DraggableSlotContainer>(creation.title, attributes.builder,
                                                              ParamIdsOf(attributes), count);
    const bool horizontal = GetStyledBoolAttribute(&creation.node, style, "horizontal-container", true,
                                                   creation.shared.numericConstants);
    container->InitFromNode(creation.node, creation.shared, style, horizontal);
    return container;
}

void DraggableSlotContainer::CheckParameters(const std::vector<int>& paramIds)
{
    const std::string prefix = "DraggableSlotContainer: ";
    if (paramIds.empty())
        VELMARA_THROW(prefix + "missing mandatory parameter (processing order).");
    mOrderParamId = paramIds.front();
    IParameterController* order = GetParamController(mOrderParamId);
    if (order == nullptr || !order->IsRawData())
        VELMARA_THROW(prefix + "the first parameter must be a data (processing order).");
    // Just a block that is too large is refused here; a smaller one passes and is handled in
    // UpdateViewFromModel.
    if (order->GetRawValue().size > mSlotCount)
        VELMARA_THROW(prefix + "data size > number of slot. Should be " + std::to_string(mSlotCount) +
                      " bytes.");
    if (paramIds.size() == 1)
        return;
    // Either the order parameter stands alone or there is one position parameter per slot as well:
    // 4 slots need 1 or 5 ids.
    if (paramIds.size() != mSlotCount + 1)
        VELMARA_THROW(prefix + "the number of slot defined in the xml attribute (" +
                      std::to_string(mSlotCount) + ") is different than the number of parameters( " +
                      std::to_string(paramIds.size()) + ").");
    for (std::size_t i = 1; i < paramIds.size(); ++i)
        if (!IsParamDiscrete(paramIds[i]) || GetParamNbItems(paramIds[i]) != static_cast<int>(mSlotCount))
            VELMARA_THROW(prefix + "wrong discrete value nb for part size.");
    // Just the first id is kept. WritePositions adds the slot number to it, so it relies on the
    // position parameters having consecutive ids.
    mFirstPositionParamId = paramIds[1];
}

void DraggableSlotContainer::UpdateAfterChildrenLoading()
{
    // Rebuilds the list from the children, skipping those that are not slots. Each slot gets its
    // container here, without which it ignores drags.
    mSlots.clear();
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i)
        if (auto* slot = dynamic_cast<DraggableSlot*>(GetOwnedChildAt(i))) {
            slot->SetContainer(this);
            mSlots.push_back(slot);
        }
    mOrder = IdentitySlotOrder(mSlots.size());
    Flex::UpdateAfterChildrenLoading();
    // Loads the stored order now, as there were no slots to arrange before.
    UpdateViewFromModel(static_cast<std::uint32_t>(mOrderParamId));
}

void DraggableSlotContainer::UpdateViewFromModel(std::uint32_t paramId)
{
    // The order parameter alone decides the arrangement; position parameters are output, and
    // changes to them are ignored.
    if (static_cast<int>(paramId) != mOrderParamId)
        return;
    const IParameterController::RawValue raw = GetParamController(mOrderParamId)->GetRawValue();
    if (raw.size != mSlotCount) {
        LOG_ERROR("parameters", GetName() + ": slot order of " + std::to_string(raw.size) + " bytes, not " +
                                    std::to_string(mSlotCount));
        // Shows the default order without writing it, so the stored block stays as it is.
        ArrangeSlots(IdentitySlotOrder(mSlotCount));
        return;
    }
    if (const auto order = ReadSlotOrder(raw.data, raw.size)) {
        ArrangeSlots(*order);
        // The positions follow from the order, so they are brought in line whenever a valid one is
        // read.
        WritePositions();
        return;
    }
    // The bytes were not a usable order. WriteOrder sends mOrder, so the default has to be put
    // there first.
    mOrder = IdentitySlotOrder(mSlotCount);
    WriteOrder();
}

// Sorts the slots by the given numbers: order 2, 0, 1 puts slot 2 first, then 0, then 1. The check
// for placed slots keeps a repeated number from adding a component twice, and slots not named in
// the order follow in their previous sequence, so none is lost.
void DraggableSlotContainer::ArrangeSlots(std::vector<std::uint8_t> order)
{
    mOrder = std::move(order);
    std::vector<DraggableSlot*> arranged;
    const auto placed = [&](DraggableSlot* slot) {
        return std::find(arranged.begin(), arranged.end(), slot) != arranged.end();
    };
    for (std::uint8_t number : mOrder)
        for (DraggableSlot* slot : mSlots)
            if (slot->GetSlotNumber() == number && !placed(slot))
                arranged.push_back(slot);
    for (DraggableSlot* slot : mSlots)
        if (!placed(slot))
            arranged.push_back(slot);
    mSlots = std::move(arranged);
    RefreshSlotOrder();
}

void DraggableSlotContainer::MoveSlot(DraggableSlot& dragged, DraggableSlot& target)
{
    std::vector<std::uint8_t> order = MoveInOrder(mOrder, dragged.GetSlotNumber(), target.GetSlotNumber());
    // Ends here when the move changes nothing, which avoids needless layouts and parameter writes.
    if (order == mOrder)
        return;
    // Must come before the writes, because both read the mOrder that it sets.
    ArrangeSlots(std::move(order));
    WriteOrder();
    WritePositions();
}

void DraggableSlotContainer::RefreshSlotOrder()
{
    // The child order follows the index in mSlots; the layout is updated once, after all slots
    // have their place.
    for (std::size_t p = 0; p < mSlots.size(); ++p)
        SetChildOrder(mSlots[p], static_cast<int>(p));
    UpdateLayout();
}

void DraggableSlotContainer::WriteOrder()
{
    WriteDataBlock(*this, mOrderParamId, mOrder);
}

void DraggableSlotContainer::WritePositions()
{
    // The id stays at -1 when just the order parameter was given.
    if (mFirstPositionParamId < 0)
        return;
    // Writes the inverse of the order, a position for each slot number. With order 2, 0, 1, the
    // parameter of slot 2 gets the value for position 0, that of slot 0 the value for 1, and that
    // of slot 1 the value for 2. The loop stops at a number outside the slot range, which would
    // address a foreign parameter.
    for (std::size_t p = 0; p < mOrder.size() && mOrder[p] < mSlotCount; ++p)
        SetParamValue(mFirstPositionParamId + mOrder[p], SlotPositionValue(p, mSlotCount), true);
}

void DraggableSlotContainer::StartSlotDrag(DraggableSlot& slot)
{
    DeclarativeUI::SmartComponent* style = slot.GetDragStyle();
    // The style component is visible just while the snapshot is taken, so it appears in the drag
    // image and not in the slot itself.
    if (style != nullptr)
        style->setVisible(true);
    const juce::Image snapshot = slot.createComponentSnapshot(slot.getLocalBounds());
    if (style != nullptr)
        style->setVisible(false);
    // The slot is passed as the source component; the drag callbacks and the target slots cast it
    // back to recognise it.
    startDragging(juce::var(""), &slot, juce::ScaledImage(snapshot));
}

void DraggableSlotContainer::SetDragHover(bool hover)
{
    for (DraggableSlot* slot : mSlots)
        slot->SetDragHover(hover);
}

void DraggableSlotContainer::dragOperationStarted(const juce::DragAndDropTarget::SourceDetails& details)
{
    auto* slot = dynamic_cast<DraggableSlot*>(details.sourceComponent.get());
    if (slot == nullptr)
        return;
    // Hides the slot itself, so that its image under the pointer is what the user sees. The
    // snapshot was taken earlier and is not affected.
    slot->setVisible(false);
    SetDragHover(true);
}

void DraggableSlotContainer::dragOperationEnded(const juce::DragAndDropTarget::SourceDetails& details)
{
    auto* slot = dynamic_cast<DraggableSlot*>(details.sourceComponent.get());
    if (slot != nullptr) {
        slot->setVisible(true);
        const auto at = std::find(mSlots.begin(), mSlots.end(), slot);
        // The moves were already made during the drag, so the index in mSlots is the final
        // position. The signal is sent even when the slot ends where it began.
        if (at != mSlots.end())
            mIndexChanged(static_cast<int>(at - mSlots.begin()));
    }
    // Runs for other sources too, so no slot keeps the hovered look after a drag.
    SetDragHover(false);
}

}  // namespace Velmara::JuceVelmaraLib
