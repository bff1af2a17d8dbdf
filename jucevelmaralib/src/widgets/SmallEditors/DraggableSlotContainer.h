#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/windows/Flex.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class DraggableSlot;

// A flex row ("horizontal-container", default on) or column of DraggableSlot children (element
// "draggable_slot_container") that the user reorders by drag and drop. "nb-slots" (default 4)
// slots; the first parameter is a data parameter holding the order, one byte per position giving
// the slot number shown there; the optional next "nb-slots" discrete parameters hold each slot's
// position (slot k: the first of them + k). An order that is not a permutation is repaired to
// 0, 1, ... and written back; a block of another size shows 0, 1, ... and is logged, not written.
// "DraggableItemIndexChanged" (int) tells the position of a dropped slot.
class DraggableSlotContainer : public DeclarativeUI::Flex,
                               public DeclarativeUI::IViewControlled,
                               public juce::DragAndDropContainer {
public:
    // The parameter checks throw CException.
    DraggableSlotContainer(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds, unsigned slotCount);
    ~DraggableSlotContainer() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const std::vector<std::uint8_t>& GetOrder() const { return mOrder; }
    const std::vector<DraggableSlot*>& GetSlots() const { return mSlots; }

    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    // Moves the dragged slot onto the target's position and writes the order.
    void MoveSlot(DraggableSlot& dragged, DraggableSlot& target);
    // Starts dragging the slot with a snapshot of it (its drag style shown) as the image.
    void StartSlotDrag(DraggableSlot& slot);
    void dragOperationStarted(const juce::DragAndDropTarget::SourceDetails& details) override;
    void dragOperationEnded(const juce::DragAndDropTarget::SourceDetails& details) override;

private:
    void CheckParameters(const std::vector<int>& paramIds);
    // Shows position p to the slot numbered order[p]; slots the order leaves out come last.
    void ArrangeSlots(std::vector<std::uint8_t> order);
    void RefreshSlotOrder();
    void WriteOrder();
    void WritePositions();
    void SetDragHover(bool hover);

    unsigned mSlotCount = 4;
    std::vector<DraggableSlot*> mSlots;
    std::vector<std::uint8_t> mOrder;
    int mOrderParamId = -1;
    int mFirstPositionParamId = -1;
    boost::signals2::signal<void(int)> mIndexChanged;
};

}  // namespace Velmara::JuceVelmaraLib
