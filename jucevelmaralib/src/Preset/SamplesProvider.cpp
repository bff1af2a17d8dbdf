/*
 * Asks ISamplesManager for a path with a default argument and answers its parent; a std::exception
 * on the way becomes a log line and an empty string.
 */
#include "jucevelmaralib/src/Preset/SamplesProvider.h"

#include "jucevelmaralib/src/Preset/AudioSample.h"

#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib {

std::string SamplesProvider::GetSamplesFolder() const
{
    try {
        return ISamplesManager::GetSamplesFolder({}).parent_path().generic_string();
    } catch (const std::exception& error) {
        LOG_ERROR("description", "[CONF] No samples folder: ", error.what());
    }
    return {};
}

}  // namespace Velmara::JuceVelmaraLib
