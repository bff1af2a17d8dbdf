#include "velmarausblib/src/devices/GenericUsbDevice.h"

#include "velmarausblib/src/protocol/UsbRequests.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

#include <cmath>
#include <cstring>

namespace Velmara::TessaroLib {

namespace {

using USB::Protocol::RequestType::RecipientDevice;
namespace VendorRequest = USB::Protocol::VendorRequest;
constexpr unsigned int VendorTimeoutMs = 1000;
constexpr std::size_t PageSize = VendorRequest::ScreenshotPageBytes;
constexpr std::size_t MaxPages = 0xFFFF;  // pages are numbered in 16 bits

std::uint8_t Scale(unsigned int value, double maximum)
{
    return static_cast<std::uint8_t>(std::floor(value * 255.0 / maximum + 0.5));
}

}  // namespace

std::vector<std::uint32_t> GenericUsbDevice::PixelRgb565StreamConverter::Convert(
    const std::vector<std::uint8_t>& bytes) const
{
    std::vector<std::uint32_t> pixels;
    pixels.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned int pixel = bytes[i] + 256u * bytes[i + 1];
        const std::uint8_t argb[4] = {255, Scale(pixel >> 11, 31), Scale((pixel >> 5) & 0x3F, 63),
                                      Scale(pixel & 0x1F, 31)};
        std::uint32_t word = 0;
        std::memcpy(&word, argb, sizeof(word));
        pixels.push_back(word);
    }
    return pixels;
}

GenericUsbDevice::GenericUsbDevice(const std::shared_ptr<USB::AudioInterface>& audioInterface)
    : LegacyDevice(audioInterface), mCommInterface(audioInterface)
{}

GenericUsbDevice::~GenericUsbDevice() = default;

std::shared_ptr<USB::AudioInterface> GenericUsbDevice::CommInterface() const
{
    std::lock_guard<std::mutex> lock(mCommMutex);
    return mCommInterface.lock();
}

void GenericUsbDevice::SetCommInterface(const std::shared_ptr<USB::AudioInterface>& comm)
{
    std::lock_guard<std::mutex> lock(mCommMutex);
    mCommInterface = comm;
}

bool GenericUsbDevice::GetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                                std::uint8_t selector)
{
    return ReceiveVendorRequest(static_cast<std::uint8_t>(selector + VendorRequest::GetParam), index,
                                subIndex, 2, reinterpret_cast<std::uint8_t*>(value), nullptr);
}

bool GenericUsbDevice::SetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                                std::uint8_t selector)
{
    return SendVendorRequest(static_cast<std::uint8_t>(selector + VendorRequest::SetParam), index, subIndex,
                             2, reinterpret_cast<std::uint8_t*>(value), nullptr);
}

bool GenericUsbDevice::SendVendorRequest(std::uint8_t request, std::uint16_t value, std::uint16_t index,
                                         std::uint16_t length, std::uint8_t* data, std::uint32_t* transferred)
{
    const std::shared_ptr<USB::AudioInterface> comm = CommInterface();
    std::uint32_t count = 0;
    const bool sent = comm && comm->VendorRequestOut(RecipientDevice, request, value, index, length, data,
                                                     count, VendorTimeoutMs) == USB::DeviceStatus::Success;
    if (transferred)
        *transferred = count;
    return sent;
}

bool GenericUsbDevice::ReceiveVendorRequest(std::uint8_t request, std::uint16_t value, std::uint16_t index,
                                            std::uint16_t length, std::uint8_t* data,
                                            std::uint32_t* transferred)
{
    const std::shared_ptr<USB::AudioInterface> comm = CommInterface();
    std::uint32_t count = 0;
    const bool received = comm && comm->VendorRequestIn(RecipientDevice, request, value, index, length, data,
                                                        count, VendorTimeoutMs) == USB::DeviceStatus::Success;
    if (transferred)
        *transferred = count;
    return received;
}

bool GenericUsbDevice::ReadScreenshot(std::uint32_t dimensions, std::uint8_t format,
                                      std::vector<std::uint32_t>& pixels)
{
    if (format != 0) {
        LOG_ERROR("state", "SCREENSHOT : Cannot find a pixel converter for this pixel format.");
        return false;
    }
    const PixelRgb565StreamConverter converter;
    const std::size_t total = std::size_t{dimensions >> 16} * (dimensions & 0xFFFF) *
                              converter.GetBytesPerPixel();
    const std::size_t fullPages = total / PageSize;
    const std::size_t rest = total % PageSize;
    if (fullPages > MaxPages) {
        LOG_ERROR("state", "SCREENSHOT : Screen of ", dimensions >> 16, "x", (dimensions & 0xFFFF),
                  " pixels is larger than a screenshot can be.");
        return false;
    }
    std::vector<std::uint8_t> buffer(total, 0);
    const std::shared_ptr<USB::AudioInterface> comm = CommInterface();
    const auto readPage = [&](std::size_t page, std::size_t length) {
        std::uint32_t transferred = 0;
        return comm &&
               comm->VendorRequestIn(RecipientDevice, VendorRequest::Screenshot, 0,
                                     static_cast<std::uint16_t>(page), static_cast<std::uint16_t>(length),
                                     buffer.data() + page * PageSize, transferred,
                                     VendorTimeoutMs) == USB::DeviceStatus::Success &&
               transferred == length;
    };
    for (std::size_t page = 0; page < fullPages; ++page) {
        if (!readPage(page, PageSize)) {
            LOG_ERROR("state", "SCREENSHOT : Received corrupted page. NB = ", page);
            return false;
        }
    }
    if (rest != 0 && !readPage(fullPages, rest)) {
        LOG_ERROR("state", "SCREENSHOT : Received corrupted page for last page");
        return false;
    }
    pixels = converter.Convert(buffer);
    return true;
}

}  // namespace Velmara::TessaroLib
