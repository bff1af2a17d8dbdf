#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmara::TessaroLib {

// The first operations of every device object. The order of the virtual operations of TSDeviceBase
// and TSDevice is a contract with separately built callers: never reorder them.
class TSDeviceBase {
public:
    virtual ~TSDeviceBase() = default;
    // A file filter such as "*.bin".
    virtual std::string_view GetPresetFileExtension() const = 0;
    virtual std::string_view GetPresetFileTag() const = 0;
    // Unit number of the parameter memory.
    virtual std::uint8_t GetVendorUnit() const = 0;
    // Byte width of one value of the parameter.
    virtual std::uint16_t GetValueSize(std::uint16_t index) const = 0;
    virtual std::uint8_t GetSecondaryUnit() const = 0;
};

// A unit of the family as the rest of the system reads and writes it. Results: true on success.
class TSDevice : public TSDeviceBase {
public:
    virtual bool ModelRequest1(std::uint16_t* value) = 0;
    virtual bool ModelRequest2(const std::string& text) = 0;
    virtual bool GetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                          std::uint8_t selector) = 0;
    virtual bool GetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                               std::uint8_t stateType) = 0;
    virtual bool SetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                          std::uint8_t selector) = 0;
    virtual bool SetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                               std::uint8_t stateType) = 0;
    virtual bool SetSampleRate(std::uint32_t rate, std::int32_t timeoutMs) = 0;
    virtual std::uint16_t GetProductId() const = 0;
    virtual bool ControlRead(std::uint8_t unit, std::uint16_t address, std::uint16_t length,
                             std::uint8_t* data, std::uint32_t* transferred, unsigned int timeoutMs) = 0;
    virtual bool ControlWrite(std::uint8_t unit, std::uint16_t address, std::uint16_t length,
                              std::uint8_t* data, std::uint32_t* transferred, unsigned int timeoutMs) = 0;
    // The request address; callers use its low 16 bits.
    virtual std::uint32_t MakeAddress(std::uint32_t index, std::uint16_t subIndex) const = 0;
};

}  // namespace Velmara::TessaroLib
