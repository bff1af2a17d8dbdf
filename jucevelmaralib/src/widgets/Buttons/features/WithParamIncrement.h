#pragma once

#include "jucevelmaralib/src/widgets/Buttons/features/ButtonFeature.h"

#include "declarativecore/SShared.h"

#include <vector>

namespace Velmara::JuceVelmaraLib {

// The index one step of `increment` leads to from `index` on `count` discrete values: with wrap
// modulo the count, else clamped to the first and last allowed index; skipped values (false in
// `allowed`, empty = all allowed) are passed over in the direction of the step.
int StepDiscreteIndex(int index, int count, int increment, bool wrap, const std::vector<bool>& allowed);

// Each click steps a discrete parameter by "increment" ("wrap", "skip-values"); the button is
// active only while pressed. The step is written on the press with "trig-on-mouse-down", else on
// the release; the other edge writes the value back unchanged.
class WithParamIncrement : public ButtonFeature {
public:
    void SetAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    float ValueForState(bool state) const;
    // A parameter change never changes the state.
    bool StateFromParam(int paramId);

private:
    int mIncrement = 1;
    bool mWrap = true;
    std::vector<bool> mAllowedValues;
};

}  // namespace Velmara::JuceVelmaraLib
