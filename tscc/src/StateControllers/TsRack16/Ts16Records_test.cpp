/*
 * Checks the rack's record tables from three sides: fixed word positions, the field layout of the
 * simulated unit, and the lookup from field name to index. The fixture then puts a simulated
 * TSRack16 behind a TSSSDevice and shows that access by name needs a lookup, which
 * SetStateParamLookup(nullptr) clears and InstallStateParamLookup sets. That lookup is static to
 * the device class, so tests share it and the fixture puts it back after each one.
 */
#include "tscc/src/StateControllers/TsRack16/Ts16Records.h"

#include "basictools/testing/LogCapture.h"
#include "simulator/models/Rack16Layout.h"
#include "simulator/testing/DeviceTestSupport.h"
#include "velmarausblib/src/IDeviceManager.h"
#include "velmarausblib/src/devices/TSSSDevice.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro::Ts16Fw {
namespace {

TEST(Ts16RecordsTest, FieldsLieWhereTheUnitKeepsThem)
{
    struct Case {
        const char* what;
        std::uint16_t firstWord;
        std::uint16_t expected;
    };
    // Positions count two-byte words from the start of the field's own record, which is why byte
    // 34 is expected as word 17.
    const Case cases[] = {
        {"the main record's last field", tsss_state_param_shift[iHPFBACKLINE], 834},
        {"the output sources", tsss_state_param_shift[iOUTPUTSOURCESELECTION], 624},
        {"clipping reset after the two-word bank field", tsss_globals_state_param_shift[iCLIPPINGRESET], 148},
        {"the device name (byte 34)", tsss_globals_state_param_shift[iDEVICENAME], 17},
        {"the reserved globals field", tsss_globals_state_param_shift[iRESERVED], 13},
        {"the immersive channel tests", tsss_volatiles_state_param_shift[iIMMERSIVECHANNELTEST], 66},
        {"ADAT output name 7", tsss_names_state_param_shift[iADATOUTNAME7], 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.firstWord, c.expected) << c.what;
    // 1672 bytes are 836 words, so iHPFBACKLINE at word 834 starts two words before the end of the
    // record.
    EXPECT_EQ(sizeof(tsss_state_t::words), 1672u);

    // The simulated unit's own layout puts every field at the same word.
    const std::pair<std::uint8_t, std::span<const std::uint16_t>> tables[] = {
        {0, tsss_volatiles_state_param_shift},
        {1, tsss_state_param_shift},
        {2, tsss_names_state_param_shift},
        {3, tsss_globals_state_param_shift}};
    for (const auto& [state, shift] : tables) {
        // Must be an ASSERT: the loop dereferences FindField for each index of the table, so
        // differing field counts have to end the test first.
        ASSERT_EQ(Simulator::Rack16::Fields(state).size(), shift.size()) << int{state};
        for (std::uint16_t index = 0; index < shift.size(); ++index)
            EXPECT_EQ(Simulator::Rack16::FindField(state, index)->firstWord, shift[index])
                << "state " << int{state} << ", index " << index;
    }
}

TEST(Ts16RecordsTest, NamesResolveToTheirIndexInTheirRecord)
{
    struct Case {
        std::uint8_t stateType;
        const char* name;
        std::optional<std::uint16_t> index;
    };
    // An index belongs to one record: iANALOGINNAME3 is 2 in record 2 and absent from record 1.
    // The match is on the whole name and its case, and the end markers resolve too, one past the
    // last field (iHPFBACKLINE 97, marker 98). State 4 has no record.
    const Case cases[] = {
        {0, "iMIDILEARN", 14},
        {1, "iHPFBACKLINE", 97},
        {1, "iTSSS_MAX_PARAM_VALUE", 98},
        {2, "iANALOGINNAME3", 2},
        {2, "iADATOUTNAME7", 50},
        {2, "iTSSS_NAMES_MAX_PARAM_VALUE", 76},
        {3, "iDEVICENAME", 7},
        {3, "iTSSS_GLOBALS_MAX_PARAM_VALUE", 43},
        {1, "iANALOGINNAME3", std::nullopt},
        {3, "iDeviceName", std::nullopt},
        {3, "iDEVICENAM", std::nullopt},
        {4, "iDEVICENAME", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StateParamIndex(c.stateType, c.name), c.index) << int{c.stateType} << " " << c.name;
    // This lookup takes no state type; 75 is the last names field, one below the end marker 76.
    EXPECT_EQ(ParamIndexFromName("iIMMERSIVECHANNELNAME16"), 75);
}

class RackStateParamTest : public TessaroLib::Testing::SimulatedUnits {
protected:
    void SetUp() override
    {
        AddUnit("TSRack16", "R1");
        audio = OpenInterface(0);
        rack = std::make_unique<TessaroLib::TSSSDevice>(audio, &manager);
    }
    // Runs even when an ASSERT ends the test early, so a cleared lookup cannot leak into the next
    // test.
    void TearDown() override { InstallStateParamLookup(); }

    Velmara::Testing::LogCapture log = Velmara::Testing::LogCapture({"internal"}, "error");
    // Declared before rack, which is given its address, so it is destroyed after it.
    USB::NullDeviceManager manager{USB::DeviceManagerType::DriverApi, {}};
    std::shared_ptr<USB::TUSBAudioInterface> audio;
    std::unique_ptr<TessaroLib::TSSSDevice> rack;
};

TEST_F(RackStateParamTest, TheRackDeviceResolvesStateParametersOnceTheNamesAreInstalled)
{
    TessaroLib::TSSSDevice::SetStateParamLookup(nullptr);
    std::uint16_t value = 0;
    EXPECT_FALSE(rack->GetStateParam("iMIDILEARN", 0, &value, 0));
    EXPECT_EQ(log.LinesWith("GetParam Error: iMIDILEARN cannot be found in the state enum").size(), 1u);

    InstallStateParamLookup();
    value = 0x0123;
    ASSERT_TRUE(rack->SetStateParam("iMIDILEARN", 0, &value, 0));
    // Cleared so that 0x0123 can only come back from the unit.
    value = 0;
    ASSERT_TRUE(rack->GetStateParam("iMIDILEARN", 0, &value, 0));
    EXPECT_EQ(value, 0x0123);
    const std::vector<Simulator::SimRequest> requests = sim->Requests();
    // One write and one read: the attempt made without a lookup sent nothing to the unit.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].request, 0x10);
    EXPECT_EQ(requests[1].request, 0x90);
    // wValue carries the field's index, 14 for iMIDILEARN, not its word position.
    EXPECT_EQ(requests[1].wValue, iMIDILEARN);
    EXPECT_FALSE(rack->GetStateParam("iMIDILEARN", 0, &value, 5));
}

}  // namespace
}  // namespace Velmara::Tessaro::Ts16Fw
