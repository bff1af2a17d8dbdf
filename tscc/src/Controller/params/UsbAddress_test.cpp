/*
 * Pins down the edge cases of address ordering and keyword parsing: which fields make two
 * addresses equal, how -1 sorts, and what absent, empty or wrongly capitalised words give.
 */
#include "tscc/src/Controller/params/UsbAddress.h"

#include <gtest/gtest.h>

using namespace Velmara;

TEST(UsbAddress, VendorFieldsTakeNoPartInTheBlockOrder)
{
    UsbAddress a;
    a.mType = static_cast<std::int32_t>(USBParameterType::Vendor);
    a.mRequest = 1;
    a.mIndex = 2;
    // Copied before the vendor fields diverge, so the four fields that are compared stay equal.
    UsbAddress b = a;
    b.mRequest = 9;
    b.mValue = 7;
    b.mRecipient = 3;

    BlockTable table;
    table[a].mSize = 8;
    // Finds the entry made through a, so 8 is overwritten by 16 and the table keeps one block.
    table[b].mSize = 16;
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.begin()->second.mSize, 16u);
}

TEST(UsbAddress, OrdersTypeSignedAndTheOtherFieldsUnsigned)
{
    UsbAddress negative;
    negative.mType = -1;
    UsbAddress unset;  // entity and address -1, i.e. the largest unsigned values
    UsbAddress set;
    set.mEntityId = 5;
    const UsbAddressBlockLess less;
    // Type -1 sorts before 0 only as a signed value; as unsigned it would come last.
    EXPECT_TRUE(less(negative, set));
    // Types and interfaces are equal, so the entity decides: 5 against 0xFFFFFFFF.
    EXPECT_TRUE(less(set, unset));
}

TEST(UsbAddress, PollFrequencyWords)
{
    struct Case {
        const char* text;
        std::uint32_t divider;
    };
    // The last three cases fall back to 8, the null one without reaching the word search.
    for (const Case c :
         {Case{"fastest", 1}, Case{"very-fast", 2}, Case{"fast", 4}, Case{"normal", 8}, Case{"slow", 16},
          Case{"slowest", 32}, Case{nullptr, 8}, Case{"Slowest", 8}, Case{"", 8}})
        EXPECT_EQ(ParsePollFrequency(c.text, "memory-block"), c.divider) << (c.text ? c.text : "(absent)");
}

TEST(UsbAddress, ValueTypesAndTypeKeywords)
{
    EXPECT_EQ(ParseValType(nullptr), ValType::None);
    EXPECT_EQ(ParseValType("string"), ValType::String);
    EXPECT_EQ(ParseValType("bitfield"), ValType::Bitfield);
    EXPECT_EQ(ParseValType("String"), std::nullopt);
    EXPECT_EQ(InterfaceTypeFromKeyword("DFU"), USBParameterType::Dfu);
    // A valid parameter word, but not an interface word; "hid" below is the reverse.
    EXPECT_EQ(InterfaceTypeFromKeyword("clock"), std::nullopt);
    EXPECT_EQ(ParameterTypeFromKeyword("sample-rate"), USBParameterType::SampleRate);
    EXPECT_EQ(ParameterTypeFromKeyword("hid"), std::nullopt);
}

TEST(UsbAddress, VelmaraProductIdReadsLeadingDigits)
{
    EXPECT_EQ(ParseVelmaraProductId("1234abc"), 1234);
    EXPECT_EQ(ParseVelmaraProductId("abc"), 0);
    EXPECT_EQ(ParseVelmaraProductId(""), 0);
    EXPECT_EQ(ParseVelmaraProductId("99999999999"), INT32_MAX);
}
