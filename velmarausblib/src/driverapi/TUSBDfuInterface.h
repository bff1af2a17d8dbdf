#pragma once

#include "velmarausblib/src/DfuInterface.h"

namespace Velmara::USB {

class TUsbInterface;

// The DFU function of a unit under the audio driver: the image goes to the driver, whose own DFU
// procedure the driver-API device manager starts and watches.
class TUSBDfuInterface : public DfuInterface {
public:
    using DfuInterface::DfuInterface;

    DeviceStatus Open(const OpenParameters& parameters) override;
    void Close() override {}
    DeviceStatus EnterDfuMode(bool& alreadyInDfuMode) override;
    std::string GetImageFile() const override { return {}; }
    std::string GetUploadFile() const override { return {}; }
    DeviceStatus SetImageFile(const std::wstring& path) override;
    DeviceStatus SetImageFile(const std::string& path) override;
    // Writes the image the driver uploaded to the file.
    DeviceStatus SaveImage(const std::string& path) override;
    DeviceStatus Finish(int interfaceNumber) override;
    DeviceStatus GetStatus(int interfaceNumber, DfuProgress& progress) override;
    DeviceStatus Upload(const std::string& path) override;
    DeviceStatus Download(const std::string& path, std::uint16_t imageSelector) override;
    DeviceStatus FindDfuInterface(int& interfaceIndex, bool& alreadyInDfuMode) override;

private:
    TUsbInterface* Driver() const;
};

}  // namespace Velmara::USB
