#include "agent/src/AgentServerLogger.h"

#include "basictools/log/CLog.h"

#include <string>

namespace Velmara::Agent {
namespace {

void Write(ELogLevel level, const char* category, const char* p1, const char* p2, const char* p3,
           const char* p4, const char* p5)
{
    try {
        std::string text;
        for (const char* piece : {p1, p2, p3, p4, p5})
            if (piece != nullptr)
                text += piece;
        const std::string name = category != nullptr ? category : "";
        LOG_AT_LEVEL(level, name, text);
    } catch (...) {
        // The server's thread goes on without this message.
    }
}

}  // namespace

void AgentServerLogger::LogCritical(const char* category, const char* p1, const char* p2, const char* p3,
                                    const char* p4, const char* p5)
{
    Write(ELogLevel::error, category, p1, p2, p3, p4, p5);
}

void AgentServerLogger::LogInfo(const char* category, const char* p1, const char* p2, const char* p3,
                                const char* p4, const char* p5)
{
    Write(ELogLevel::info, category, p1, p2, p3, p4, p5);
}

void AgentServerLogger::LogWarning(const char* category, const char* p1, const char* p2, const char* p3,
                                   const char* p4, const char* p5)
{
    Write(ELogLevel::warning, category, p1, p2, p3, p4, p5);
}

void AgentServerLogger::LogError(const char* category, const char* p1, const char* p2, const char* p3,
                                 const char* p4, const char* p5)
{
    Write(ELogLevel::error, category, p1, p2, p3, p4, p5);
}

}  // namespace Velmara::Agent
