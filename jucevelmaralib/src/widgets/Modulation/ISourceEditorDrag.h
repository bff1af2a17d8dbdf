#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/IModulationEditor.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Velmara::JuceVelmaraLib {

class ModulationDragDest;

// The "subsystem" flag of a quick editor: it serves the sub-system sources.
class ISubsystemEditor {
public:
    virtual ~ISubsystemEditor() = default;
    virtual bool IsSubsystemEditor() const = 0;
};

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

// A source editor as its sidechain drop zones drive it.
class ISidechainEditor : public virtual ISubsystemEditor {
public:
    virtual IModulationEditor& GetEditor() = 0;
    // A knob entry of this source has a sidechain.
    virtual bool HasSidechainOn(std::uint8_t source) const = 0;
    // Gives the modulation of source on destination the sidechain: the parameter id that undoes it.
    virtual std::optional<int> AssignSidechain(std::uint8_t source, std::uint32_t destination,
                                               std::uint8_t sidechain) = 0;
    virtual void UnassignSidechain(int paramId) = 0;
    virtual std::optional<int> GetProvisionalSidechain() const = 0;
    virtual void SetProvisionalSidechain(std::optional<int> paramId) = 0;
    virtual void SetSourceDragInProgress(bool inProgress) = 0;
    // Hides the drop zones and gives the knobs back their colours.
    virtual void EndSidechainDrag() = 0;
    // The source's colour; none when the editor has no colour for it.
    virtual std::optional<juce::Colour> GetSourceColour(std::uint8_t source) const = 0;
};

// The drag side of the component registered as a source editor: the component itself when it is
// one, an adapter (kept in `adapter`) over the library's source editors, else null.
ISourceEditorDrag* FindSourceEditorDrag(DeclarativeUI::SmartComponent* component,
                                        std::unique_ptr<ISourceEditorDrag>& adapter);

}  // namespace Velmara::JuceVelmaraLib
