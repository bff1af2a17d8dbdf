/*
 * Runs a dB operation on one channel or, in a fixed order, on both halves of a linked pair.
 */
#include "httpapi/src/service/models/LinkedPair.h"

namespace Velmara::httpweld {

Status ApplyToPair(TessaroLib::TSDevice& device, const DbOperation& operation, const ResourceValue& in,
                   ResourceValue& out, const DbParam& channel, bool linked, const DbParam& partner)
{
    const Status status = operation(device, in, out, channel);
    if (!linked)
        return status;
    // A linked call reports any first failure, even InvalidValue, as UnexpectedError and leaves
    // the partner alone.
    if (status != Status::Ok)
        return Status::UnexpectedError;
    return operation(device, in, out, partner);
}

}  // namespace Velmara::httpweld
