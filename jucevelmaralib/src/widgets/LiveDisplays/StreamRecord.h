#pragma once

#include "jucevelmaralib/src/Utils/RingBuffer.h"

namespace Velmara::JuceVelmaraLib {

// What a stream data parameter publishes: its data begins with the key of this record in the stream
// registry; its publisher owns the record and fills it on its own thread. The displaying widget is
// the ring's only reader.
struct StreamRecord {
    RingBuffer<float>* ring = nullptr;
    float sampleRate = 0.0f;
};

// A record worth reading: it has a ring and a sample rate above 0.
bool IsReadable(const StreamRecord* record);

}  // namespace Velmara::JuceVelmaraLib
