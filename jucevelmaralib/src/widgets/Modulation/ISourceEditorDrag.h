#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/IModulationEditor.h"
#include "jucevelmaralib/src/ModulationQuickEdit/ISidechainEditor.h"

#include <cstdint>
#include <memory>

namespace Velmara::JuceVelmaraLib {

class ModulationDragDest;

// A source editor as the drop destinations drive it while a source is dragged onto one of them.
// The editor writes the modulation matrix; these calls say when.
class ISourceEditorDrag : public virtual ISubsystemEditor {
public:
    virtual IModulationEditor& GetEditor() = 0;
    // Lists the destination under its index among those the editor shows modulations on.
    virtual void RegisterDestination(std::uint32_t index, ModulationDragDest& destination) = 0;
    // A source entered the owner: the editor takes it as owner and, when the source does not
    // modulate it yet, makes the provisional modulation.
    virtual void BeginSourceDrag(IModulationEditor::OwnerComp& owner, std::uint8_t source) = 0;
    // The drag left the owner: the provisional modulation goes; into the editor the knobs stay in
    // place, elsewhere the editor closes.
    virtual void EndSourceDrag(bool intoEditor) = 0;
    // The source was dropped on the owner: the modulation stays.
    virtual void DropSource() = 0;
    // The knob lists of the editor (amount knobs, sidechain knobs) are equally many.
    virtual bool AreKnobListsConsistent() const = 0;
};

// The drag side of the component registered as a source editor: the component itself when it is
// one, an adapter (kept in `adapter`) over the library's source editors, else null.
ISourceEditorDrag* FindSourceEditorDrag(DeclarativeUI::SmartComponent* component,
                                        std::unique_ptr<ISourceEditorDrag>& adapter);

}  // namespace Velmara::JuceVelmaraLib
