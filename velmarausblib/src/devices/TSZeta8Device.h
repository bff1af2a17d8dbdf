#pragma once

#include "velmarausblib/src/devices/GenericUsbDevice.h"

namespace Velmara::TessaroLib {

// The expander model: vendor requests on the device itself; state parameters of state type 0 only.
class TSZeta8Device : public GenericUsbDevice {
public:
    using GenericUsbDevice::GenericUsbDevice;
    std::string_view GetPresetFileExtension() const override { return "*.tszeta8"; }
    std::uint8_t GetVendorUnit() const override { return 0; }
    std::uint16_t GetValueSize(std::uint16_t) const override { return 2; }
    std::uint8_t GetSecondaryUnit() const override { return 0; }
    std::uint16_t GetProductId() const override { return 0; }
    bool GetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                       std::uint8_t stateType) override;
    bool SetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                       std::uint8_t stateType) override;

    static const std::vector<StateParamName>& StateParamNames();
};

}  // namespace Velmara::TessaroLib
