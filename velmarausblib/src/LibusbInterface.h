#pragma once

#include "velmarausblib/src/IUsbGenericIface.h"
#include "velmarausblib/src/PollClock.h"
#include "velmarausblib/src/libusb_wrapper/FiniteTimeout.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::USB {

// DFU functional descriptor as the DFU interface's extra bytes carry it.
struct DfuFunctionalDescriptor {
    std::uint8_t bLength = 0;
    std::uint8_t bDescriptorType = 0;
    std::uint8_t bmAttributes = 0;
    std::uint16_t wDetachTimeOut = 0;
    std::uint16_t wTransferSize = 0;
};

// The generic interface over libusb, with the DFU engine. The handle lives in the device context,
// so every LibusbInterface of a unit shares it. A closed interface forgets its device and cannot
// be reopened.
class LibusbInterface : public IUsbGenericIface {
public:
    // Applied where a caller passes timeout 0, which libusb would treat as no limit.
    static constexpr unsigned int DefaultTimeoutMs = DefaultRequestTimeoutMs;
    // Every DFU request; a silent device ends a transfer instead of hanging it.
    static constexpr unsigned int DfuRequestTimeoutMs = 5000;

    LibusbInterface(DeviceContext* context, libusb_device* device,
                    std::shared_ptr<PollClock> clock = std::make_shared<SteadyPollClock>());
    ~LibusbInterface() override;

    DeviceStatus Open() override;
    DeviceStatus Close() override;
    DeviceStatus ClaimInterface(int configIndex, int interfaceNumber, std::uint8_t& firstEndpoint,
                                std::uint8_t& secondEndpoint) override;
    DeviceStatus ReleaseInterface(int interfaceNumber) override;
    DeviceStatus GetDeviceDescriptor(libusb_device_descriptor& descriptor) override;
    DeviceStatus GetDeviceStrings(std::array<std::string, 3>& strings) override;
    DeviceStatus GetConfigDescriptor(ConfigDescriptor& descriptor) override;
    DeviceStatus GetStringDescriptor(std::string& text, std::uint8_t index, std::uint16_t language) override;
    DeviceStatus BulkTransfer(std::uint8_t endpoint, std::uint8_t* data, int length, int& transferred,
                              unsigned int timeoutMs) override;
    DeviceStatus ControlTransfer(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                                 std::uint16_t index, std::uint16_t length, std::uint8_t* data,
                                 std::uint32_t& transferred, unsigned int timeoutMs) override;
    DeviceStatus SetConfiguration(int configuration) override;
    DeviceStatus RawControlTransfer(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                                    std::uint16_t index, std::uint8_t* data, std::uint16_t length,
                                    std::uint32_t& transferred, unsigned int timeoutMs) override;
    DeviceStatus RawBulkTransfer(std::uint8_t endpoint, std::uint8_t* data, int length, int& transferred,
                                 unsigned int timeoutMs) override;
    DeviceStatus ReadDeviceDescriptor(libusb_device_descriptor& descriptor) override;
    DeviceStatus GetActiveConfigDescriptor(libusb_config_descriptor*& descriptor) override;
    DeviceStatus GetConfigDescriptorByIndex(std::uint8_t index,
                                            libusb_config_descriptor*& descriptor) override;
    DeviceStatus ReadStringDescriptor(std::uint8_t index, std::uint16_t language, std::uint8_t* buffer,
                                      int length, int& count) override;
    DeviceStatus GetAlternateSetting(std::uint8_t interfaceNumber, std::uint8_t& setting,
                                     unsigned int timeoutMs) override;
    DeviceStatus GetOpenParameters(OpenParameters& parameters) override;
    DeviceStatus FindDfuInterface(int& interfaceIndex, bool& alreadyInDfuMode) override;
    DeviceStatus RequestDfuMode(int interfaceNumber) override;
    bool IsHighSpeed() override;

    // DFU engine.
    DeviceStatus ReadFunctionalDescriptor(DfuFunctionalDescriptor& descriptor);
    DeviceStatus ReadDfuStatus(int interfaceNumber);
    DeviceStatus SendBlock(std::uint16_t blockNumber, std::uint16_t length, std::uint8_t* data);
    DeviceStatus SendFinishRequest();
    DeviceStatus Download(const std::string& path, std::uint16_t imageSelector);
    DeviceStatus Upload(const std::string& path);
    // Ends a running download or upload at its next request and interrupts its waits.
    void CancelTransfer();

    DfuProgress GetProgress() const;
    void ResetProgressCounters();
    const std::vector<std::uint8_t>& GetUploadBuffer() const { return mTransferBuffer; }
    libusb_device* GetDevice() const { return mDevice; }

private:
    libusb_device_handle* Handle() const;
    DeviceStatus EnsureOpen();
    DeviceStatus ReadDfuStatus(int interfaceNumber, std::uint32_t& pollTimeoutMs);
    // Reads the status, waiting bwPollTimeout between reads while the device is busy (bounded).
    void ReadStatusUntilNotBusy();
    void SetState(DfuState state);
    bool Cancelled() const { return mCancelled; }
    // A failed state or a cancel ends a transfer.
    bool TransferStopped() const;
    // Runs a download or upload; one that fails or throws leaves the progress at "Failed", so
    // that whoever polls it sees the transfer end.
    DeviceStatus RunTransfer(const std::function<DeviceStatus()>& transfer);
    DeviceStatus DownloadImage(const std::string& path, std::uint16_t imageSelector);
    DeviceStatus UploadImage(const std::string& path);

    // Download steps: the block size from the functional descriptor, the image file, the image
    // selection, the blocks (false when one was refused) and the empty end block.
    DeviceStatus PrepareDownload(std::uint16_t& blockSize);
    DeviceStatus OpenImage(const std::string& path, std::ifstream& file, std::uint32_t& size);
    void SelectImage(std::uint16_t imageSelector);
    bool SendImageBlocks(std::ifstream& file, std::uint32_t size, std::uint16_t blockSize);
    bool SendImageBlock(std::ifstream& file, std::uint32_t block, std::uint16_t length, const char* what);
    bool SendEndBlock(std::uint32_t block);

    DeviceContext* mContext;
    std::vector<std::uint8_t> mTransferBuffer;
    libusb_device* mDevice;
    std::shared_ptr<PollClock> mClock;
    std::atomic<std::uint32_t> mState{static_cast<std::uint32_t>(DfuState::Idle)};
    std::atomic<std::uint8_t> mLastStatus{0};
    std::atomic<std::uint32_t> mTransferred{0};
    std::atomic<std::uint32_t> mTotal{0xFFFFFFFFu};
    std::atomic<bool> mCancelled{false};
};

}  // namespace Velmara::USB
