/*
 * Checks the shipped parameter description of the unit against what the code expects of it. The
 * fixture loads the description anew for each test; the tests then look up names, identifying data
 * and the lengths of value lists.
 */
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/names/Tessaro2ParameterNames.h"
#include "tscc/src/StateControllers/Tessaro2/Tessaro2Enumeration.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::Tessaro::TS2 {
namespace {

// The shipped description of the 0xE502 unit.
class Tessaro2ParamFileTest : public testing::Test {
protected:
    void SetUp() override { Testing::LoadShippedDescription(set, "TS2"); }

    USBParameterSet set;
};

TEST_F(Tessaro2ParamFileTest, HoldsEveryNameTheControllerLooksUp)
{
    // Covers the numbers 0 to 145. A number without a matching parameter makes GetParam throw, and
    // the trace adds that number to the failure message.
    for (int number = 0; number < ParamCount; ++number) {
        SCOPED_TRACE(number);
        EXPECT_NO_THROW(set.GetParam(std::string(ParamName(number))));
    }
    for (std::string_view name : Names::kFrontPanelEvents) {
        // Entries with this prefix are placeholders in the event list and need no parameter in the
        // description.
        if (!name.starts_with("UNUSED_")) {
            EXPECT_NO_THROW(set.GetParam(std::string(name))) << name;
        }
    }
    for (const char* name : {"OPEN_TSCC", "FW Version 1.1.1 or under", "Firmware Version", "IsInit"})
        EXPECT_NO_THROW(set.GetParam(name)) << name;
    // 146 is the first number past the end and -1 the last before the start; both must give the
    // empty name.
    EXPECT_EQ(ParamName(146), "");
    EXPECT_EQ(ParamName(-1), "");
}

TEST_F(Tessaro2ParamFileTest, IdentifiesTheModelAndItsClockAndRateParameters)
{
    EXPECT_EQ(set.GetUsbInfo().mProductId, "0xE502");
    EXPECT_EQ(set.GetDeviceFolderName(), "TS2");
    EXPECT_EQ(set.GetSampleRateParam(0, 40).mName, "Sample Rate");
    EXPECT_EQ(set.GetClockParam().mName, "Clock Source");
    EXPECT_EQ(set.GetAsioParam(6, 0).mName, "Buffer Size");
}

TEST_F(Tessaro2ParamFileTest, ValueListsMatchTheDeviceCodes)
{
    struct Case {
        const char* name;
        std::size_t items;
    };
    // The controller turns a value into a list index with the list's length: the lists have as
    // many entries as the device has codes.
    const Case cases[] = {
        {"Digital In", 4},   {"Digital Out", 3},      {"Digital Out Routing", 3}, {"Phone 1 SOURCE", 3},
        {"ADAT Enabled", 3}, {"Detected Input 2", 3}, {"Power Mode", 2},          {"Current Test", 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(set.GetParam(c.name).mItems.size(), c.items) << c.name;
    // The length alone would not reveal a shifted list, so the second entry and the last of the
    // eight are compared by text.
    EXPECT_EQ(set.GetParam("Current Test").mItems[1], "Push Buttons");
    EXPECT_EQ(set.GetParam("Current Test").mItems[7], "Green Backlights");
}

}  // namespace
}  // namespace Velmara::Tessaro::TS2
