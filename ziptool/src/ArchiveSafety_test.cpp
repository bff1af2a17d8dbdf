/*
 * Runs a table of small archives through ArchiveRefusal, each row as its own test. A row holds the
 * entries and a fragment of the expected reason, left empty when the archive must pass. File and
 * WithMode fill in harmless values for whatever a row does not test, and the limits are fixed here
 * so that rows can sit exactly on a boundary.
 */
#include "ziptool/src/ArchiveSafety.h"

#include <gtest/gtest.h>

namespace Velmara::zip {
namespace {

constexpr std::uint64_t kCap = 100 << 20;
constexpr ArchiveLimits kLimits{kCap, 200, 1 << 20};

// Takes the unpacked size first, whereas ArchiveEntry stores the compressed size first. The mode
// is unsigned because 0100644 shifted by 16 does not fit a 32-bit int.
ArchiveEntry File(const std::string& name, std::uint64_t size = 10, std::uint64_t compressed = 10)
{
    return {name, 0100644u << 16, compressed, size};
}

ArchiveEntry WithMode(const std::string& name, std::uint32_t mode)
{
    return {name, mode << 16, 10, 10};
}

struct ArchiveCase {
    const char* name;
    std::vector<ArchiveEntry> entries;
    const char* refusal;  // a part of the reason, or empty for a safe archive
};

class ArchiveCases : public ::testing::TestWithParam<ArchiveCase> {};

TEST_P(ArchiveCases, AreJudgedByTheOneCheck)
{
    const ArchiveCase& c = GetParam();
    const std::optional<std::string> refusal = ArchiveRefusal(c.entries, kLimits);
    if (std::string(c.refusal).empty()) {
        // The message is evaluated only on failure, when refusal does hold a text.
        EXPECT_FALSE(refusal) << *refusal;
    } else {
        ASSERT_TRUE(refusal);
        EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
    }
}

// RatioAtTheLimit unpacks to 52428800 bytes from 262144, exactly 200 times, and passes because the
// comparison is strict. EntriesOverTheCap adds up to kCap + 1. In BombOfSmallEntries each entry is
// exactly at the 1 MiB floor, but together 3145728 bytes stand against 300 * 200 = 60000. The NUL
// in ControlCharacter needs the explicit length 3, or the string would end before it. Row names
// become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ArchiveCases,
    ::testing::Values(
        ArchiveCase{"Plain", {File("info.json"), File("images/a.bin"), WithMode("images/", 040755)}, ""},
        ArchiveCase{"NoModeKept", {{"fw.bin", 0, 10, 10}, {"dos.bin", 0x20, 10, 10}}, ""},
        ArchiveCase{"DotsInsideNames", {File("a..b"), File("..a"), File("./c")}, ""},
        ArchiveCase{"Empty", {}, ""}, ArchiveCase{"NoName", {File("")}, "no name"},
        ArchiveCase{"Absolute", {File("/etc/passwd")}, "leaves the extraction folder"},
        ArchiveCase{"BackslashAbsolute", {File("\\etc\\passwd")}, "leaves the extraction folder"},
        ArchiveCase{"Drive", {File("C:/Windows/x.dll")}, "leaves the extraction folder"},
        ArchiveCase{"DotDot", {File("../outside.bin")}, "leaves the extraction folder"},
        ArchiveCase{"DotDotInside", {File("a/../../outside.bin")}, "leaves the extraction folder"},
        ArchiveCase{"BackslashDotDot", {File("a\\..\\..\\outside.bin")}, "leaves the extraction folder"},
        ArchiveCase{"ControlCharacter", {File(std::string("a\0b", 3))}, "control character"},
        ArchiveCase{"Newline", {File("a\nb")}, "control character"},
        ArchiveCase{"Link", {WithMode("a", 0120777)}, "is a link"},
        ArchiveCase{"CharacterDevice", {WithMode("tty", 0020666)}, "device file"},
        ArchiveCase{"BlockDevice", {WithMode("sda", 0060660)}, "device file"},
        ArchiveCase{"Pipe", {WithMode("fifo", 0010644)}, "device file"},
        ArchiveCase{"Socket", {WithMode("sock", 0140755)}, "device file"},
        ArchiveCase{"DuplicateName", {File("fw.bin"), File("fw.bin")}, "given twice"},
        ArchiveCase{"DuplicateAfterNormalising", {File("a/fw.bin"), File("a//./fw.bin")}, "given twice"},
        ArchiveCase{"FileAndFolderOfOneName", {File("a"), WithMode("a/", 040755)}, "given twice"},
        ArchiveCase{"BackslashDuplicate", {File("a/b"), File("a\\b")}, "given twice"},
        ArchiveCase{"EntryAtTheCap", {File("big", kCap, kCap)}, ""},
        ArchiveCase{"EntryOverTheCap", {File("big", kCap + 1, kCap + 1)}, "larger than"},
        ArchiveCase{"EntriesOverTheCap",
                    {File("a", kCap / 2 + 1, kCap), File("b", kCap / 2, kCap)},
                    "unpack to more than"},
        ArchiveCase{"HugeSizesDoNotWrap", {File("a", kCap, 1 << 20), File("b", ~0ull, 1)}, "larger than"},
        ArchiveCase{"RatioAtTheLimit", {File("fw.bin", 200 << 20 >> 2, 1 << 18)}, ""},
        ArchiveCase{"BombEntry", {File("zeros", 50 << 20, 1000)}, "inflates more than 200 times"},
        ArchiveCase{"SmallEntriesMayInflate", {File("text", 1 << 20, 1)}, ""},
        ArchiveCase{"BombOfSmallEntries",
                    {File("a", 1 << 20, 100), File("b", 1 << 20, 100), File("c", 1 << 20, 100)},
                    "the archive inflates"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmara::zip
