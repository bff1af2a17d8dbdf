/*
 * Holds the fixed table of models and answers lookups from it. FindModel gives the rest of the
 * simulator a model's identity, rates and meter count, while ModelNames and RateNames turn the
 * same data into lists for error texts. InstanceId builds a device identifier from ids and serial
 * alone, without the table.
 */
#include "simulator/src/SimModels.h"

#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"
#include "velmarausblib/src/protocol/StateProtocol.h"
#include "velmarausblib/src/protocol/Tessaro2Protocol.h"
#include "velmarausblib/src/protocol/Tessaro4Protocol.h"
#include "velmarausblib/src/protocol/TessaroExProtocol.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace Velmara::Simulator {

namespace {

using namespace USB::DriverDeviceFlag;
namespace ProductId = TessaroLib::ProductId;
namespace Protocol = USB::Protocol;

constexpr std::uint32_t AudioUnit = HighSpeed | Dfu | AudioClass2;
// Every model of the family runs at the same six rates.
constexpr std::uint32_t FamilyRates[] = {44100, 48000, 88200, 96000, 176400, 192000};

// ModelNames lists the models in the order of these rows. A meter count of 0 makes the units file
// reader refuse "meters" for that model.
constexpr std::array<SimModel, 9> Models{{
    {"TS2", ProductId::TS2, 0, "TS2", AudioUnit, Protocol::Tessaro2::MeterCount, FamilyRates},
    {"TSLoft", ProductId::TS4, 0, "TSLoft", AudioUnit, Protocol::Tessaro4::MeterCount, FamilyRates},
    {"TSOctavo", ProductId::TSEX, 0, "TSOctavo", AudioUnit, Protocol::TessaroEx::MeterCount, FamilyRates},
    {"TSRack16", ProductId::TSSS, ProductId::TSSSComm, "TSRack16", AudioUnit,
     Protocol::StateRequest::MeterWords, FamilyRates},
    {"TSZeta8", ProductId::TSZeta8, 0, "TSZeta8", AudioUnit, 0, FamilyRates},
    {"BV1", ProductId::BV1, 0, "BV1", AudioUnit, 0, FamilyRates},
    {"BV2", ProductId::BV2, 0, "BV2", AudioUnit, 0, FamilyRates},
    {"BV2OTG", ProductId::BV2OTG, 0, "BV2OTG", AudioUnit, 0, FamilyRates},
    {"BV4", ProductId::BV4, 0, "BV4", AudioUnit, 0, FamilyRates},
}};

}  // namespace

// The match is exact, including case. The returned copy still points at the table's texts and
// rates, which last as long as the program.
std::optional<SimModel> FindModel(std::string_view name)
{
    for (const SimModel& model : Models)
        if (model.name == name)
            return model;
    return std::nullopt;
}

std::string ModelNames()
{
    std::string names;
    for (const SimModel& model : Models)
        names += (names.empty() ? "" : ", ") + std::string(model.name);
    return names;
}

std::string RateNames(std::span<const std::uint32_t> rates)
{
    std::string names;
    for (std::uint32_t rate : rates)
        names += (names.empty() ? "" : ", ") + std::to_string(rate);
    return names;
}

std::string InstanceId(std::uint16_t vendorId, std::uint16_t productId, const std::string& serial)
{
    // The prefix takes 22 characters and the closing null, so it fits.
    char prefix[32];
    std::snprintf(prefix, sizeof(prefix), "USB\\VID_%04X&PID_%04X\\", vendorId, productId);
    std::string id(prefix);
    for (char c : serial)
        id += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

}  // namespace Velmara::Simulator
