#pragma once

#include "server/api/ILogger.h"

namespace Velmara::Agent {

// The log sink the agent gives the server library: every message goes to the agent's log under
// the server's category, a critical one at error level. Never throws.
class AgentServerLogger final : public ILogger {
public:
    void LogCritical(const char* category, const char* p1, const char* p2, const char* p3, const char* p4,
                     const char* p5) override;
    void LogInfo(const char* category, const char* p1, const char* p2, const char* p3, const char* p4,
                 const char* p5) override;
    void LogWarning(const char* category, const char* p1, const char* p2, const char* p3, const char* p4,
                    const char* p5) override;
    void LogError(const char* category, const char* p1, const char* p2, const char* p3, const char* p4,
                  const char* p5) override;
};

}  // namespace Velmara::Agent
