#pragma once

namespace Velmara::JuceVelmaraLib {

// What other widgets reach of a slider's highlighted region, through a dynamic cast of the
// component: the id of the parameter that holds the region, and resetting or clearing it.
class Highlightable {
public:
    virtual int GetRegionParamId() = 0;
    // Puts a region at the main value, only when none is set.
    virtual void ResetRegion() = 0;
    virtual void ClearRegion() = 0;

protected:
    virtual ~Highlightable() = default;
};

}  // namespace Velmara::JuceVelmaraLib
