#pragma once

#include "velmarausblib/src/ICommunicationInterface.h"

#include <string>

namespace Velmara::USB {

// The firmware-upgrade function of a unit (interface class 0xFE, subclass 1).
class DfuInterface : public ICommunicationInterface {
public:
    using ICommunicationInterface::ICommunicationInterface;

    InterfaceKind GetType() const override { return InterfaceKind::Dfu; }

    // Brings the unit into DFU mode; tells whether it already runs in DFU mode.
    virtual DeviceStatus EnterDfuMode(bool& alreadyInDfuMode) = 0;
    virtual std::string GetImageFile() const = 0;
    virtual std::string GetUploadFile() const = 0;
    virtual DeviceStatus SetImageFile(const std::wstring& path) = 0;
    virtual DeviceStatus SetImageFile(const std::string& path) = 0;
    virtual DeviceStatus SaveImage(const std::string& path) = 0;
    virtual DeviceStatus Finish(int interfaceNumber) = 0;
    virtual DeviceStatus GetStatus(int interfaceNumber, DfuProgress& progress) = 0;
    virtual DeviceStatus Upload(const std::string& path) = 0;
    virtual DeviceStatus Download(const std::string& path, std::uint16_t imageSelector) = 0;
    virtual DeviceStatus FindDfuInterface(int& interfaceIndex, bool& alreadyInDfuMode) = 0;
    // Ends a running transfer at its next request; the default has nothing to end.
    virtual void CancelTransfer() {}
};

// The text of a DFU bStatus code (low byte only).
const char* DfuStatusToString(unsigned int status);

}  // namespace Velmara::USB
