#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRecord.h"

#include "declarativecore/IParameterController.h"

#include <cstring>

namespace Velmara::JuceVelmaraLib {

StreamRecord* ReadStreamRecord(const std::uint8_t* data, std::size_t size)
{
    if (data == nullptr || size < sizeof(void*))
        return nullptr;
    // The whole address: reading fewer bytes would cut a 64-bit pointer.
    StreamRecord* record = nullptr;
    std::memcpy(&record, data, sizeof(void*));
    return record;
}

StreamRecord* ReadStreamRecord(const IParameterController& controller)
{
    if (!controller.IsStreamAvailable())
        return nullptr;
    const IParameterController::RawValue raw = controller.GetRawValue();
    return ReadStreamRecord(raw.data, raw.size);
}

bool IsReadable(const StreamRecord* record)
{
    return record != nullptr && record->ring != nullptr && record->sampleRate > 0.0f;
}

}  // namespace Velmara::JuceVelmaraLib
