/*
 * Holds the one shared success value, built on first use.
 */
#include "ipc/IPCErrorCode.h"

namespace Velmara::IPC {

const IPCErrorCode& IPCErrorCode::Success()
{
    static const IPCErrorCode success(kIpcSuccess);
    return success;
}

}  // namespace Velmara::IPC
