/*
 * Decides whether a stream record can be read; a NaN rate fails the comparison too.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRecord.h"

namespace Velmara::JuceVelmaraLib {

bool IsReadable(const StreamRecord* record)
{
    return record != nullptr && record->ring != nullptr && record->sampleRate > 0.0f;
}

}  // namespace Velmara::JuceVelmaraLib
