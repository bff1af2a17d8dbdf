#include "velmarausblib/src/AudioInterfaceFactory.h"

#include "velmarausblib/src/AudioInterface.h"

namespace Velmara::USB {

std::shared_ptr<AudioInterface> CreateAudioInterface(const InterfaceDescriptor&, std::shared_ptr<DeviceContext>)
{
    return nullptr;
}

}  // namespace Velmara::USB
