#include "velmarausblib/src/LibusbInterface.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/protocol/Dfu.h"
#include "velmarausblib/src/protocol/UsbRequests.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

// The DFU engine's download: the image file in blocks of the unit's transfer size, then an empty
// block that ends it.
namespace Velmara::USB {

DeviceStatus LibusbInterface::Download(const std::string& path, std::uint16_t imageSelector)
{
    return RunTransfer([&] { return DownloadImage(path, imageSelector); });
}

DeviceStatus LibusbInterface::DownloadImage(const std::string& path, std::uint16_t imageSelector)
{
    std::uint16_t blockSize = 0;
    if (const DeviceStatus status = PrepareDownload(blockSize); status != DeviceStatus::Success)
        return status;
    std::ifstream file;
    std::uint32_t size = 0;
    if (const DeviceStatus status = OpenImage(path, file, size); status != DeviceStatus::Success)
        return status;
    const std::uint32_t blocks = size / blockSize + (size % blockSize != 0 ? 1 : 0);
    std::printf(
        "... Downloading image (%s) to device. Number of blocks to send: %d, Total size: %d, Blocks size: "
        "%d\n",
        path.c_str(), static_cast<int>(blocks), static_cast<int>(size), static_cast<int>(blockSize));
    std::fflush(stdout);

    SelectImage(imageSelector);
    const bool blocksSent = SendImageBlocks(file, size, blockSize);
    if (TransferStopped()) {
        SetState(DfuState::Failed);
        std::fputs("... Download failed!\n", stdout);
        return DeviceStatus::GenericFailure;
    }
    const bool endSent = SendEndBlock(blocks);
    ReadDfuStatus(0);
    const bool failed = !blocksSent || !endSent;
    std::fputs(failed ? "... Download failed\n" : "... Download complete\n", stdout);
    SetState(failed ? DfuState::Failed : DfuState::Finished);
    return failed ? DeviceStatus::GenericFailure : DeviceStatus::Success;
}

DeviceStatus LibusbInterface::PrepareDownload(std::uint16_t& blockSize)
{
    DfuFunctionalDescriptor functional;
    if (ReadFunctionalDescriptor(functional) != DeviceStatus::Success || functional.wTransferSize == 0)
        return DeviceStatus::NotAllowed;
    blockSize = functional.wTransferSize;
    mTransferBuffer.assign(blockSize, 0);
    mCancelled = false;
    mClock->Rearm();
    SetState(DfuState::InProgress);
    mTransferred = 0;
    return DeviceStatus::Success;
}

DeviceStatus LibusbInterface::OpenImage(const std::string& path, std::ifstream& file, std::uint32_t& size)
{
    file.open(path, std::ios::binary);
    if (!file) {
        std::fputs("Error: Failed to open input data file.\n", stderr);
        return DeviceStatus::IoError;
    }
    if (!file.seekg(0, std::ios::end)) {
        std::fputs("Error: Failed to discover input data file size.\n", stderr);
        return DeviceStatus::IoError;
    }
    const std::streamoff fileSize = file.tellg();
    if (fileSize < 0 || fileSize > 0xFFFFFFFE) {
        std::fputs("Error: Failed to discover input data file size.\n", stderr);
        return DeviceStatus::IoError;
    }
    size = static_cast<std::uint32_t>(fileSize);
    mTransferred = 0;
    mTotal = size;
    if (!file.seekg(0, std::ios::beg)) {
        std::fputs("Error: Failed to input file pointer.\n", stderr);
        return DeviceStatus::IoError;
    }
    return DeviceStatus::Success;
}

void LibusbInterface::SelectImage(std::uint16_t imageSelector)
{
    std::uint32_t transferred = 0;
    RawControlTransfer(Protocol::RequestType::ClassOut, Protocol::Dfu::Request::SelectImage, imageSelector, 0,
                       nullptr, 0, transferred, DfuRequestTimeoutMs);
}

bool LibusbInterface::SendImageBlocks(std::ifstream& file, std::uint32_t size, std::uint16_t blockSize)
{
    const std::uint32_t fullBlocks = size / blockSize;
    const std::uint32_t remainder = size % blockSize;
    bool sent = true;
    for (std::uint32_t block = 0; block < fullBlocks && !TransferStopped(); ++block)
        sent = SendImageBlock(file, block, blockSize, "") && sent;
    if (remainder != 0 && !TransferStopped())
        sent = SendImageBlock(file, fullBlocks, static_cast<std::uint16_t>(remainder), " (last block)") &&
               sent;
    return sent;
}

bool LibusbInterface::SendImageBlock(std::ifstream& file, std::uint32_t block, std::uint16_t length,
                                     const char* what)
{
    std::fill(mTransferBuffer.begin(), mTransferBuffer.end(), 0);
    file.read(reinterpret_cast<char*>(mTransferBuffer.data()), length);
    const DeviceStatus status = SendBlock(static_cast<std::uint16_t>(block), length, mTransferBuffer.data());
    if (status != DeviceStatus::Success)
        LOG_ERROR("usb", "Failed to send block ", block, what, " (size=", length,
                  "). Status: ", StatusName(status));
    ReadStatusUntilNotBusy();
    mTransferred += length;
    return status == DeviceStatus::Success;
}

bool LibusbInterface::SendEndBlock(std::uint32_t block)
{
    const DeviceStatus status = SendBlock(static_cast<std::uint16_t>(block), 0, nullptr);
    if (status != DeviceStatus::Success)
        LOG_ERROR("usb", "Failed to send block ", block,
                  " (0 length ending block). Status: ", StatusName(status));
    return status == DeviceStatus::Success;
}

bool LibusbInterface::TransferStopped() const
{
    return static_cast<DfuState>(mState.load()) == DfuState::Failed || Cancelled();
}

}  // namespace Velmara::USB
