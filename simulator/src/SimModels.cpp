#include "simulator/src/SimModels.h"

#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace Velmara::Simulator {

namespace {

using namespace USB::DriverDeviceFlag;

constexpr std::uint32_t AudioUnit = HighSpeed | Dfu | AudioClass2;

constexpr std::array<SimModel, 9> Models{{
    {"TS2", 0xE502, 0, "TS2", AudioUnit},
    {"TSLoft", 0xE504, 0, "TSLoft", AudioUnit},
    {"TSOctavo", 0xE50E, 0, "TSOctavo", AudioUnit},
    {"TSRack16", 0xE520, 0xE521, "TSRack16", AudioUnit},
    {"TSZeta8", 0xE5E0, 0, "TSZeta8", AudioUnit},
    {"BV1", 0xE580, 0, "BV1", AudioUnit},
    {"BV2", 0xE590, 0, "BV2", AudioUnit},
    {"BV2OTG", 0xE593, 0, "BV2OTG", AudioUnit},
    {"BV4", 0xE570, 0, "BV4", AudioUnit},
}};

}  // namespace

std::optional<SimModel> FindModel(std::string_view name)
{
    for (const SimModel& model : Models)
        if (model.name == name)
            return model;
    return std::nullopt;
}

std::string InstanceId(std::uint16_t vendorId, std::uint16_t productId, const std::string& serial)
{
    char prefix[32];
    std::snprintf(prefix, sizeof(prefix), "USB\\VID_%04X&PID_%04X\\", vendorId, productId);
    std::string id(prefix);
    for (char c : serial)
        id += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

}  // namespace Velmara::Simulator
