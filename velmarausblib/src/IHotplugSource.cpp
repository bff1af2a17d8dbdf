#include "velmarausblib/src/IHotplugSource.h"

#include "velmarausblib/src/HotplugHandler.h"
#include "velmarausblib/src/UsbTypes.h"

namespace Velmara::USB {

void IHotplugSource::Attach()
{
    std::lock_guard<std::mutex> lock(mAttachMutex);
    if (mUsers++ > 0)
        return;
    {
        std::lock_guard<std::mutex> emit(mEmitMutex);
        mActive = true;
    }
    Start();
}

void IHotplugSource::Detach()
{
    std::lock_guard<std::mutex> lock(mAttachMutex);
    if (mUsers == 0 || --mUsers > 0)
        return;
    {
        std::lock_guard<std::mutex> emit(mEmitMutex);
        mActive = false;
    }
    Stop();
}

void IHotplugSource::Emit(const UniqueDeviceIdentifier& identifier, bool arrived)
{
    if (HotplugHandler::VendorFilter() && identifier.vid != FamilyVendorId)
        return;
    std::lock_guard<std::mutex> lock(mEmitMutex);
    if (mActive)
        HotplugHandler::Post(identifier, arrived);
}

}  // namespace Velmara::USB
