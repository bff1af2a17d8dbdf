/*
 * Turns a partial's flags into its display state by testing them in order of priority, so that the
 * first one that holds decides.
 */
#include "jucevelmaralib/src/actions/PartialSelector/PartialStatus.h"

namespace Velmara::JuceVelmaraLib {

PartialStatus StatusOf(const PartialFlags& flags)
{
    if (flags.last)
        return {3, false};
    if (flags.on)
        return {1, false};
    const bool enabled = flags.group3 != 0.0f || (!flags.anyGroup3AtOne && flags.group2 == 0.0f);
    if (!enabled)
        return {0, true};
    return {flags.hovered ? 2 : 0, false};
}

}  // namespace Velmara::JuceVelmaraLib
