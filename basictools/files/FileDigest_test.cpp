/*
 * Compares sizes and digests of small files with known values, and tries digest texts at the edges
 * of the accepted form.
 */
#include "basictools/files/FileDigest.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara {
namespace {

TEST(FileDigestTest, SizeAndMd5OfFiles)
{
    Testing::TempFolder folder;
    const std::string empty = folder.WriteFile("empty", "");
    const std::string text = folder.WriteFile("a.exe", "0123456789");
    // An existing empty file gives the MD5 of no bytes, unlike a missing file, which gives an
    // empty text.
    EXPECT_EQ(FileMd5Hex(empty), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(FileMd5Hex(text), "781e5e245d69b566979b86e28d23f2c7");
    EXPECT_EQ(FileMd5Hex(folder / "missing"), "");
    EXPECT_EQ(FileSizeOrZero(text), 10u);
    EXPECT_EQ(FileSizeOrZero(folder / "missing"), 0u);
}

TEST(FileDigestTest, Md5TextIsThirtyTwoHexDigits)
{
    EXPECT_TRUE(IsMd5Hex("781e5e245d69b566979b86e28d23f2c7"));
    EXPECT_TRUE(IsMd5Hex("781E5E245D69B566979B86E28D23F2C7"));
    // In turn: no digits, 31, 33, and 32 characters of which the last is no hexadecimal digit.
    for (const char* bad : {"", "781e5e245d69b566979b86e28d23f2c", "781e5e245d69b566979b86e28d23f2c7a",
                            "781e5e245d69b566979b86e28d23f2cg"})
        EXPECT_FALSE(IsMd5Hex(bad)) << bad;
}

}  // namespace
}  // namespace Velmara
