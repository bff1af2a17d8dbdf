/*
 * Supplies the constants in which three models differ, such as unit numbers, file filter and
 * product identifier, on top of the transfers inherited from LegacyDevice. TS4Device also replaces
 * the address layout and the way the rate is changed, while the other two keep the inherited ones.
 */
#pragma once

#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/protocol/Tessaro4Protocol.h"
#include "velmarausblib/src/protocol/TessaroExProtocol.h"

namespace Velmara::TessaroLib {

// The models driven through audio-class memory requests.
class TS2Device : public LegacyDevice {
public:
    using LegacyDevice::LegacyDevice;
    std::string_view GetPresetFileExtension() const override { return "*.bin"; }
    std::uint8_t GetVendorUnit() const override { return 79; }
    // The parameter index is ignored: each value is two bytes wide, the size of the std::uint16_t
    // that GetParam fills.
    std::uint16_t GetValueSize(std::uint16_t) const override { return 2; }
    std::uint8_t GetSecondaryUnit() const override { return 78; }
    std::uint16_t GetProductId() const override { return ProductId::TS2; }
};

class TS4Device : public LegacyDevice {
public:
    using LegacyDevice::LegacyDevice;
    std::string_view GetPresetFileExtension() const override { return "*.tsloft"; }
    std::uint8_t GetVendorUnit() const override { return USB::Protocol::Tessaro4::RegisterEntity; }
    std::uint16_t GetValueSize(std::uint16_t) const override { return 2; }
    std::uint8_t GetSecondaryUnit() const override { return 78; }
    std::uint16_t GetProductId() const override { return ProductId::TS4; }
    // The index ORed with the sub-index shifted left by 10.
    std::uint32_t MakeAddress(std::uint32_t index, std::uint16_t subIndex) const override
    {
        // Index 5 with sub-index 2 gives 5 | 0x0800 = 0x0805. An index has to stay below 1024 to
        // keep clear of the sub-index, and a sub-index below 64 to fit the low 16 bits that
        // callers use.
        return index | (std::uint32_t{subIndex} << USB::Protocol::Tessaro4::SubAddressShift);
    }
    bool SetSampleRate(std::uint32_t rate, std::int32_t timeoutMs) override
    {
        return SetSampleRateWithStreamFormat(rate, timeoutMs);
    }
};

class TSEXDevice : public LegacyDevice {
public:
    using LegacyDevice::LegacyDevice;
    std::string_view GetPresetFileExtension() const override { return "*.tsoctavo"; }
    // Parameter reads use this entity too, despite the constant's name: the tests expect entity 10
    // on a GetParam.
    std::uint8_t GetVendorUnit() const override { return USB::Protocol::TessaroEx::WriteEntity; }
    std::uint16_t GetValueSize(std::uint16_t) const override { return 2; }
    std::uint8_t GetSecondaryUnit() const override { return 78; }
    std::uint16_t GetProductId() const override { return ProductId::TSEX; }
};

}  // namespace Velmara::TessaroLib
