#pragma once

#include "velmarausblib/src/DfuInterface.h"
#include "velmarausblib/src/PollClock.h"

#include <memory>

namespace Velmara::USB {

class LibusbInterface;

// DFU spoken over libusb with the engine of LibusbInterface.
class LibusbDfuInterface : public DfuInterface {
public:
    LibusbDfuInterface(const InterfaceDescriptor& descriptor, std::shared_ptr<DeviceContext> context,
                       std::shared_ptr<PollClock> clock = std::make_shared<SteadyPollClock>());
    ~LibusbDfuInterface() override;

    DeviceStatus Open(const OpenParameters& parameters) override;
    void Close() override;
    DeviceStatus EnterDfuMode(bool& alreadyInDfuMode) override;
    std::string GetImageFile() const override;
    std::string GetUploadFile() const override;
    DeviceStatus SetImageFile(const std::wstring& path) override;
    DeviceStatus SetImageFile(const std::string& path) override;
    DeviceStatus SaveImage(const std::string& path) override;
    DeviceStatus Finish(int interfaceNumber) override;
    DeviceStatus GetStatus(int interfaceNumber, DfuProgress& progress) override;
    DeviceStatus Upload(const std::string& path) override;
    DeviceStatus Download(const std::string& path, std::uint16_t imageSelector) override;
    DeviceStatus FindDfuInterface(int& interfaceIndex, bool& alreadyInDfuMode) override;
    void CancelTransfer() override;

private:
    LibusbInterface* Engine() const;

    std::shared_ptr<PollClock> mClock;
    std::string mImageFile;
    std::string mUploadFile;
    int mInterfaceNumber = 0;
    bool mClaimed = false;
};

}  // namespace Velmara::USB
