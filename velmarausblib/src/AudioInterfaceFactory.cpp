/*
 * Creates the driver-API implementation behind the abstract AudioInterface type, so callers share
 * ownership without needing the concrete class or its header.
 */
#include "velmarausblib/src/AudioInterfaceFactory.h"

#include "velmarausblib/src/driverapi/TUSBAudioInterface.h"

namespace Velmara::USB {

std::shared_ptr<AudioInterface> CreateAudioInterface(const InterfaceDescriptor& descriptor,
                                                     std::shared_ptr<DeviceContext> context)
{
    return std::make_shared<TUSBAudioInterface>(descriptor, std::move(context));
}

}  // namespace Velmara::USB
