#pragma once

#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

namespace Velmara::TessaroLib {

// The models of the second family: parameters in the model's own class requests (0xA2 in, 0x22
// out), state parameters by name in the model's enumeration whatever the state type. Traits give
// the model's constants: ProductId, Extension, Tag, Names(), StateParamIndexCount, HasButton.
template <typename Traits>
class BVDevice : public LegacyDevice {
public:
    using LegacyDevice::LegacyDevice;

    std::string_view GetPresetFileExtension() const override { return Traits::Extension; }
    std::string_view GetPresetFileTag() const override { return Traits::Tag; }
    std::uint8_t GetVendorUnit() const override { return 0; }
    std::uint16_t GetValueSize(std::uint16_t index) const override { return index == 13 ? 1 : 2; }
    std::uint8_t GetSecondaryUnit() const override { return 0; }
    std::uint16_t GetProductId() const override { return Traits::ProductId; }

    bool ModelRequest1(std::uint16_t* value) override
    {
        if constexpr (Traits::HasButton) {
            constexpr std::uint16_t ButtonIndex = 7;  // "ABUTTON"
            const auto address = static_cast<std::uint16_t>(MakeAddress(ButtonIndex, 0));
            std::uint16_t state = 0;
            std::uint32_t transferred = 0;
            if (!ControlRead(GetVendorUnit(), address, GetValueSize(ButtonIndex),
                             reinterpret_cast<std::uint8_t*>(&state), &transferred, RequestTimeoutMs))
                return false;
            *value = state;
            return true;
        } else {
            return false;
        }
    }

    // A text of exactly 16 bytes, written to the memory of parameter 2.
    bool ModelRequest2(const std::string& text) override
    {
        if (text.size() != TextLength)
            return false;
        std::string copy = text;
        std::uint32_t transferred = 0;
        return LegacyDevice::ControlWrite(GetVendorUnit(), static_cast<std::uint16_t>(MakeAddress(2, 0)),
                                          TextLength, reinterpret_cast<std::uint8_t*>(copy.data()),
                                          &transferred, RequestTimeoutMs);
    }

    bool GetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                       std::uint8_t stateType) override
    {
        return StateParamByName(FindStateParam(Traits::Names(), name), name, subIndex, value, stateType,
                                false);
    }

    bool SetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                       std::uint8_t stateType) override
    {
        return StateParamByName(FindStateParam(Traits::Names(), name), name, subIndex, value, stateType,
                                true);
    }

    bool ControlRead(std::uint8_t unit, std::uint16_t address, std::uint16_t length, std::uint8_t* data,
                     std::uint32_t* transferred, unsigned int timeoutMs) override
    {
        if (!LiveAudioInterface())
            return false;
        std::uint32_t count = 0;
        const USB::DeviceStatus status =
            CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
                return audio->ClassRequestIn(0, unit, address, length, data, count, timeoutMs,
                                             USB::Protocol::BvRequest::ReadParam);
            });
        if (transferred)
            *transferred = count;
        return status == USB::DeviceStatus::Success;
    }

    bool ControlWrite(std::uint8_t unit, std::uint16_t address, std::uint16_t length, std::uint8_t* data,
                      std::uint32_t* transferred, unsigned int timeoutMs) override
    {
        const std::shared_ptr<USB::AudioInterface> audio = LiveAudioInterface();
        if (!audio)
            return false;
        std::uint32_t count = 0;
        const USB::DeviceStatus status = audio->ClassRequestOut(
            0, unit, address, length, data, count, timeoutMs, USB::Protocol::BvRequest::WriteParam);
        if (transferred)
            *transferred = count;
        return status == USB::DeviceStatus::Success;
    }

    // The number of state parameters (the enumeration's last value) and the index enumeration's size.
    virtual std::uint16_t GetStateParamCount() const { return Traits::Names().back().value; }
    virtual std::uint16_t GetStateParamIndexCount() const { return Traits::StateParamIndexCount; }

private:
    static constexpr std::uint16_t TextLength = 16;
    static constexpr unsigned int RequestTimeoutMs = 500;
};

struct BV1Traits {
    static constexpr std::uint16_t ProductId = ProductId::BV1;
    static constexpr std::string_view Extension = "*.bv";
    static constexpr std::string_view Tag = "bv1p";
    static constexpr std::uint16_t StateParamIndexCount = 4;
    static constexpr bool HasButton = false;
    static const std::vector<StateParamName>& Names();
};

struct BV2Traits {
    static constexpr std::uint16_t ProductId = ProductId::BV2;
    static constexpr std::string_view Extension = "*.bv";
    static constexpr std::string_view Tag = "bv2p";
    static constexpr std::uint16_t StateParamIndexCount = 4;
    static constexpr bool HasButton = false;
    static const std::vector<StateParamName>& Names();
};

struct BV2OTGTraits {
    static constexpr std::uint16_t ProductId = ProductId::BV2OTG;
    static constexpr std::string_view Extension = "*.bv2otg";
    static constexpr std::string_view Tag = "bv2otgp";
    static constexpr std::uint16_t StateParamIndexCount = 6;
    static constexpr bool HasButton = false;
    static const std::vector<StateParamName>& Names();
};

struct BV4Traits {
    static constexpr std::uint16_t ProductId = ProductId::BV4;
    static constexpr std::string_view Extension = "*.bv4";
    static constexpr std::string_view Tag = "bv4p";
    static constexpr std::uint16_t StateParamIndexCount = 16;
    static constexpr bool HasButton = true;
    static const std::vector<StateParamName>& Names();
};

using BV1Device = BVDevice<BV1Traits>;
using BV2Device = BVDevice<BV2Traits>;
using BV2OTGDevice = BVDevice<BV2OTGTraits>;
using BV4Device = BVDevice<BV4Traits>;

}  // namespace Velmara::TessaroLib
