#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/MouseGroups.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class DraggableSlotContainer;

// One reorderable slot (element "draggable_slot") of a DraggableSlotContainer: "slot-index" is
// its slot number, "drag-handles" the comma-separated names of the components that drag it (none:
// the slot itself drags). While it is dragged the component "<name>_Drag_and_Drop_Style", when
// there is one, is shown in the drag image only; dragging it over another slot moves it there.
class DraggableSlot : public DeclarativeUI::SmartComponentMouseGroup,
                      public juce::DragAndDropTarget,
                      public DeclarativeUI::ISmartComponentListener {
public:
    DraggableSlot(const std::string& name, DeclarativeUI::SShared& shared);
    ~DraggableSlot() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    std::uint8_t GetSlotNumber() const { return mSlotNumber; }
    void SetContainer(DraggableSlotContainer* container) { mContainer = container; }
    DeclarativeUI::SmartComponent* GetDragStyle() const { return mDragStyle; }
    bool IsDragging() const { return mDragging; }
    // The hovered look ("bg-image-hover") for every slot while a slot is dragged.
    void SetDragHover(bool hover);
    bool IsHovered() const override;

    // Looks the handles up; a missing one throws "[DraggableSlot] component <name> not found".
    void UpdateAfterChildrenLoading() override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails&) override {}
    void itemDragExit(const SourceDetails&) override {}
    void itemDropped(const SourceDetails&) override {}
    bool shouldDrawDragImageWhenOver() override { return true; }

    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void MouseEntered(DeclarativeUI::SmartComponent* handle, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* handle, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* handle, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* handle, const juce::MouseEvent& e) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

private:
    void ReadAttributes(const XmlNode& node, const XmlNode* style);
    void StartDrag();
    void EndDrag();

    DeclarativeUI::SmartComponent* mDragStyle = nullptr;
    bool mDragging = false;
    bool mDragHover = false;
    std::uint8_t mSlotNumber = 0;
    DraggableSlotContainer* mContainer = nullptr;
    DeclarativeUI::SShared& mShared;
    std::vector<std::string> mHandleNames;
    std::vector<DeclarativeUI::SmartComponent*> mHandles;
};

}  // namespace Velmara::JuceVelmaraLib
