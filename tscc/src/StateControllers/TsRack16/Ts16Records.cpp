/*
 * Finds a field's index from its enumerator text and hands that lookup to the device class as a
 * plain function pointer. StateParamIndex picks one record's name table by state type and
 * IndexOfName scans it. The tables are constants and nothing is cached, so the lookups can run in
 * any order.
 */
#include "tscc/src/StateControllers/TsRack16/Ts16Records.h"

#include "velmarausblib/src/devices/TSSSDevice.h"

#include <algorithm>

namespace Velmara::Tessaro::Ts16Fw {

namespace {

constexpr std::uint8_t VolatilesState = 0;
constexpr std::uint8_t MainState = 1;
constexpr std::uint8_t NamesState = 2;
constexpr std::uint8_t GlobalsState = 3;

// The records' sizes follow from their fields.
static_assert(tsss_volatiles_state_param_shift.back() + 2 == sizeof(tsss_volatiles_state_t::words) / 2);
// The last main-state field is two words wide: 834 + 2 makes 836 words, so a wrong last offset or
// record size stops the build.
static_assert(tsss_state_param_shift.back() + 2 == sizeof(tsss_state_t::words) / 2);
static_assert(tsss_names_state_param_shift.back() + 6 == sizeof(tsss_names_state_t::words) / 2);
static_assert(tsss_globals_state_param_shift.back() + 1 == sizeof(tsss_globals_state_t::words) / 2);

}  // namespace

std::optional<std::uint16_t> IndexOfName(std::span<const std::string_view> names, std::string_view name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return std::nullopt;
    // The position equals the enumerator's value because the table is in index order:
    // iUSBCONNECTED stands third, so the result is 2.
    return static_cast<std::uint16_t>(found - names.begin());
}

std::optional<std::uint16_t> ParamIndexFromName(std::string_view name)
{
    return IndexOfName(tsss_names_state_param_names, name);
}

std::optional<std::uint16_t> StateParamIndex(std::uint8_t stateType, std::string_view name)
{
    switch (stateType) {
        case VolatilesState:
            return IndexOfName(tsss_volatiles_state_param_names, name);
        case MainState:
            return IndexOfName(tsss_state_param_names, name);
        case NamesState:
            return ParamIndexFromName(name);
        case GlobalsState:
            return IndexOfName(tsss_globals_state_param_names, name);
        default:
            return std::nullopt;
    }
}

void InstallStateParamLookup()
{
    TessaroLib::TSSSDevice::SetStateParamLookup(&StateParamIndex);
}

}  // namespace Velmara::Tessaro::Ts16Fw
