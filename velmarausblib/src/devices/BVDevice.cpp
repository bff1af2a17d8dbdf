#include "velmarausblib/src/devices/BVDevice.h"

namespace Velmara::TessaroLib {

namespace {

std::vector<StateParamName> BV12Names(std::string_view last)
{
    return {{"INPUT_INST", 0},
            {"INPUT_TYPE", 1},
            {"INPUT_VU", 2},
            {"INPUT_48V", 4},
            {"OUTPUT_DIRECTMONO", 5},
            {"LOOPBACKMIX_CHANLEVELLEFT", 6},
            {"LOOPBACKMIX_CHANLEVELRIGHT", 12},
            {"LOOPBACKMIX_INPUTMUTE", 18},
            {"LOOPBACK", 19},
            {"LOOPBACKMIX_TO_USBIN1_2", 20},
            {"LOOPBACKMIX_TO_SPEAKERS_PHONES", 21},
            {"LOOPBACKMIX_OUTPUTLEVEL", 22},
            {last, 23}};
}

}  // namespace

const std::vector<StateParamName>& BV1Traits::Names()
{
    static const std::vector<StateParamName> names = BV12Names("BV1_MAX_PARAM_VALUE");
    return names;
}

const std::vector<StateParamName>& BV2Traits::Names()
{
    static const std::vector<StateParamName> names = BV12Names("BV2_MAX_PARAM_VALUE");
    return names;
}

const std::vector<StateParamName>& BV2OTGTraits::Names()
{
    static const std::vector<StateParamName> names = [] {
        std::vector<StateParamName> table = BV12Names({});
        table.resize(12);
        table.insert(table.end(), {{"OTG_TO_MAIN_OUTPUT", 23},
                                   {"VU_METER_SOURCE", 24},
                                   {"MAIN_OUTPUT_TO_OTG", 25},
                                   {"BV2OTG_MAX_PARAM_VALUE", 26}});
        return table;
    }();
    return names;
}

const std::vector<StateParamName>& BV4Traits::Names()
{
    static const std::vector<StateParamName> names{{"INPUT_INST", 0},
                                                   {"INPUT_TYPE", 1},
                                                   {"INPUT_VU", 2},
                                                   {"INPUT_48V", 3},
                                                   {"OUTPUT_DIRECTMONO", 4},
                                                   {"LOOPBACK", 5},
                                                   {"INPUT_3_4_LINK", 6},
                                                   {"ABUTTON", 7},
                                                   {"LEDINTENSITY", 8},
                                                   {"MAINMIXCHANLEVELLEFT", 9},
                                                   {"MAINMIXCHANLEVELRIGHT", 19},
                                                   {"CUE1MIXCHANLEVELLEFT", 29},
                                                   {"CUE1MIXCHANLEVELRIGHT", 39},
                                                   {"CUE2MIXCHANLEVELLEFT", 49},
                                                   {"CUE2MIXCHANLEVELRIGHT", 59},
                                                   {"MAINMIXBUSLEVEL", 69},
                                                   {"CUE1MIXBUSLEVEL", 70},
                                                   {"CUE2MIXBUSLEVEL", 71},
                                                   {"DIGITALTRIM", 72},
                                                   {"MAINMIXCHANMUTE", 76},
                                                   {"CUE1MIXCHANMUTE", 77},
                                                   {"CUE2MIXCHANMUTE", 78},
                                                   {"MAINMIXCHANSOLO", 79},
                                                   {"CUE1MIXCHANSOLO", 80},
                                                   {"CUE2MIXCHANSOLO", 81},
                                                   {"MAINMIXCHANSHOW", 82},
                                                   {"CUE1MIXCHANSHOW", 83},
                                                   {"CUE2MIXCHANSHOW", 84},
                                                   {"MAINMIXCHANSTEREOSHOW", 85},
                                                   {"CUE1MIXCHANSTEREOSHOW", 86},
                                                   {"CUE2MIXCHANSTEREOSHOW", 87},
                                                   {"AUDIOROUTINGMAINOUTPUT", 88},
                                                   {"AUDIOROUTINGALTOUTPUT", 89},
                                                   {"AUDIOROUTINGLOOPBACKOUTPUT", 90},
                                                   {"RFU1", 91},
                                                   {"RFU2", 92},
                                                   {"RFU3", 93},
                                                   {"STATECONFIG", 94},
                                                   {"BV4_MAX_PARAM_VALUE", 95}};
    return names;
}

}  // namespace Velmara::TessaroLib
