#pragma once

#include "velmarausblib/src/Descriptors.h"
#include "velmarausblib/src/IUsbGenericIface.h"
#include "velmarausblib/src/UsbTypes.h"

#include <memory>

namespace Velmara::USB {

// One USB function of a unit (audio control, bulk pipes, loader, DFU). It owns the low-level
// generic interface that Open creates, and shares the device context with the unit's other
// interfaces.
class ICommunicationInterface {
public:
    // The context is shared with the unit's other interfaces and outlives every holder.
    ICommunicationInterface(const InterfaceDescriptor& descriptor, std::shared_ptr<DeviceContext> context);
    virtual ~ICommunicationInterface();

    virtual DeviceStatus Open(const OpenParameters& parameters) = 0;
    virtual void Close() = 0;
    virtual InterfaceKind GetType() const = 0;
    // The context exists, holds a handle, and names a unit with a uid.
    virtual bool IsOpen() const;

    // The unit's identifier, or a default one (-1, -1, empty texts) without a context.
    UniqueDeviceIdentifier GetDeviceIdentifier() const;

    IUsbGenericIface* GetGenericInterface() const { return mGeneric.get(); }
    const InterfaceDescriptor& GetInterfaceDescriptor() const { return mDescriptor; }
    DeviceContext* GetContext() const { return mContext.get(); }

protected:
    void SetGenericInterface(std::unique_ptr<IUsbGenericIface> generic);

private:
    InterfaceDescriptor mDescriptor;
    std::shared_ptr<DeviceContext> mContext;
    std::unique_ptr<IUsbGenericIface> mGeneric;
};

}  // namespace Velmara::USB
