#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/IModulationEditor.h"

#include <cstdint>
#include <optional>

namespace Velmara::JuceVelmaraLib {

// The "subsystem" flag of a quick editor: it serves the sub-system sources.
class ISubsystemEditor {
public:
    virtual ~ISubsystemEditor() = default;
    virtual bool IsSubsystemEditor() const = 0;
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

}  // namespace Velmara::JuceVelmaraLib
