#pragma once

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/UndoTexts.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class Button;
namespace DeclarativeUI {
struct ComponentCreation;
}

// The element "undosystemdisplay": three owned buttons "Undo", "Redo" and "ShowHistory" over the
// preset manager's undo system. "Undo" and "Redo" are enabled when the history can move that way,
// undo or redo on a click, and their tooltips name the step they would revert or repeat, cut to
// "tooltip-max-length" (default 150). "ShowHistory" acts through the GUI file's connections.
// Without an undo system, or for a missing button, the buttons stay disabled.
class UndoSystemDisplay : public DeclarativeUI::SmartComponent,
                          public DeclarativeUI::ISmartComponentListener,
                          public IUndoSystem::Listener {
public:
    // The undo system is not owned and may be null.
    UndoSystemDisplay(const std::string& name, IUndoSystem* undoSystem, TooltipLimit limit);
    ~UndoSystemDisplay() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const TooltipLimit& GetTooltipLimit() const { return mLimit; }

    void UpdateAfterChildrenLoading() override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void OnUndoHistoryChanged() override;

private:
    UndoHistory* History() const { return mUndoSystem != nullptr ? &mUndoSystem->GetHistory() : nullptr; }
    Button* FindButton(const char* name);
    void ShowState(Button* button, bool redo);

    IUndoSystem* mUndoSystem;
    Button* mUndo = nullptr;
    Button* mRedo = nullptr;
    TooltipLimit mLimit;
};

}  // namespace Velmara::JuceVelmaraLib
