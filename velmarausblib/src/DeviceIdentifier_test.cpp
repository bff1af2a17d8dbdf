#include "velmarausblib/src/DeviceIdentifier.h"

#include "basictools/testing/ChildProcess.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>

namespace Velmara::USB {
namespace {

UniqueDeviceIdentifier Parsed(const std::string& text, UniqueDeviceIdentifier start = {})
{
    std::istringstream stream(text);
    Parse(stream, start);
    return start;
}

TEST(DeviceIdentifierTest, TextFormsWriteLowerCaseHexWithoutSerial)
{
    const UniqueDeviceIdentifier id(0x7E55, 0xE502, "USB\\vid_7e55&pid_e502\\ABC123", "SERIAL9", "");
    EXPECT_EQ(id.ToString(),
              "{ vid: 0x7e55, pid: 0xe502, uid: USB\\vid_7e55&pid_e502\\ABC123, locationId:  }");
    EXPECT_EQ(DeviceIdentifier(0x7E55, 0xE520).ToString(), "{ vid: 0x7e55, pid: 0xe520 }");
    EXPECT_EQ(UniqueDeviceIdentifier().ToString(),
              "{ vid: 0xffffffff, pid: 0xffffffff, uid: , locationId:  }");

    std::ostringstream stream;
    stream << id;
    EXPECT_EQ(stream.str(), id.ToString());
}

TEST(DeviceIdentifierTest, TextFormRoundTrips)
{
    const UniqueDeviceIdentifier id(0x7E55, 0xE502, "USB\\vid_7e55&pid_e502\\ABC123", "", "");
    const UniqueDeviceIdentifier back = Parsed(id.ToString());
    EXPECT_EQ(back.vid, 0x7E55);
    EXPECT_EQ(back.pid, 0xE502);
    EXPECT_EQ(back.uid, id.uid);
    EXPECT_EQ(back.locationId, "");

    const UniqueDeviceIdentifier located(0x7E55, 0xE504, "0x55d0c0", "", "1230000");
    const UniqueDeviceIdentifier backLocated = Parsed(located.ToString() + "\nnext line");
    EXPECT_EQ(backLocated.uid, "0x55d0c0");
    EXPECT_EQ(backLocated.locationId, "1230000");
}

TEST(DeviceIdentifierTest, ParseTakesUidAndLocationAndKeepsSerial)
{
    UniqueDeviceIdentifier start;
    start.serial = "KEPT";
    const UniqueDeviceIdentifier withSerialField =
        Parsed("{ vid: 0x7e55, pid: 0xe504, serial: XYZ, uid: a, locationId: 42 }", start);
    EXPECT_EQ(withSerialField.uid, "a");
    EXPECT_EQ(withSerialField.locationId, "42");
    EXPECT_EQ(withSerialField.serial, "KEPT");

    const UniqueDeviceIdentifier letters = Parsed("{ vid: 0x7e55, pid: 0xe504, uid: u, locationId: abc }");
    EXPECT_EQ(letters.pid, 0xE504);
    EXPECT_EQ(letters.locationId, "");

    // The uid runs to the last location label.
    const UniqueDeviceIdentifier greedy =
        Parsed("vid: 0x1, pid: 0x2, uid: a, locationId: 1, locationId: 2 }");
    EXPECT_EQ(greedy.uid, "a, locationId: 1");
    EXPECT_EQ(greedy.locationId, "2");
}

TEST(DeviceIdentifierTest, ParseTakesFieldsOfAnyLength)
{
    const std::string longUid(30 * 1024, 'u');
    const std::string line = "{ vid: 0x7e55, pid: 0xe504, uid: " + longUid + ", locationId: 12 }";
    ASSERT_NO_FATAL_FAILURE(Velmara::Testing::CheckInChildProcess([&] { Parsed(line); }));
    const UniqueDeviceIdentifier parsed = Parsed(line);
    EXPECT_EQ(parsed.pid, 0xE504);
    EXPECT_EQ(parsed.uid, longUid);
    EXPECT_EQ(parsed.locationId, "12");

    // Many labels and no match: every split is tried by a backtracking matcher.
    std::string labels;
    for (int i = 0; i < 2000; ++i)
        labels += "vid: 0x, pid: 0x, uid: ";
    ASSERT_NO_FATAL_FAILURE(Velmara::Testing::CheckInChildProcess([&] { Parsed(labels); }));
    EXPECT_EQ(Parsed(labels, UniqueDeviceIdentifier(1, 2, "u", "", "3")).uid, "u");
}

TEST(DeviceIdentifierTest, AFormSplitByACarriageReturnIsNotTaken)
{
    const UniqueDeviceIdentifier start(1, 2, "u", "", "3");
    EXPECT_EQ(Parsed("vid: 0x7e55\r, pid: 0x2, uid: a, locationId: 4", start).vid, 1);
    const UniqueDeviceIdentifier second =
        Parsed("vid: 0x\rvid: 0x7e55, pid: 0x2, uid: a\r, locationId: 4", start);
    EXPECT_EQ(second.vid, 1);
    const UniqueDeviceIdentifier later =
        Parsed("junk\rvid: 0x7e55, pid: 0x2, uid: a, locationId: 4\r5", start);
    EXPECT_EQ(later.vid, 0x7E55);
    EXPECT_EQ(later.uid, "a");
    EXPECT_EQ(later.locationId, "4");
}

TEST(DeviceIdentifierTest, ParseOfAnUnknownLineChangesNothing)
{
    const UniqueDeviceIdentifier start(1, 2, "u", "s", "3");
    const UniqueDeviceIdentifier after = Parsed("no identifier here", start);
    EXPECT_EQ(after.vid, 1);
    EXPECT_EQ(after.pid, 2);
    EXPECT_EQ(after.uid, "u");
    EXPECT_EQ(after.locationId, "3");
}

TEST(DeviceIdentifierTest, ParseErrorsCarryTheirTexts)
{
    UniqueDeviceIdentifier id(1, 2, "u", "", "");
    std::istringstream noDigits("vid: 0xzz, pid: 0x1, uid: u, locationId: 1");
    try {
        Parse(noDigits, id);
        FAIL() << "expected invalid_argument";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "invalid stoi argument");
    }
    EXPECT_EQ(id.vid, 1);
    EXPECT_EQ(id.uid, "u");

    std::istringstream tooLarge(UniqueDeviceIdentifier().ToString());
    try {
        Parse(tooLarge, id);
        FAIL() << "expected out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "stoi argument out of range");
    }

    // The vendor is already replaced when the product fails.
    std::istringstream badProduct("vid: 0x7e55, pid: 0xq, uid: u, locationId: 1");
    EXPECT_THROW(Parse(badProduct, id), std::invalid_argument);
    EXPECT_EQ(id.vid, 0x7E55);
}

struct EqualityCase {
    const char* name;
    UniqueDeviceIdentifier left;
    UniqueDeviceIdentifier right;
    bool equal;
};

TEST(DeviceIdentifierTest, EqualityComparesSerialThenLocationThenUid)
{
    const EqualityCase cases[] = {
        {"serials differing in case, locations differ",
         {0x7E55, 0xE502, "a", "abc1", "1"},
         {0x7E55, 0xE502, "b", "ABC1", "2"},
         true},
        {"different serials", {0x7E55, 0xE502, "a", "S1", "1"}, {0x7E55, 0xE502, "a", "S2", "1"}, false},
        {"one serial empty, same location",
         {0x7E55, 0xE502, "a", "S1", "7"},
         {0x7E55, 0xE502, "b", "", "7"},
         true},
        {"one serial empty, other location",
         {0x7E55, 0xE502, "a", "S1", "7"},
         {0x7E55, 0xE502, "a", "", "8"},
         false},
        {"only uids, case ignored",
         {0x7E55, 0xE502, "usb\\x\\abc", "", ""},
         {0x7E55, 0xE502, "USB\\X\\ABC", "", ""},
         true},
        {"only uids, different", {0x7E55, 0xE502, "a", "", ""}, {0x7E55, 0xE502, "ab", "", ""}, false},
        {"empty uids", {0x7E55, 0xE502, "", "", ""}, {0x7E55, 0xE502, "", "", ""}, true},
        {"different product", {0x7E55, 0xE502, "a", "S", ""}, {0x7E55, 0xE504, "a", "S", ""}, false},
        {"different vendor", {0x7E55, 0xE502, "a", "", ""}, {0x7E56, 0xE502, "a", "", ""}, false},
    };
    for (const EqualityCase& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
        EXPECT_EQ(c.right == c.left, c.equal) << c.name;
    }
}

TEST(DeviceIdentifierTest, OrderingIgnoresUidSoEqualityAndOrderingDiffer)
{
    const UniqueDeviceIdentifier a(0x7E55, 0xE502, "a", "", "");
    const UniqueDeviceIdentifier b(0x7E55, 0xE502, "b", "", "");
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a == b);

    const UniqueDeviceIdentifier upper(0x7E55, 0xE502, "x", "ABC", "");
    const UniqueDeviceIdentifier lower(0x7E55, 0xE502, "y", "abc", "");
    EXPECT_TRUE(upper == lower);
    EXPECT_TRUE(upper < lower);  // byte order: 'A' before 'a'
    EXPECT_EQ((std::set<UniqueDeviceIdentifier>{upper, lower}.size()), 2u);

    EXPECT_TRUE(UniqueDeviceIdentifier() < a);  // -1 orders before every real vendor
    EXPECT_TRUE((UniqueDeviceIdentifier{0x7E55, 0xE502, "", "A", "9"} <
                 UniqueDeviceIdentifier{0x7E55, 0xE502, "", "AB", "1"}));
}

}  // namespace
}  // namespace Velmara::USB
