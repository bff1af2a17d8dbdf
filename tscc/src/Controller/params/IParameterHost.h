#pragma once

#include <cstdint>
#include <string>

namespace Velmara {
class USBParameterSet;
}

namespace Velmara::Tessaro {

// What the USB parameter controllers need of the application controller: its parameter set,
// and the road that takes a changed parameter to its handler or to the device.
class IParameterHost {
public:
    virtual ~IParameterHost() = default;
    virtual USBParameterSet& GetParameterSet() = 0;
    // Application parameters go to the controller's own handling, device parameters to the
    // worker that writes them to the device.
    // doNotApply keeps a device parameter's change from the device.
    virtual void ApplyParameterChange(float value, std::int32_t id, const std::string& text,
                                      bool doNotApply) = 0;
};

}  // namespace Velmara::Tessaro
