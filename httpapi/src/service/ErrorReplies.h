#pragma once

#include "httpapi/src/framework/Status.h"

#include <string>

class IResponse;

namespace Velmara::httpweld {

class StateObserverRegistry;

// What a failed request was about: the units it could reach, its target, its resource path and
// whether it wrote.
struct RequestSubject {
    const StateObserverRegistry& registry;
    std::string target;
    std::string path;
    bool write = false;
};

// A sentence a person can act on: which unit, which resource, what to send instead.
std::string ExplainStatus(Status status, const RequestSubject& subject);

// Sets the status line; an answer of 400 or above gets the body {"error": reason, "message": text}
// with the given message, or ExplainStatus's when it is empty.
void ReplyOutcome(Status status, IResponse& response, const RequestSubject& subject,
                  const std::string& message = {});

}  // namespace Velmara::httpweld
