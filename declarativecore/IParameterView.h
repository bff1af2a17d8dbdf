#pragma once

#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The widget side of a parameter binding: what the parameter model calls on a bound view. The
// binding itself (controllers, signals and slots) is DeclarativeUI::IViewControlled
// (jucevelmaralib/src/DeclarativeUI), which derives from this.
class IParameterView {
public:
    virtual ~IParameterView() = default;

    // The value of the parameter with that id changed: refresh what the view shows of it.
    virtual void UpdateViewFromModel(std::uint32_t paramId) = 0;

    // The view's own text for the value of one of its parameters by id (-1: the current one).
    virtual void GetParamValueAsString(std::string& text, int paramId) = 0;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
