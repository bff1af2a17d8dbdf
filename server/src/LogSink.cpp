#include "server/src/LogSink.h"

#include "server/api/ILogger.h"

namespace Velmara::Companion {

void LogSink::Forward(Severity severity, const char* category, const char* const (&parts)[5]) const
{
    try {
        switch (severity) {
            case Severity::Critical:
                mLogger->LogCritical(category, parts[0], parts[1], parts[2], parts[3], parts[4]);
                break;
            case Severity::Info:
                mLogger->LogInfo(category, parts[0], parts[1], parts[2], parts[3], parts[4]);
                break;
            case Severity::Warning:
                mLogger->LogWarning(category, parts[0], parts[1], parts[2], parts[3], parts[4]);
                break;
            case Severity::Error:
                mLogger->LogError(category, parts[0], parts[1], parts[2], parts[3], parts[4]);
                break;
        }
    } catch (...) {
        // A logger must not throw; one that does loses its message.
    }
}

}  // namespace Velmara::Companion
