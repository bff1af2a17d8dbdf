#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/IModulationEditor.h"
#include "jucevelmaralib/src/ModulationQuickEdit/ModulationDisplayTarget.h"
#include "jucevelmaralib/src/SmartComponent/MouseEnterGroup.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/Modulation/ISourceEditorDrag.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IDragSource;
class WithModulationDisplay;

// The drop end of modulation drag and drop, owned by the component that is the destination:
// "dest-index" (default 0; a draggable container may give another) and "source-editor-name"
// (required), the source editor it shows when hovered and drives while a source is dragged onto
// it. A source it does not modulate yet gets a provisional modulation on entry, removed when the
// drag leaves both the destination and the editor, kept on drop. Only sources of the editor's
// system and below its source count are accepted; another index is logged and writes nothing.
class ModulationDragDest : public juce::DragAndDropTarget,
                           public MouseEnterGroup,
                           public IModulationEditor::OwnerComp,
                           public IModulationDisplayTarget {
public:
    // A null owner throws "[ModulationDragDest] The owner is not allowed to be null"; a missing
    // "source-editor-name" throws the required-attribute error.
    ModulationDragDest(DeclarativeUI::SmartComponent* owner, const XmlNode& node,
                       DeclarativeUI::SShared& shared);
    ~ModulationDragDest() override;

    // After the whole GUI is loaded: finds the source editor (a warning when none has the name),
    // the owner's modulation displays, gives them the destination index and registers with the
    // editor when both exist.
    void InitSourceEditorRef(DeclarativeUI::SShared& shared);
    // Binds every display to the modulation's amount (and activation) parameter, in its colour.
    void ShowModulationDisplay(const ShownModulation& modulation) override;
    void ClearModulationDisplay() override;
    // The first visible display's value.
    std::optional<ShownDestinationValue> GetShownValue() const override;
    void SetDestinationIndex(std::uint32_t index) { mIndex = index; }

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails&) override {}
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;
    bool shouldDrawDragImageWhenOver() override { return true; }

    void GroupEntered(const juce::MouseEvent& event) override;
    void GroupExited(const juce::MouseEvent& event) override;

    bool IsOwnerHovered() const override { return mHovered; }
    int GetIndex() const override { return static_cast<int>(mIndex); }
    // The owner's bounds in the coordinates of the editor's parent; without an editor, its own.
    juce::Rectangle<int> GetDropArea() const override;
    juce::Component* AsComponent() override { return mOwner; }

    ISourceEditorDrag* GetSourceEditor() const { return mEditor; }
    const std::vector<WithModulationDisplay*>& GetDisplays() const { return mDisplays; }
    bool IsSubsystem() const { return mSubsystem; }
    DeclarativeUI::SmartComponent& GetOwnerComponent() const { return *mOwner; }

private:
    // A source the editor has (any source without an editor).
    bool IsKnownSource(const IDragSource& source) const;
    // The editor when the drag is of a modulation source it has; else null.
    ISourceEditorDrag* DragPartner(const SourceDetails& details) const;

    DeclarativeUI::SmartComponent* mOwner;
    std::string mSourceEditorName;
    std::unique_ptr<ISourceEditorDrag> mEditorAdapter;
    ISourceEditorDrag* mEditor = nullptr;
    std::uint32_t mIndex = 0;
    bool mHovered = false;
    bool mSubsystem = false;
    std::vector<WithModulationDisplay*> mDisplays;
};

// The plain component that is a drop destination (element "modulation_drag_dest"); signal
// "MouseIsOverGroup" (1 on entering the group, 0 on leaving) when asked for.
class ModulationDragDestComponent : public DeclarativeUI::SmartComponent, public ModulationDragDest {
public:
    ModulationDragDestComponent(const std::string& name, const XmlNode& node, DeclarativeUI::SShared& shared);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    void GroupEntered(const juce::MouseEvent& event) override;
    void GroupExited(const juce::MouseEvent& event) override;

private:
    std::unique_ptr<boost::signals2::signal<void(int)>> mIsOverSignal;
};

}  // namespace Velmara::JuceVelmaraLib
