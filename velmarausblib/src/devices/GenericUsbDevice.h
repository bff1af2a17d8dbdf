#pragma once

#include "velmarausblib/src/devices/LegacyDevice.h"

#include <mutex>

namespace Velmara::TessaroLib {

// The device object of the units whose parameters travel in vendor requests to a communication
// interface (the rack, whose communication interface is a USB device of its own, and the expander);
// it also reads the unit's front-panel screen.
class GenericUsbDevice : public LegacyDevice {
public:
    class IPixelStreamConverter {
    public:
        virtual ~IPixelStreamConverter() = default;
        virtual std::vector<std::uint32_t> Convert(const std::vector<std::uint8_t>& bytes) const = 0;
        virtual std::uint16_t GetBytesPerPixel() const = 0;
    };

    // Little-endian RGB565 into 32-bit pixels whose bytes in memory order are 255, red, green, blue.
    class PixelRgb565StreamConverter : public IPixelStreamConverter {
    public:
        std::vector<std::uint32_t> Convert(const std::vector<std::uint8_t>& bytes) const override;
        std::uint16_t GetBytesPerPixel() const override { return 2; }
    };

    explicit GenericUsbDevice(const std::shared_ptr<USB::AudioInterface>& audioInterface);
    ~GenericUsbDevice() override;

    // Vendor IN request (selector + 0x90) with value = index and index = sub-index, 2 bytes.
    bool GetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                  std::uint8_t selector) override;
    // Vendor OUT request (selector + 0x10), 2 bytes.
    bool SetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                  std::uint8_t selector) override;

    bool SendVendorRequest(std::uint8_t request, std::uint16_t value, std::uint16_t index,
                           std::uint16_t length, std::uint8_t* data, std::uint32_t* transferred);
    // The IN counterpart (request type 0xC0): up to length bytes into data.
    bool ReceiveVendorRequest(std::uint8_t request, std::uint16_t value, std::uint16_t index,
                              std::uint16_t length, std::uint8_t* data, std::uint32_t* transferred);
    // Reads one screen of width (high half) x height (low half) pixels in the format; the output is
    // left as it was on failure.
    bool ReadScreenshot(std::uint32_t dimensions, std::uint8_t format, std::vector<std::uint32_t>& pixels);

protected:
    std::shared_ptr<USB::AudioInterface> CommInterface() const;
    void SetCommInterface(const std::shared_ptr<USB::AudioInterface>& comm);

private:
    mutable std::mutex mCommMutex;
    std::weak_ptr<USB::AudioInterface> mCommInterface;
};

}  // namespace Velmara::TessaroLib
