#include "velmarausblib/src/ICommunicationInterface.h"

namespace Velmara::USB {

ICommunicationInterface::ICommunicationInterface(const InterfaceDescriptor& descriptor,
                                                 std::shared_ptr<DeviceContext> context)
    : mDescriptor(descriptor), mContext(std::move(context))
{}

ICommunicationInterface::~ICommunicationInterface() = default;

bool ICommunicationInterface::IsOpen() const
{
    return mContext && mContext->handle && !mContext->identifier.uid.empty();
}

UniqueDeviceIdentifier ICommunicationInterface::GetDeviceIdentifier() const
{
    return mContext ? mContext->identifier : UniqueDeviceIdentifier();
}

void ICommunicationInterface::SetGenericInterface(std::unique_ptr<IUsbGenericIface> generic)
{
    mGeneric = std::move(generic);
}

}  // namespace Velmara::USB
