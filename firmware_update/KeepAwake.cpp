/*
 * Writes one log line for each of the two steps and makes no system call of its own.
 */
#include "firmware_update/KeepAwake.h"

#include "basictools/log/CLog.h"

namespace Velmara::FwUpdate {

void LoggedKeepAwake::Prevent()
{
    LOG_INFO("usb", "Keep-awake requested for the firmware update (nothing to do on this system)");
}

void LoggedKeepAwake::Allow()
{
    LOG_INFO("usb", "Keep-awake released");
}

}  // namespace Velmara::FwUpdate
