#pragma once

class IRequest;

namespace Velmara::httpweld {

// True when the request has no "content-type" header or its value is "application/json" in
// any letter case, with nothing added.
bool HasJsonContentType(IRequest& request);

}  // namespace Velmara::httpweld
