#include "velmarausblib/src/devices/TSZeta8Device.h"

namespace Velmara::TessaroLib {

const std::vector<StateParamName>& TSZeta8Device::StateParamNames()
{
    static const std::vector<StateParamName> names = [] {
        static constexpr std::string_view Ordered[] = {
            "iSTATEVERSION",      "iAPPSTATUS",         "iFWVERSION",
            "iHWVERSION",         "iPRODUCTTYPE",       "iSERIALNUMBER",
            "iUNLOCKCODE",        "iBOOTMODE",          "iUSBCONNECTED",
            "iHWSTATUSDETECTS",   "iHWSTATUSIOEXPREG1", "iOUTWAVEGENERATOR",
            "iDIAGMODE",          "iDIAGCONTROLHW",     "iDIAGBUTTONS",
            "iDIAGLEDS",          "iCLOCKVALIDITY",     "iCLOCKFREQPREFERRED",
            "iCLOCKFREQINTERNAL", "iCLOCKFREQADAT",     "iCLOCKFREQWCLK",
            "iCLOCKSRCSELECTED",  "iCLOCKSRCPREFERRED", "iFORCEDOUBLESMUX",
            "iWCLKTERMINATION",   "iOUTPUTSHWMUTE",     "iINPUTPAD",
            "iINPUTLINK",         "iAUDIOROUTING",      "iTSZeta8_MAX_PARAM_VALUE"};
        std::vector<StateParamName> table;
        for (std::uint16_t value = 0; value < std::size(Ordered); ++value)
            table.push_back({Ordered[value], value});
        return table;
    }();
    return names;
}

bool TSZeta8Device::GetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                                  std::uint8_t stateType)
{
    if (stateType != 0)
        return false;
    return StateParamByName(FindStateParam(StateParamNames(), name), name, subIndex, value, stateType, false);
}

bool TSZeta8Device::SetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                                  std::uint8_t stateType)
{
    if (stateType != 0)
        return false;
    return StateParamByName(FindStateParam(StateParamNames(), name), name, subIndex, value, stateType, true);
}

}  // namespace Velmara::TessaroLib
