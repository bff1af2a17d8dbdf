/*
 * Checks ZipFile by passing archives through memory: helpers build a small archive, turn it into
 * bytes and parse them back, and the tests compare the result or damage the bytes at known offsets
 * first. Those offsets rest on the names and contents that TwoEntries stores, so changing that
 * helper shifts them. One test also exchanges archives with the zip and unzip commands, which must
 * be on the path. Log captures are created before the call whose message they count.
 */
#include "ziptool/src/ZipFile.h"

#include "basictools/core/CException.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Velmara::zip {
namespace {

std::string Written(const ZipFile& zip)
{
    std::ostringstream out;
    out << zip;
    return out.str();
}

// Parses into a fresh archive, so no name can clash with one already held; exceptions from Open
// pass to the caller.
ZipFile Opened(const std::string& bytes)
{
    std::istringstream in(bytes);
    ZipFile zip;
    zip.Open(in);
    return zip;
}

bool Add(ZipFile& zip, const std::string& name, const std::string& content)
{
    std::istringstream in(content);
    return zip.AddFile(name, in);
}

// The lengths matter to the tests below: names of 13 and 8 bytes, contents of 32 and 7. The second
// content needs its explicit length, since a plain literal would end at the embedded zero after
// four bytes.
ZipFile TwoEntries()
{
    ZipFile zip;
    EXPECT_TRUE(Add(zip, "Bank/Preset 1", "22 serialization::archive 10 ..."));
    EXPECT_TRUE(Add(zip, "Bank.png", std::string("\x89PNG\0\r\n", 7)));
    return zip;
}

// Overwrites four bytes in little-endian order, as zip stores numbers: 7 becomes 07 00 00 00. The
// caller must keep offset + 4 within the string.
void Patch32(std::string& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

TEST(ZipFile, EmptyArchiveIsTheEndRecordAlone)
{
    const std::string bytes = Written(ZipFile());
    // Four signature bytes plus 18 zero bytes make the 22-byte end record, with its counts, sizes
    // and comment length all zero.
    EXPECT_EQ(bytes, std::string("PK\x05\x06", 4) + std::string(18, '\0'));

    Testing::LogCapture log({"common"});
    const ZipFile read = Opened(bytes);
    EXPECT_TRUE(read.mDatas.empty());
    EXPECT_TRUE(read.mDirectoryEntries.empty());
    EXPECT_EQ(log.LinesWith("there is no data in this zip, or it is corrupted").size(), 1u);
}

TEST(ZipFile, ReadsBackWhatItWrites)
{
    const ZipFile zip = TwoEntries();
    // The second local header follows the first entry: 30 fixed header bytes, 13 of name and 32 of
    // content, so offset 75.
    EXPECT_EQ(zip.mDirectoryEntries[1].localHeaderOffset, 30u + 13u + 32u);
    const ZipFile read = Opened(Written(zip));
    EXPECT_EQ(read.mDatas, zip.mDatas);
    EXPECT_EQ(read.mDirectoryEntries, zip.mDirectoryEntries);
}

TEST(ZipFile, ContentIsTheWholeStreamWhateverItsPosition)
{
    ZipFile zip;
    std::istringstream in("abcdef");
    // Moves the read position to "d"; content taken from there would be just "def".
    in.ignore(3);
    ASSERT_TRUE(zip.AddFile("x", in));
    EXPECT_EQ(zip.mDatas.at("x"), "abcdef");
}

TEST(ZipFile, RefusesADuplicateName)
{
    Testing::LogCapture log({"common"});
    ZipFile zip;
    ASSERT_TRUE(Add(zip, "Lead", "first"));
    EXPECT_FALSE(Add(zip, "Lead", "second"));
    EXPECT_EQ(zip.mDatas.at("Lead"), "first");
    EXPECT_EQ(zip.mDirectoryEntries.size(), 1u);
    EXPECT_EQ(log.LinesWith("This file Lead is already in the ZipFile").size(), 1u);
}

TEST(ZipFile, UnzipTestsOurArchiveAndWeReadZipsArchive)
{
    const Testing::TempFolder folder;
    const auto ours = folder.Path() / "ours.zip";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before unzip reads it.
    std::ofstream(ours, std::ios::binary) << TwoEntries();
    EXPECT_EQ(std::system(("unzip -tq '" + ours.string() + "' > /dev/null").c_str()), 0);

    // zip's local headers carry extra fields; stored entries (-0) read as their bytes.
    folder.WriteFile("a.txt", "alpha");
    folder.WriteFile("sub/b.txt", "beta");
    const auto theirs = folder.Path() / "theirs.zip";
    // Changing into the folder first makes zip record the relative names that are compared below.
    const std::string command = "cd '" + folder.Path().string() + "' && zip -q0 theirs.zip a.txt sub/b.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(theirs, std::ios::binary);
    ZipFile read;
    read.Open(in);
    EXPECT_EQ(read.mDatas, (std::map<std::string, std::string>{{"a.txt", "alpha"}, {"sub/b.txt", "beta"}}));
    // Written back, the extra fields and comments stay; local headers lose their extra fields.
    std::istringstream again(Written(read));
    ZipFile reread;
    reread.Open(again);
    EXPECT_EQ(reread.mDatas, read.mDatas);
    ASSERT_EQ(reread.mDirectoryEntries.size(), 2u);
    // Without this check the next comparison would also pass if both extra fields were empty.
    EXPECT_FALSE(read.mDirectoryEntries[1].extraField.empty());
    EXPECT_EQ(reread.mDirectoryEntries[1].extraField, read.mDirectoryEntries[1].extraField);
}

TEST(ZipFile, RefusesDamagedArchives)
{
    const std::string good = Written(TwoEntries());
    // Two 30-byte local headers, then names and contents: 60 + 13 + 32 + 8 + 7 = 120, where the
    // first central record begins.
    const std::size_t centralStart = 2 * 30 + 13 + 32 + 8 + 7;
    std::string compressed = good;
    // Method 8 is deflate. Both records are changed so that they still agree and the method alone
    // is at fault.
    compressed[8] = 8;                  // local method
    compressed[centralStart + 10] = 8;  // central method
    std::string badCrc = good;
    // Flips the lowest bit of the first content byte, at offset 43: "2" becomes "3" while the
    // stored CRC-32 stays.
    badCrc[30 + 13] ^= 1;
    std::string hugeSize = good;
    // Offset 18 of a local header holds the compressed size.
    Patch32(hugeSize, 18, 0xFFFFFFFF);
    const std::pair<std::string, std::string> cases[] = {
        {"compressed entry", compressed},
        {"bad CRC-32", badCrc},
        {"size beyond the input", hugeSize},
        {"cut in a local header", good.substr(0, 20)},
        {"cut in a content", good.substr(0, 50)},
        {"cut in the central directory", good.substr(0, centralStart + 20)},
        {"cut in the end record", good.substr(0, good.size() - 10)},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW(Opened(bytes), CException) << what;
    // The undamaged bytes open, so the failures above come from the damage and not from the base
    // archive.
    EXPECT_NO_THROW(Opened(good));
}

TEST(ZipFile, EndRecordChecks)
{
    const std::string good = Written(TwoEntries());
    // The end record has no comment here, so it is exactly the last 22 bytes.
    const std::size_t end = good.size() - 22;

    std::string otherDisk = good;
    // Bytes 4 and 6 hold this disk's number and the disk where the central directory starts.
    // Different values show that the message puts each in its place.
    otherDisk[end + 4] = 1;
    otherDisk[end + 6] = 2;
    try {
        Opened(otherDisk);
        ADD_FAILURE();
    } catch (const CException& error) {
        EXPECT_NE(std::string(error.what())
                      .find("We dont support more than one disk, this disk id is 1the central "
                            "dir records start on disk 2"),
                  std::string::npos);
    }

    std::string wrongOffset = good;
    // Offset 16 holds the start of the central directory, really 120. A wrong value is logged once
    // and the contents are still read.
    Patch32(wrongOffset, end + 16, 7);
    Testing::LogCapture log({"common"});
    EXPECT_EQ(Opened(wrongOffset).mDatas, TwoEntries().mDatas);
    EXPECT_EQ(log.LinesWith("the position of the central directory computed by parsing").size(), 1u);
}

TEST(ZipFile, RefusesUnsafeArchivesBeforeReadingTheirContents)
{
    ZipFile twice = TwoEntries();
    twice.mDirectoryEntries.push_back(twice.mDirectoryEntries[0]);
    ZipFile link = TwoEntries();
    // The upper 16 bits carry the Unix mode; octal 0120777 is a symbolic link with all
    // permissions.
    link.mDirectoryEntries[1].externalAttributes = 0120777u << 16;
    for (const ZipFile& unsafe : {twice, link}) {
        const std::string bytes = Written(unsafe);
        ZipFile zip;
        std::istringstream in(bytes);
        EXPECT_THROW(zip.Open(in), CException);
        EXPECT_TRUE(zip.mDirectoryEntries.empty());
        EXPECT_TRUE(zip.mDatas.empty());
    }
    // Opening an archive into one that holds a name already counts as storing it twice.
    ZipFile more = TwoEntries();
    std::istringstream in(Written(TwoEntries()));
    EXPECT_THROW(more.Open(in), CException);
    // Still the two records it began with, not four: the refused archive added nothing.
    EXPECT_EQ(more.mDirectoryEntries.size(), 2u);
}

TEST(ZipFile, WritingARecordThatDoesNotDescribeItsContentThrows)
{
    // The second record of a name read twice may describe other bytes than the first content kept.
    ZipFile zip = TwoEntries();
    DirectoryEntry other = zip.mDirectoryEntries[0];
    // Claims 3 bytes for a name whose kept content has 32.
    other.compressedSize = other.uncompressedSize = 3;
    zip.mDirectoryEntries.push_back(other);
    std::ostringstream out;
    EXPECT_THROW(out << zip, CException);
}

TEST(ZipFile, WritingAnEntryWithoutContentThrows)
{
    ZipFile zip = TwoEntries();
    // Removes the content but leaves its directory record, a state that the public members allow.
    zip.mDatas.erase("Bank.png");
    std::ostringstream out;
    EXPECT_THROW(out << zip, CException);
}

}  // namespace
}  // namespace Velmara::zip
