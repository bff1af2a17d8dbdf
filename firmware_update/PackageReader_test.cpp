/*
 * Tests the package reader at two levels. The first tests pass description text straight to
 * ParseInfoJson and ParseProductId and need no files. The others build real folders and zip
 * archives and run ReadPackage on them, with TMPDIR pointed into the test's own folder so that
 * whatever an extraction leaves behind can be counted. Both levels use tables in which a row holds
 * the input and the expected result code, and captured log lines tell apart failures that share a
 * code.
 */
#include "firmware_update/PackageReader.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "firmware_update/testing/ZipWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::FwUpdate {
namespace {

namespace fs = std::filesystem;
using Testing::WriteZip;
using Testing::ZipEntry;

struct InfoCase {
    const char* name;
    std::int32_t deviceProductId;
    const char* json;
    FwUpdateErrorCode result;
    // Compared only when the expected result is Success.
    std::vector<std::string> files;  // the kept images, in order
    // A part of the expected log line; when empty, the log is not checked.
    const char* logLine = "";
};

class InfoJsonTable : public ::testing::TestWithParam<InfoCase> {};

TEST_P(InfoJsonTable, KeepsTheImagesForTheDevice)
{
    const InfoCase& c = GetParam();
    Velmara::Testing::LogCapture log{"update.readinfo", "usb"};
    PackageInfo info;
    EXPECT_EQ(ParseInfoJson(c.deviceProductId, c.json, info), c.result);
    std::vector<std::string> files;
    for (const ImageInfo& image : info.images)
        files.push_back(image.fileName);
    if (c.result == Success) {
        EXPECT_EQ(files, c.files);
    }
    if (*c.logLine) {
        // Exactly one line must match, so a message logged twice fails as well.
        EXPECT_EQ(log.LinesWith(c.logLine).size(), 1u) << log.Text();
    }
}

// 0xE570 is 58736, so the text and number forms name the same device, whereas "0XE570" parses to 0
// and matches nothing. An image id of -1 falls back to the package's id: 0x0406 is one of the
// reader's implicit products and supplies it, 0x1234 is not and the image is refused. In
// ObjectOfImages, "y" has no number, gets the default 1 and so sorts before "x" with 2. The number
// 1E504 is valid JSON syntax but too large for a double, so parsing itself fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoJsonTable,
    ::testing::Values(
        InfoCase{"OrderedByImageNumber",
                 0xE570,
                 R"({"images": [{"image_num": 3, "file_name": "c"}, {"image_num": "1", "file_name": "a"},
                                {"image_num": 2, "file_name": "b"}]})",
                 Success,
                 {"a", "b", "c"}},
        InfoCase{"OtherProductDropped",
                 0xE570,
                 R"({"images": [{"productid": "0xE571", "file_name": "a"}]})",
                 InvalidDescriptionFile,
                 {},
                 "There is not images that match the device PID in the FW file."},
        InfoCase{
            "TextAndNumberProductIdsAgree",
            58736,
            R"({"images": [{"productid": "0xE570", "file_name": "a"}, {"productid": 58736, "file_name": "b"}]})",
            Success,
            {"a", "b"}},
        InfoCase{"UpperCaseHexPrefixReadsAsZero",
                 0xE570,
                 R"({"images": [{"productid": "0XE570", "file_name": "a"}]})",
                 InvalidDescriptionFile,
                 {}},
        InfoCase{"DroppedImages",
                 1,
                 R"({"images": [{"image_num": -1, "file_name": "a"}, {"image_num": 2}]})",
                 InvalidDescriptionFile,
                 {}},
        InfoCase{"NoProductIdAnywhere", 0x1234, R"({"images": [{"file_name": "a"}]})", Success, {"a"}},
        InfoCase{"UnknownImageIdOnImplicitDevice",
                 0x0406,
                 R"({"images": [{"productid": -1, "file_name": "a"}]})",
                 Success,
                 {"a"}},
        InfoCase{"UnknownImageIdOnOtherDevice",
                 0x1234,
                 R"({"images": [{"productid": -1, "file_name": "a"}]})",
                 InvalidDescriptionFile,
                 {},
                 "Image productid unknown."},
        InfoCase{"ObjectOfImages",
                 1,
                 R"({"images": {"x": {"image_num": 2, "file_name": "b"}, "y": {"file_name": "a"}}})",
                 Success,
                 {"a", "b"}},
        InfoCase{"NotJson", 1, "{images", InvalidDescriptionFile, {}, "Invalid JSON: "},
        InfoCase{"NumberBeyondADouble",
                 1,
                 R"({"images": [{"file_name": "a", "image_num": 1E504}]})",
                 InvalidDescriptionFile,
                 {},
                 "Invalid JSON: "},
        InfoCase{"NoImages",
                 1,
                 R"({"version_number": "1.0"})",
                 GenericReadPackageError,
                 {},
                 "Package reading, exception occurred: "},
        InfoCase{"BadProductId",
                 1,
                 R"({"productid": "abc", "images": [{"file_name": "a"}]})",
                 GenericReadPackageError,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The upper-case "DFU" is used on purpose at both levels, since method names are matched
// case-sensitively.
TEST(PackageReaderTest, MethodsKindsAndExtraKeysAreRead)
{
    Velmara::Testing::LogCapture log{"usb"};
    PackageInfo info;
    ASSERT_EQ(ParseInfoJson(1, R"({"version_number": 12, "method": "DFU", "images": [
        {"file_name": "a", "method": "DFU", "kind": "FW", "offset": 7, "tasks": [1, 2]},
        {"image_num": 2, "file_name": "b", "method": "bulk", "kind": "fw"}]})",
                            info),
              Success);
    // The description holds the number 12, which is kept as text.
    EXPECT_EQ(info.version, "12");
    // An unknown package method stays MethodNone; DFU is assumed only when the key is absent.
    EXPECT_EQ(info.method, MethodNone);
    ASSERT_EQ(info.images.size(), 2u);
    EXPECT_EQ(info.images[0].method, MethodNone);  // unknown: the package-wide method
    EXPECT_EQ(info.images[0].kind, KindFw);
    EXPECT_EQ(info.images[0].offset, 7);
    EXPECT_EQ(info.images[0].extraKeys.at("tasks").second, nlohmann::json::parse("[1, 2]"));
    // Only "image_num", "file_name" and "offset" are held back from the extra keys, so "kind"
    // appears there in addition to its own field.
    EXPECT_TRUE(info.images[0].extraKeys.count("kind"));
    EXPECT_FALSE(info.images[0].extraKeys.count("offset"));
    EXPECT_EQ(info.images[1].method, MethodBulk);
    // Kinds are case-sensitive too: "fw" is not "FW".
    EXPECT_EQ(info.images[1].kind, KindNone);
    // One line only: the first image falls back, while "bulk" of the second is known.
    EXPECT_EQ(log.LinesWith("contains unknown method DFU. Fallback to global package method.").size(), 1u);
    EXPECT_EQ(log.LinesWith("No known update kind could be found in the json.").size(), 1u);
}

TEST(PackageReaderTest, ProductIdsParseAsHexOrDecimal)
{
    EXPECT_EQ(ParseProductId("0xE570"), 0xE570);
    EXPECT_EQ(ParseProductId("58736"), 58736);
    // Leading blanks are skipped and reading stops at the first character that is not a digit.
    EXPECT_EQ(ParseProductId(" 12abc"), 12);
    // Without a lower-case "0x" the text is decimal, and only the "0" before the 'X' counts.
    EXPECT_EQ(ParseProductId("0XE570"), 0);
    EXPECT_THROW(ParseProductId("abc"), std::invalid_argument);
    EXPECT_THROW(ParseProductId("99999999999"), std::out_of_range);
}

// Gives each test a folder of its own with a "tmp" folder in it, where the reader's extraction
// folders appear because the temporary directory is looked up through TMPDIR.
class PackageFiles : public ::testing::Test {
protected:
    static std::string Info(const std::string& fileName)
    {
        // States neither a product id nor an image number, so the image is kept for whichever
        // device id a test passes.
        return R"({"images": [{"file_name": ")" + fileName + R"("}]})";
    }

    // Extraction folders go to a temporary folder of the test's own.
    PackageFiles() { environment.Set("TMPDIR", temporary); }

    // The entries a zip reading made and left in the temporary folder.
    std::size_t ExtractionFolders() const
    {
        // Counts direct children only, so one extraction folder is one entry however many files it
        // holds.
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(temporary), fs::directory_iterator()));
    }

    Velmara::Testing::LogCapture log{"update.readinfo", "usb", "usb.update"};
    Velmara::Testing::TempFolder folder;
    Velmara::Testing::ScopedEnvironment environment;
    // Initialised from the folder, so it has to be declared after it.
    const std::string temporary = folder.MakeFolder("tmp");
};

TEST_F(PackageFiles, ZipPackageIsExtractedWithItsSubFolders)
{
    const std::string zip =
        WriteZip(folder / "fw.zip", {{"info.json", Info("images/fw.bin")}, {"images/fw.bin", "firmware"}});
    PackageInfo info;
    ASSERT_EQ(ReadPackage(1, zip, info), Success) << log.Text();
    EXPECT_TRUE(info.temporaryFolder);
    EXPECT_EQ(Velmara::Testing::ReadFile((info.extractionFolder / "images/fw.bin").string()), "firmware");
    // Copied first, because RemoveExtractionFolder clears the path in the information.
    const fs::path extracted = info.extractionFolder;
    RemoveExtractionFolder(info);
    EXPECT_FALSE(fs::exists(extracted));
}

TEST_F(PackageFiles, FolderPackageIsReadInPlace)
{
    folder.WriteFile("pkg/info.json", Info("fw.bin"));
    folder.WriteFile("pkg/fw.bin", "firmware");
    PackageInfo info;
    ASSERT_EQ(ReadPackage(1, folder / "pkg", info), Success);
    EXPECT_EQ(info.extractionFolder, fs::path(folder / "pkg"));
    RemoveExtractionFolder(info);
    // The same clean-up call leaves a folder package alone, as temporaryFolder was never set for
    // it.
    EXPECT_TRUE(fs::exists(folder / "pkg/fw.bin"));
}

// One package that must be refused, with the code that tells at which stage: InvalidPackageFile
// for the archive, InvalidDescriptionFile for a name in the description, MalformedPackage for an
// image file that is absent or too short.
struct BadPackage {
    const char* name;
    std::vector<ZipEntry> entries;  // empty: a folder package with info.json naming "../outside.bin"
    FwUpdateErrorCode result;
};

class BadPackages : public PackageFiles, public ::testing::WithParamInterface<BadPackage> {};

TEST_P(BadPackages, AreRefusedWithoutWritingOutsideOrLeavingFolders)
{
    const BadPackage& c = GetParam();
    // Extraction folders lie at "tmp/<random>" below the test's folder, so "../../outside.bin"
    // would land exactly on this file. Its content shows whether anything was written there.
    folder.WriteFile("outside.bin", "untouched");
    std::string path;
    if (c.entries.empty()) {
        folder.WriteFile("pkg/info.json", Info("../outside.bin"));
        path = folder / "pkg";
    } else {
        path = WriteZip(folder / "pkg/fw.zip", c.entries);
    }
    // Taken before the reading; the same count afterwards shows that a failed reading removed its
    // extraction folder.
    const std::size_t before = ExtractionFolders();
    PackageInfo info;
    EXPECT_EQ(ReadPackage(1, path, info), c.result) << log.Text();
    EXPECT_EQ(Velmara::Testing::ReadFile(folder / "outside.bin"), "untouched");
    // The target of the AbsoluteEntry row, which lies outside the test's folder and so needs a
    // check of its own.
    EXPECT_FALSE(fs::exists("/tmp/velmara-fw-escape.bin"));
    EXPECT_EQ(ExtractionFolders(), before);
}

// In the rows with a bad archive entry, "a" often holds the single byte "x", below the minimum of
// 2. They still expect InvalidPackageFile, because extraction refuses the entry before image sizes
// are checked. The octal values are POSIX file modes: 0120777 marks a symbolic link, 0020666 a
// character device. "./a" names the same file as "a", so that archive stores one file twice. The
// last row has no entries and therefore takes the folder route.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPackages,
    ::testing::Values(
        BadPackage{"InfoInSubFolder",
                   {{"sub/info.json", R"({"images": [{"file_name": "a"}]})"}, {"a", "x"}},
                   InvalidPackageFile},
        BadPackage{"MissingImage", {{"info.json", R"({"images": [{"file_name": "a"}]})"}}, MalformedPackage},
        BadPackage{"EmptyImage",
                   {{"info.json", R"({"images": [{"file_name": "a"}]})"}, {"a", ""}},
                   MalformedPackage},
        BadPackage{"ImageShorterThanTheSmallest",
                   {{"info.json", R"({"images": [{"file_name": "a"}]})"}, {"a", "x"}},
                   MalformedPackage},
        BadPackage{"DotDotEntry",
                   {{"info.json", R"({"images": [{"file_name": "a"}]})"},
                    {"a", "x"},
                    {"../../outside.bin", "overwritten"}},
                   InvalidPackageFile},
        BadPackage{"AbsoluteEntry",
                   {{"info.json", R"({"images": [{"file_name": "a"}]})"},
                    {"a", "x"},
                    {"/tmp/velmara-fw-escape.bin", "x"}},
                   InvalidPackageFile},
        BadPackage{
            "BackslashDotDotEntry",
            {{"info.json", R"({"images": [{"file_name": "a"}]})"}, {"a", "x"}, {"..\\..\\outside.bin", "x"}},
            InvalidPackageFile},
        BadPackage{"LinkEntry",
                   {{"info.json", R"({"images": [{"file_name": "a"}]})"}, {"a", "/etc", 0120777}},
                   InvalidPackageFile},
        BadPackage{"DeviceEntry",
                   {{"info.json", R"({"images": [{"file_name": "a"}]})"}, {"a", "", 0020666}},
                   InvalidPackageFile},
        BadPackage{"NameStoredTwice",
                   {{"info.json", R"({"images": [{"file_name": "a"}]})"}, {"a", "x"}, {"./a", "y"}},
                   InvalidPackageFile},
        BadPackage{"DotDotFileName",
                   {{"info.json", R"({"images": [{"file_name": "../outside.bin"}]})"}},
                   InvalidDescriptionFile},
        BadPackage{"AbsoluteFileName",
                   {{"info.json", R"({"images": [{"file_name": "/etc/hostname"}]})"}},
                   InvalidDescriptionFile},
        BadPackage{"FolderPackageDotDotFileName", {}, InvalidDescriptionFile}),
    [](const auto& info) { return std::string(info.param.name); });

// The name "fw.bin" is harmless as text; only following the link shows that it leads outside. The
// result is InvalidDescriptionFile although the target is also too short, because location is
// checked before size.
TEST_F(PackageFiles, FolderPackageWithALinkOutIsRefused)
{
    folder.WriteFile("outside.bin", "x");
    folder.WriteFile("pkg/info.json", Info("fw.bin"));
    fs::create_symlink(folder / "outside.bin", folder / "pkg/fw.bin");
    PackageInfo info;
    EXPECT_EQ(ReadPackage(1, folder / "pkg", info), InvalidDescriptionFile);
}

TEST_F(PackageFiles, UnreadableArchivesAndMissingPathsAreReported)
{
    PackageInfo info;
    EXPECT_EQ(ReadPackage(1, folder / "none.zip", info), PackagePathNotFound);
    EXPECT_EQ(log.LinesWith("Firmware file/directory not found: ").size(), 1u);
    // Text that is no zip still gets as far as the search for "info.json" and fails there, hence
    // the header message expected below.
    EXPECT_EQ(ReadPackage(1, folder.WriteFile("junk.zip", "not a zip at all"), info), InvalidPackageFile);
    EXPECT_EQ(log.LinesWith("Cannot read package header.").size(), 1u);
    folder.MakeFolder("empty");
    // An existing folder without a description has its own code, distinct from the missing path
    // above.
    EXPECT_EQ(ReadPackage(1, folder / "empty", info), DescriptionFileNotFound);
}

}  // namespace
}  // namespace Velmara::FwUpdate
