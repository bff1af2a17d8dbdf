#pragma once

#include "basictools/core/CSingleton.h"
#include "velmarausblib/src/libusb_wrapper/ILibusb.h"

#include <memory>

namespace Velmara::USB {

// The process-wide holder of the libusb table in use. A device manager installs the table while
// it starts, before other threads use USB; afterwards it is only read.
class LibusbWrapper : public CSingleton<LibusbWrapper> {
public:
    ILibusb* Get() const { return mInstance.get(); }
    // Replaces the table; the previous one is deleted (and its library unloaded).
    void Reset(std::unique_ptr<ILibusb> instance) { mInstance = std::move(instance); }

private:
    std::unique_ptr<ILibusb> mInstance;
};

// The table in use; callers check for null where no manager may have installed one.
inline ILibusb* CurrentLibusb()
{
    return LibusbWrapper::GetInstance()->Get();
}

}  // namespace Velmara::USB
