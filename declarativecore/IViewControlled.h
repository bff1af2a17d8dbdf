#pragma once

#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The widget side of a parameter binding: what the parameter model calls on a bound view. The
// binding itself (parameter controllers, signals and slots) belongs to the widget layer, which
// implements these operations.
class IViewControlled {
public:
    virtual ~IViewControlled() = default;

    // The value of the parameter with that id changed: refresh what the view shows of it.
    virtual void UpdateViewFromModel(std::uint32_t paramId) = 0;

    // The view's own text for the value of one of its parameters (-1: the main parameter).
    virtual void GetParamValueAsString(std::string& text, int paramIndex) = 0;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
