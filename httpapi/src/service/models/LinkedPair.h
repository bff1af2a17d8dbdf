#pragma once

#include "httpapi/src/service/models/DbConversions.h"

#include <functional>

// dB operations on a channel that may be linked to a partner channel.
namespace Velmara::httpweld {

using DbOperation = std::function<Status(TessaroLib::TSDevice& device, const ResourceValue& in,
                                         ResourceValue& out, const DbParam& param)>;

// Applies the operation to the channel and, when linked and that succeeded, with the same in to the
// partner, whose result is then the answer.
Status ApplyToPair(TessaroLib::TSDevice& device, const DbOperation& operation, const ResourceValue& in,
                   ResourceValue& out, const DbParam& channel, bool linked, const DbParam& partner);

}  // namespace Velmara::httpweld
