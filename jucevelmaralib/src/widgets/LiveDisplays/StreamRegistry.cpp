/*
 * Gives each registered stream record a number and finds the record again from the bytes a
 * parameter carries. The path runs from controller to bytes, to key, to record, and a key of 0
 * means none at each step. One mutex guards the map and the counter; the map holds plain pointers,
 * which the registration's destructor takes out again.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRegistry.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRecord.h"

#include "declarativecore/IParameterController.h"

#include <cstring>
#include <map>
#include <mutex>

namespace Velmara::JuceVelmaraLib {
namespace {

struct Registry {
    std::mutex mutex;  // guards everything below
    std::map<std::uint64_t, StreamRecord*> records;
    std::uint64_t lastKey = 0;
};

Registry& TheRegistry()
{
    // Created on first use, which the language makes thread-safe, so registrations may come from
    // any thread.
    static Registry registry;
    return registry;
}

}  // namespace

StreamRegistration::StreamRegistration(StreamRecord& record)
{
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    // Incrementing first makes 1 the lowest key and leaves 0 free to mean none.
    mKey = ++registry.lastKey;
    registry.records.emplace(mKey, &record);
}

StreamRegistration::~StreamRegistration()
{
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    registry.records.erase(mKey);
}

std::vector<std::uint8_t> StreamRegistration::KeyBytes() const
{
    std::vector<std::uint8_t> bytes(sizeof(mKey));
    std::memcpy(bytes.data(), &mKey, sizeof(mKey));
    return bytes;
}

StreamRecord* FindStream(std::uint64_t key)
{
    Registry& registry = TheRegistry();
    // The lock covers the lookup only; the returned pointer is valid as long as its registration
    // and record live.
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.records.find(key);
    return found != registry.records.end() ? found->second : nullptr;
}

std::uint64_t ReadStreamKey(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t key = 0;
    // Copying works at any alignment, and bytes beyond the key are ignored.
    if (data != nullptr && size >= sizeof(key))
        std::memcpy(&key, data, sizeof(key));
    return key;
}

std::uint64_t ReadStreamKey(const IParameterController& controller)
{
    // Checked before the bytes, so an ordinary data block is not taken for a key.
    if (!controller.IsStreamAvailable())
        return 0;
    const IParameterController::RawValue raw = controller.GetRawValue();
    return ReadStreamKey(raw.data, raw.size);
}

StreamRecord* FindReadableStream(std::uint64_t key)
{
    StreamRecord* record = FindStream(key);
    return IsReadable(record) ? record : nullptr;
}

std::uint64_t ReadReadableStreamKey(const IParameterController* controller)
{
    // A null controller becomes key 0, which no record has, so it needs no branch of its own
    // below.
    const std::uint64_t key = controller != nullptr ? ReadStreamKey(*controller) : 0;
    return FindReadableStream(key) != nullptr ? key : 0;
}

}  // namespace Velmara::JuceVelmaraLib
