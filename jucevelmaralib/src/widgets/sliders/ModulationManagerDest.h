#pragma once

namespace Velmara::JuceVelmaraLib {

// A modulation destination as the modulation manager sees it: the manager numbers its
// destinations, rebinds their amount (and activated) parameters to the selected source and
// switches them into edit mode while a source is selected.
class ModulationManagerDest {
public:
    virtual int GetAmountParamIndex() = 0;
    // -1 when the destination has no activated parameter.
    virtual int GetActivatedParamIndex() = 0;
    // -1 when the destination has no assigned parameter.
    virtual int GetAssignedParamIndex() = 0;
    virtual void SetDestinationIndex(int index) = 0;
    // The amount that means no modulation.
    virtual float GetDefaultAmount() = 0;
    virtual void SetEditMode(bool on) = 0;

protected:
    ~ModulationManagerDest() = default;
};

}  // namespace Velmara::JuceVelmaraLib
