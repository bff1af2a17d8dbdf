#pragma once

#include "velmarausblib/src/Descriptors.h"
#include "velmarausblib/src/IUsbGenericIface.h"
#include "velmarausblib/src/UsbTypes.h"

#include <memory>
#include <vector>

namespace Velmara::USB {

class DfuInterface;

// Opens a unit of the audio driver through a new main interface and lists the interface kinds it
// offers: DFU when its properties say so, the forced kind, audio for an audio-class unit. Fills
// the context's serial, manufacturer and product from the driver's properties. Nothing is listed
// when the unit does not open.
std::vector<InterfaceKind> DiscoverDriverInterfaces(DeviceContext& context, const OpenParameters& parameters,
                                                    InterfaceKind forcedKind,
                                                    std::unique_ptr<IUsbGenericIface>& mainInterface);

// The DFU interface of a unit under the audio driver.
std::shared_ptr<DfuInterface> CreateDriverDfuInterface(const InterfaceDescriptor& descriptor,
                                                       std::shared_ptr<DeviceContext> context);

}  // namespace Velmara::USB
