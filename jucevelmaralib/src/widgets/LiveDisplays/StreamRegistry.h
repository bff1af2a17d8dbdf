#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IParameterController;
struct StreamRecord;

// Streams found by key: a publisher registers its record for as long as it lives, and its stream
// parameter carries the key, a number. A saved or made-up block can only name a stream that is
// registered now; keys are never reused, so a stale key finds nothing. Any thread may register;
// the lookups run on the message thread.
class StreamRegistration {
public:
    explicit StreamRegistration(StreamRecord& record);
    ~StreamRegistration();
    StreamRegistration(const StreamRegistration&) = delete;
    StreamRegistration& operator=(const StreamRegistration&) = delete;

    std::uint64_t Key() const { return mKey; }
    // The bytes a stream parameter carries: the key, native byte order.
    std::vector<std::uint8_t> KeyBytes() const;

private:
    std::uint64_t mKey;
};

// The registered record of the key; null for 0 or a key no one holds.
StreamRecord* FindStream(std::uint64_t key);
// The key the bytes begin with; 0 when they are fewer than a key.
std::uint64_t ReadStreamKey(const std::uint8_t* data, std::size_t size);
// The key of a stream parameter: 0 unless the controller has its stream available.
std::uint64_t ReadStreamKey(const IParameterController& controller);
// The registered record of the key when it is worth reading (a ring and a rate above 0); else null.
StreamRecord* FindReadableStream(std::uint64_t key);
// The key of a stream parameter whose registered record is worth reading; 0 for none or a null
// controller.
std::uint64_t ReadReadableStreamKey(const IParameterController* controller);

}  // namespace Velmara::JuceVelmaraLib
