#pragma once

#include "jucevelmaralib/src/Utils/RingBuffer.h"

#include <cstddef>
#include <cstdint>

namespace Velmara::JuceVelmaraLib {

class IParameterController;

// What a stream data parameter publishes: its data begins with the address of this record, which
// its publisher owns and fills on its own thread. The displaying widget is the ring's only reader.
struct StreamRecord {
    RingBuffer<float>* ring = nullptr;
    float sampleRate = 0.0f;
};

// The record whose address begins the bytes; null when they are fewer than an address or it is null.
StreamRecord* ReadStreamRecord(const std::uint8_t* data, std::size_t size);
// The record of a stream parameter: null unless the controller has its stream available.
StreamRecord* ReadStreamRecord(const IParameterController& controller);
// A record worth reading: it has a ring and a sample rate above 0.
bool IsReadable(const StreamRecord* record);

}  // namespace Velmara::JuceVelmaraLib
