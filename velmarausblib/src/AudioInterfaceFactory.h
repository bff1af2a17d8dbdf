#pragma once

#include "velmarausblib/src/Descriptors.h"
#include "velmarausblib/src/UsbTypes.h"

#include <memory>

namespace Velmara::USB {

class AudioInterface;

// Builds the audio-control interface of a unit, whatever its back end: the driver-API audio
// interface.
std::shared_ptr<AudioInterface> CreateAudioInterface(const InterfaceDescriptor& descriptor,
                                                     std::shared_ptr<DeviceContext> context);

}  // namespace Velmara::USB
