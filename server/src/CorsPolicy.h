#pragma once

#include "server/api/CompanionTypes.h"
#include "server/src/LogSink.h"

#include <set>
#include <string>

class IResponse;

namespace Velmara::Companion {

// Adds "Access-Control-Allow-Origin" headers to responses: one per allowed origin when
// restrictive, one "*" when permissive. The request's Origin does not change the headers; the
// server's request guard refuses origins that are not allowed.
class CorsPolicy {
public:
    explicit CorsPolicy(LogSink log = LogSink()) : mLog(log) {}

    // A comma-separated list of origin URLs, or null. "*" is refused (stays restrictive with no
    // origin). A malformed item clears every origin and gives InvalidArgument.
    Result SetOrigins(const char* list);
    void MakePermissive();

    void Apply(IResponse& response) const;
    bool IsRestrictive() const { return mRestrictive; }
    bool Allows(const std::string& origin) const;
    const std::set<std::string>& Origins() const { return mOrigins; }

private:
    Result ParseOrigins(const std::string& list);

    bool mRestrictive = true;
    std::set<std::string> mOrigins;
    LogSink mLog;
};

}  // namespace Velmara::Companion
