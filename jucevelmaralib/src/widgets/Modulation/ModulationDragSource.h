#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/IDragSource.h"
#include "jucevelmaralib/src/ModulationQuickEdit/IModulationEditor.h"
#include "jucevelmaralib/src/SmartComponent/MouseEnterGroup.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class DraggableModulationContainer;
class ModulationDragSourceDisplay;

// The button a modulation source is dragged from (element "modulation_drag_source"): "source-index"
// (required, at most 255), "destination-editor-name" (the destination editor it shows when
// hovered) and "show-display-comp-on-hover" (its one ModulationDragSourceDisplay child shows only
// while hovered). A drag starts after 150 ms of mouse drag, in the enclosing draggable container,
// dragging the display (or the button). Signals, when asked for: "IsDragging" (1 at the start, 0 at
// release), "StartDragging", "StopDragging", and "IsDraggedOverByASource" when another source is
// held over this one for 300 ms.
class ModulationDragSource : public Button,
                             public MouseEnterGroup,
                             public IDragSource,
                             public IModulationEditor::OwnerComp,
                             public juce::DragAndDropTarget {
public:
    static constexpr int kDragStartMs = 150;
    static constexpr int kDraggedOverMs = 300;

    struct Settings {
        std::uint8_t sourceIndex = 0;
        std::string destinationEditorName;
        bool showDisplayOnHover = false;
    };
    ModulationDragSource(const std::string& name, bool toggleable, Settings settings);
    ~ModulationDragSource() override;
    // "source-index" above 255 throws the bounded-number error.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Two display children throw CException; the one display is linked to this source and hidden.
    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void GroupEntered(const juce::MouseEvent& event) override;
    void GroupExited(const juce::MouseEvent& event) override;

    // Stops a pending start; the focused source goes back to none unless the pointer is on the button.
    void DragEnded() override;
    std::uint8_t GetSourceIndex() const override { return mSettings.sourceIndex; }
    bool IsPointerOver(juce::Component* component) const override;

    bool IsOwnerHovered() const override { return mHovered; }
    int GetIndex() const override { return mSettings.sourceIndex; }
    juce::Rectangle<int> GetDropArea() const override;
    juce::Component* AsComponent() override { return this; }

    // Another source of the same system held over this one.
    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails&) override {}
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails&) override {}

    void SetContainer(DraggableModulationContainer* container) { mContainer = container; }
    bool IsDragging() const { return mDragging; }
    ModulationDragSourceDisplay* GetDisplay() const { return mDisplay; }
    IModulationEditor* GetDestinationEditor() const { return mDestinationEditor; }

private:
    void StartDrag();
    void EmitFocusedSource(int source);

    Settings mSettings;
    bool mDragging = false;
    bool mHovered = false;
    juce::Point<int> mLastDragPosition;
    ModulationDragSourceDisplay* mDisplay = nullptr;
    DraggableModulationContainer* mContainer = nullptr;
    IModulationEditor* mDestinationEditor = nullptr;
    std::unique_ptr<boost::signals2::signal<void()>> mDraggedOverSignal;
    std::unique_ptr<boost::signals2::signal<void(int)>> mIsDraggingSignal;
    std::unique_ptr<boost::signals2::signal<void()>> mStartSignal;
    std::unique_ptr<boost::signals2::signal<void()>> mStopSignal;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mDragStartTimer;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mDraggedOverTimer;
};

// What a drag source drags when it has one (element "modulation_drag_source_display", title
// only): it answers as the source it is linked to, and without one as no source.
class ModulationDragSourceDisplay : public DeclarativeUI::SmartComponent, public IDragSource {
public:
    using SmartComponent::SmartComponent;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void SetOwner(ModulationDragSource* owner) { mOwner = owner; }
    ModulationDragSource* GetOwner() const { return mOwner; }

    void DragEnded() override;
    std::uint8_t GetSourceIndex() const override;
    bool IsPointerOver(juce::Component* component) const override;
    bool IsSubsystemSource() const override;

private:
    ModulationDragSource* mOwner = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
