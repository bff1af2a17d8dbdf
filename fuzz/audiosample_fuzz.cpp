// Fuzz target of the audio sample reader: any bytes give a record (a new one when they cannot be
// read). A record that reads writes bytes that read back as the same record.
#include "jucevelmaralib/src/Preset/AudioSample.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using AudioSample = Velmara::JuceVelmaraLib::ISamplesManager::AudioSample;
    const AudioSample sample =
        AudioSample::FromString(std::string(reinterpret_cast<const char*>(data), size));
    if (!(AudioSample::FromString(sample.ToString()) == sample))
        std::abort();
    return 0;
}
