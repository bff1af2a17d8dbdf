#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/IModulationEditor.h"

#include <cstdint>
#include <optional>

namespace Velmara::JuceVelmaraLib {

class ModulationDragDest;

// The "subsystem" flag of a quick editor: it serves the sub-system sources.
class ISubsystemEditor {
public:
    virtual ~ISubsystemEditor() = default;
    virtual bool IsSubsystemEditor() const = 0;
};

// A source editor as the drop destinations and sidechain zones drive it while a source is dragged
// onto a destination. The editor writes the modulation matrix; these calls only say when.
class ISourceEditorDrag : public ISubsystemEditor {
public:
    virtual IModulationEditor& GetEditor() = 0;
    // Lists the destination under its index in the editor's destination registry.
    virtual void AddDestination(std::uint32_t index, ModulationDragDest& destination) = 0;
    // A source is dragged onto the owner: the editor takes it as owner (its index and drop area),
    // marks a drag in progress and remembers the dragged source.
    virtual void BeginSourceDrag(IModulationEditor::OwnerComp& owner, std::uint8_t source) = 0;
    virtual void SetSourceDragInProgress(bool inProgress) = 0;
    // A drag went from the owner into the editor: the knobs stay where they are.
    virtual void SetKeepLayout(bool keep) = 0;
    // Rebuilds the knob entries from the matrix for the current destination.
    virtual void CollectEntries() = 0;
    // No knob entry has this source.
    virtual bool IsSourceUnassigned(std::uint8_t source) const = 0;
    // The amount knobs, sidechain knobs and drop zones are equally many.
    virtual bool AreKnobListsConsistent() const = 0;
    // Creates a modulation at the initial amount: its amount parameter id; none when no slot is free.
    virtual std::optional<int> AssignSource(std::uint8_t source, std::uint32_t destination) = 0;
    virtual void UnassignModulation(int amountParamId) = 0;
    // The modulation made by the drag in progress (none when the source modulated already).
    virtual std::optional<int> GetProvisional() const = 0;
    virtual void SetProvisional(std::optional<int> amountParamId) = 0;
    // Ends the display of a modulation on the owner's widgets.
    virtual void ClearModulationOnOwner() = 0;

    // A knob entry of this source has a sidechain.
    virtual bool HasSidechainOn(std::uint8_t source) const = 0;
    // Gives the modulation of source on destination the sidechain: the parameter id that undoes it.
    virtual std::optional<int> AssignSidechain(std::uint8_t source, std::uint32_t destination,
                                               std::uint8_t sidechain) = 0;
    virtual void UnassignSidechain(int paramId) = 0;
    virtual std::optional<int> GetProvisionalSidechain() const = 0;
    virtual void SetProvisionalSidechain(std::optional<int> paramId) = 0;
    // Hides the drop zones and gives the knobs back their colours.
    virtual void EndSidechainDrag() = 0;
    // The source's colour; none when the editor has no colour for it.
    virtual std::optional<juce::Colour> GetSourceColour(std::uint8_t source) const = 0;
};

}  // namespace Velmara::JuceVelmaraLib
