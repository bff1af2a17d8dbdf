/*
 * Checks that ReadPocoArchive joins local headers and central records into the entries that
 * ArchiveRefusal judges. Archives come from ZipFile, or from Poco's own compressor where deflated
 * data is needed, and are read back from memory.
 */
#include "ziptool/src/poco/PocoArchive.h"

#include "ziptool/src/ZipFile.h"

#include <Poco/DateTime.h>
#include <Poco/Exception.h>
#include <Poco/Path.h>
#include <Poco/Zip/Compress.h>

#include <gtest/gtest.h>

#include <sstream>

namespace Velmara::zip {
namespace {

std::vector<std::string> Names(const PocoArchive& archive)
{
    std::vector<std::string> names;
    for (const ArchiveEntry& entry : archive.entries)
        names.push_back(entry.name);
    return names;
}

// Each entry's content is its own name, so its size equals the name's length: 6 for "fw.bin".
ZipFile Stored(const std::vector<std::string>& names)
{
    ZipFile zip;
    for (const std::string& name : names) {
        std::istringstream content(name);
        EXPECT_TRUE(zip.AddFile(name, content));
    }
    return zip;
}

std::stringstream Bytes(const ZipFile& zip)
{
    std::stringstream bytes;
    bytes << zip;
    return bytes;
}

TEST(PocoArchive, ListsEveryEntryWithTheModeOfItsCentralRecord)
{
    ZipFile zip = Stored({"fw.bin", "link", "./fw.bin"});
    zip.mDirectoryEntries[1].externalAttributes = 0120777u << 16;
    std::stringstream bytes = Bytes(zip);

    const PocoArchive archive = ReadPocoArchive(bytes);
    // Entries come in name order, not in the order added: "." sorts before "f", which moves "link"
    // from index 1 to 2.
    EXPECT_EQ(Names(archive), (std::vector<std::string>{"./fw.bin", "fw.bin", "link"}));
    EXPECT_EQ(archive.entries[2].externalAttributes >> 16, 0120777u);
    EXPECT_EQ(archive.entries[1].uncompressedSize, 6u);
    // Poco tells "fw.bin" and "./fw.bin" apart; the check does not.
    const auto refusal = ArchiveRefusal(archive.entries, {1 << 20});
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("given twice"), std::string::npos) << *refusal;
}

TEST(PocoArchive, ANameStoredTwiceIsRefusedByPoco)
{
    ZipFile zip = Stored({"fw.bin"});
    zip.mDirectoryEntries.push_back(zip.mDirectoryEntries[0]);
    std::stringstream bytes = Bytes(zip);
    EXPECT_THROW(ReadPocoArchive(bytes), Poco::Exception);
}

TEST(PocoArchive, SizesOfDeflatedEntriesComeFromTheCentralRecordWhenTheyFollowTheData)
{
    // With a seekable output Poco can go back and fill in the local header's sizes; otherwise they
    // follow the data and the central record must supply them.
    for (const bool seekable : {true, false}) {
        std::stringstream bytes;
        Poco::Zip::Compress compress(bytes, seekable);
        std::istringstream zeros(std::string(3 << 20, '\0'));
        compress.addFile(zeros, Poco::DateTime(), Poco::Path("zeros.bin", Poco::Path::PATH_UNIX));
        // Writes the central directory, which the sizes and attributes are read from.
        compress.close();
        bytes.seekg(0);

        const PocoArchive archive = ReadPocoArchive(bytes);
        ASSERT_EQ(archive.entries.size(), 1u);
        EXPECT_EQ(archive.entries[0].uncompressedSize, 3u << 20) << seekable;
        // A zero here would mean that the local header's missing size had not been replaced.
        EXPECT_GT(archive.entries[0].compressedSize, 0u) << seekable;
        EXPECT_LT(archive.entries[0].compressedSize, 1u << 16) << seekable;
        // The 3 MiB content is well below 1 << 30, so the refusal must come from the ratio: under
        // 64 KiB packed means more than 48 to 1.
        const auto refusal = ArchiveRefusal(archive.entries, {1u << 30});
        ASSERT_TRUE(refusal);
        EXPECT_NE(refusal->find("inflates"), std::string::npos) << *refusal;
    }
}

}  // namespace
}  // namespace Velmara::zip
