#pragma once

#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <boost/signals2/signal.hpp>

#include <memory>

// What the parameter-bound buttons share: their parameter signals and the controller's press filter.
namespace Velmara::JuceVelmaraLib::ParameterButtons {

inline void FireValueChanged(const std::unique_ptr<boost::signals2::signal<void(double)>>& signal,
                             float value)
{
    if (signal)
        (*signal)(value);
}

inline void FireValueChangedWithId(const std::unique_ptr<boost::signals2::signal<void(int, float)>>& signal,
                                   int paramId, float value)
{
    if (signal)
        (*signal)(paramId, value);
}

// Whether the parameter's controller takes the press for itself.
inline bool PressTaken(IParameterController* controller, const juce::MouseEvent& e)
{
    return controller != nullptr && controller->HandleMouseDown(e.mods.getRawFlags());
}

using DeclarativeUI::RegisterParamTooltip;

}  // namespace Velmara::JuceVelmaraLib::ParameterButtons
