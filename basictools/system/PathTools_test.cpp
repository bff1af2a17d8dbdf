/*
 * Checks PathTools together with the Platform functions beneath it. Path splitting runs from a
 * table of cases; the folder tests change environment variables and files inside an isolated home,
 * then ask for the folder again. The version tests write small ELF files to a temporary folder and
 * read them back through GetFileVersion. Where a call must fail, the output is preset to
 * "unchanged" to prove that it was not written.
 */
#include "basictools/system/PathTools.h"

#include "basictools/core/ProgramVersion.h"
#include "basictools/platform/BuildLayout.h"
#include "basictools/platform/KnownFolders.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using namespace Velmara;
using Velmara::Testing::IsolatedHome;

// One input path and what each of the five splitting functions must return for it.
struct PathCase {
    const char* path;
    const char* withoutTrailing;
    const char* parent;
    const char* fileName;
    const char* withoutExtension;
    const char* extension;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PathCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* out)
{
    *out << '"' << c.path << '"';
}

class PathPiecesTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathPiecesTest, SplitsThePath)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(PathTools::RemoveTrailingSeparators(c.path), c.withoutTrailing);
    EXPECT_EQ(PathTools::GetParentFolder(c.path), c.parent);
    EXPECT_EQ(PathTools::GetFileName(c.path), c.fileName);
    EXPECT_EQ(PathTools::RemoveExtension(c.path), c.withoutExtension);
    EXPECT_EQ(PathTools::GetExtension(c.path), c.extension);
}

// Cases worth tracing: "C:\a/b\" loses its last backslash before the parent is taken, giving
// "C:/a", yet its file name stays "b\" because only '/' splits there. In "a.b\c" no '/' follows
// the dot, so the extension is the whole ".b\c".
INSTANTIATE_TEST_SUITE_P(
    Paths, PathPiecesTest,
    ::testing::Values(
        //       path                  trailing removed     parent        file name     stem ext
        PathCase{"/a/b/c.exe", "/a/b/c.exe", "/a/b", "c.exe", "/a/b/c", ".exe"},
        PathCase{"/a/b/", "/a/b", "/a", "", "/a/b/", ""},
        PathCase{"/a/b//\\/", "/a/b", "/a", "", "/a/b//\\/", ""}, PathCase{"///", "", "", "", "///", ""},
        PathCase{"", "", "", "", "", ""}, PathCase{"c.exe", "c.exe", "", "c.exe", "c", ".exe"},
        PathCase{"/usr", "/usr", "", "usr", "/usr", ""},
        // Paths written on Windows: the backslash counts for the parent folder only.
        PathCase{"C:\\a\\b\\c.exe", "C:\\a\\b\\c.exe", "C:/a/b", "C:\\a\\b\\c.exe", "C:\\a\\b\\c", ".exe"},
        PathCase{"C:\\a/b\\", "C:\\a/b", "C:/a", "b\\", "C:\\a/b\\", ""},
        PathCase{"archive.tar.gz", "archive.tar.gz", "", "archive.tar.gz", "archive.tar", ".gz"},
        PathCase{"/old.files/readme", "/old.files/readme", "/old.files", "readme", "/old.files/readme", ""},
        PathCase{"a.b\\c", "a.b\\c", "a.b", "a.b\\c", "a", ".b\\c"},
        PathCase{"/a/.profile", "/a/.profile", "/a", ".profile", "/a/", ".profile"}));

// Each case runs with HOME and the XDG variables in a temporary folder.
class KnownFolderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with its own home and sees
    // nothing that an earlier test wrote.
    IsolatedHome home;
};

// The folder's index, its key in user-dirs.dirs, and its name below the home folder, which also
// labels the case in failure messages.
struct UserFolderCase {
    int index;
    const char* userDirsKey;
    const char* usualName;
};

void PrintTo(const UserFolderCase& c, std::ostream* out)
{
    *out << c.usualName;
}

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class UserFolderTest : public KnownFolderTest, public ::testing::WithParamInterface<UserFolderCase> {};

// The steps build on each other: each adds a source that must win over those already in place,
// from the bare home up to a file in XDG_CONFIG_HOME. Reordering them would hide which source took
// precedence.
TEST_P(UserFolderTest, NamedFolderThenUsualFolderThenHome)
{
    const UserFolderCase& c = GetParam();
    std::string path;

    ASSERT_TRUE(PathTools::GetKnownFolderPath(c.index, path));
    EXPECT_EQ(path, home.Home()) << "no named and no usual folder";

    const std::string usual = home.root.MakeFolder(std::string("home/") + c.usualName);
    ASSERT_TRUE(PathTools::GetKnownFolderPath(c.index, path));
    EXPECT_EQ(path, usual);

    // The usual folder still exists, so this entry has to win over it. It also checks that $HOME
    // is expanded and the final '/' dropped. The test does not create Mine, so a named folder need
    // not exist.
    home.root.WriteFile("home/.config/user-dirs.dirs", "# written by xdg-user-dirs-update\n" +
                                                           std::string(c.userDirsKey) + "=\"$HOME/Mine/\"\n");
    ASSERT_TRUE(PathTools::GetKnownFolderPath(c.index, path));
    EXPECT_EQ(path, home.Home() + "/Mine");

    // The file in home/.config stays where it is; the new answer proves that the variable moves
    // the lookup to the other file.
    home.environment.Set("XDG_CONFIG_HOME", home.root.MakeFolder("config"));
    home.root.WriteFile("config/user-dirs.dirs", std::string(c.userDirsKey) + "=\"/srv/shared\"\n");
    ASSERT_TRUE(PathTools::GetKnownFolderPath(c.index, path));
    EXPECT_EQ(path, "/srv/shared");
}

// The indices are written as plain numbers, which pins the values of kDesktop, kDownloads and
// kDocuments: renumbering the enum would fail here.
INSTANTIATE_TEST_SUITE_P(Folders, UserFolderTest,
                         ::testing::Values(UserFolderCase{3, "XDG_DESKTOP_DIR", "Desktop"},
                                           UserFolderCase{4, "XDG_DOWNLOAD_DIR", "Downloads"},
                                           UserFolderCase{7, "XDG_DOCUMENTS_DIR", "Documents"}));

TEST_F(KnownFolderTest, ProfileIsHomeWithoutTrailingSeparator)
{
    home.environment.Set("HOME", home.Home() + "//");
    std::string path;
    ASSERT_TRUE(PathTools::GetKnownFolderPath(PathTools::kProfile, path));
    EXPECT_EQ(path, home.Home());
    std::wstring wide;
    ASSERT_TRUE(PathTools::GetUserProfileFolderW(wide));
    // Widening byte by byte equals decoding UTF-8 only for ASCII, so this comparison relies on an
    // ASCII path for the temporary home.
    EXPECT_EQ(wide, std::wstring(path.begin(), path.end()));
}

TEST_F(KnownFolderTest, ProgramDataComesFromTheOverrideElseTheInstallationOrSourceTree)
{
    std::string path;
    // The added '/' must be gone from the answer.
    home.environment.Set("TESSARO_DATA_DIR", home.root.MakeFolder("data") + "/");
    ASSERT_TRUE(PathTools::GetKnownFolderPath(PathTools::kProgramData, path));
    EXPECT_EQ(path, home.root / "data");

    home.environment.Set("TESSARO_DATA_DIR", std::nullopt);
    ASSERT_TRUE(PathTools::GetKnownFolderPath(PathTools::kProgramData, path));
    // The expected folder depends on the machine: an installed data folder wins if it exists,
    // otherwise the resources of the source tree are used.
    const std::string installed = Platform::InstallDataFolder();
    if (std::filesystem::is_directory(installed))
        EXPECT_EQ(path, installed);
    else
        EXPECT_EQ(path, Platform::SourceTreeFolder() + "/resources") << "tests run in the build tree";
}

TEST(InstallLayoutTest, AnInstallationIsFoundFromItsProgramsFolder)
{
    // The prefix is the folder above "bin", so "/usr/bin/TessaroCenter" gives "/usr". A program in
    // a folder of another name, or a bare name without a folder, has no prefix.
    struct Case {
        const char* program;
        std::optional<std::string> prefix;
    };
    const Case cases[] = {
        {"/usr/bin/TessaroCenter", "/usr"},
        {"/tmp/stage/opt/tessaro/bin/TessaroAgent", "/tmp/stage/opt/tessaro"},
        {"/home/u/build/tscc/TessaroCenter", std::nullopt},
        {"TessaroCenter", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::PrefixOfProgram(c.program), c.prefix) << c.program;
    // An explicit prefix makes these results independent of where the test itself runs.
    EXPECT_EQ(Platform::InstallDataFolder("/opt/t"), "/opt/t/share/TessaroCenter");
    EXPECT_EQ(Platform::InstallLibraryFolder("/opt/t"), "/opt/t/lib/TessaroCenter/plugins");
}

TEST_F(KnownFolderTest, MissingProgramDataNamesTheFoldersTried)
{
    home.environment.Set("TESSARO_DATA_DIR", home.root.MakeFolder("empty"));
    const auto missing = Platform::MissingProgramData("TessaroAgent");
    ASSERT_TRUE(missing);
    // Only the start of the message and the first folder are compared, so further folders may
    // follow in the list.
    EXPECT_NE(missing->find("TessaroAgent: its program data (param_base.xml) is in none of:\n  " +
                            (home.root / "empty")),
              std::string::npos)
        << *missing;

    // Adding the one file that the message names is enough to turn the result into nullopt.
    home.root.WriteFile("empty/param_base.xml", "<params/>");
    EXPECT_EQ(Platform::MissingProgramData("TessaroAgent"), std::nullopt);

    home.environment.Set("TESSARO_DATA_DIR", std::nullopt);
    const std::vector<std::string> tried = Platform::ProgramDataCandidates();
    // The vectors compare in order: the installation must be tried before the source tree.
    EXPECT_EQ(tried, (std::vector<std::string>{Platform::InstallDataFolder(),
                                               Platform::SourceTreeFolder() + "/resources"}))
        << "a test runs in the build tree";
}

TEST_F(KnownFolderTest, UserConfigurationAndDataFollowTheXdgBaseFolders)
{
    EXPECT_EQ(Platform::FindFolder(Platform::Folder::UserConfig),
              home.Home() + "/.config/Velmara/TessaroCenter");
    EXPECT_EQ(Platform::FindFolder(Platform::Folder::UserData),
              home.Home() + "/.local/share/Velmara/TessaroCenter");
    EXPECT_EQ(Platform::FindFolder(Platform::Folder::SharedData),
              home.Home() + "/.local/share/Velmara/Shared");

    // The two variables are independent: the configuration folder moves, while a relative
    // XDG_DATA_HOME is ignored, as the XDG base directory rules demand, and the default below the
    // home folder stays.
    home.environment.Set("XDG_CONFIG_HOME", home.root / "cfg");
    home.environment.Set("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(Platform::FindFolder(Platform::Folder::UserConfig),
              home.root / "cfg" + "/Velmara/TessaroCenter");
    EXPECT_EQ(Platform::FindFolder(Platform::Folder::UserData),
              home.Home() + "/.local/share/Velmara/TessaroCenter");
    home.environment.Set("XDG_DATA_HOME", home.root / "data");
    EXPECT_EQ(Platform::FindFolder(Platform::Folder::SharedData), home.root / "data" + "/Velmara/Shared");
}

TEST_F(KnownFolderTest, SystemDriveIsTheRootAndUnknownIndicesFail)
{
    std::string path = "unchanged";
    ASSERT_TRUE(PathTools::GetKnownFolderPath(PathTools::kSystemDrive, path));
    EXPECT_EQ(path, "/");

    // The values just outside the valid range 0 to 7 on both sides, and one far beyond it. The
    // text is preset again in each round so that every index is checked on its own.
    for (int index : {-1, 8, 100}) {
        path = "unchanged";
        EXPECT_FALSE(PathTools::GetKnownFolderPath(index, path)) << index;
        EXPECT_EQ(path, "unchanged");
    }
}

TEST(ModulePathTest, IsTheRunningProgram)
{
    // On Linux this link names the running executable. The two agree because PathTools is linked
    // into the test program; inside a shared library the answer would be that library's path.
    EXPECT_EQ(PathTools::GetModuleFilePath(), std::filesystem::read_symlink("/proc/self/exe").string());
}

// A minimal 64-bit ELF file holding a section with the given name and content.
std::string ElfWithSection(const char* sectionName, const std::vector<char>& content)
{
    // The table starts with a zero byte because name offset 0 means "no name" in ELF. ".shstrtab"
    // therefore starts at 1 and the given name at 1 + 9 + 1 = 11, the offset computed again for
    // sections[2].
    std::string names = std::string(1, '\0') + ".shstrtab" + '\0' + sectionName + '\0';
    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_ehsize = sizeof header;
    header.e_shentsize = sizeof(Elf64_Shdr);
    // Three entries: the empty one that ELF reserves at index 0, the name table at 1 and the
    // content at 2. e_shstrndx must follow if the name table moves.
    header.e_shnum = 3;
    header.e_shstrndx = 1;
    // The file is laid out as header, names, content, section table, without padding. For
    // ".velmara_version" and a 12-byte record, the names take 28 bytes after the 64-byte header,
    // so the content is at 92 and the table at 104.
    const std::size_t namesOffset = sizeof header;
    const std::size_t contentOffset = namesOffset + names.size();
    header.e_shoff = contentOffset + content.size();

    // Zero-initialised, which already makes sections[0] the empty entry.
    Elf64_Shdr sections[3]{};
    sections[1].sh_name = 1;
    sections[1].sh_type = SHT_STRTAB;
    sections[1].sh_offset = namesOffset;
    sections[1].sh_size = names.size();
    sections[2].sh_name = 1 + std::strlen(".shstrtab") + 1;
    sections[2].sh_type = SHT_PROGBITS;
    sections[2].sh_offset = contentOffset;
    sections[2].sh_size = content.size();

    // The pieces must be appended in the order used for the offsets above, or the headers would
    // point at the wrong bytes.
    std::string file(reinterpret_cast<const char*>(&header), sizeof header);
    file += names;
    file.append(content.begin(), content.end());
    file.append(reinterpret_cast<const char*>(sections), sizeof sections);
    return file;
}

// Twelve bytes: four of magic without a terminator, then the two words in the host's byte order.
// That matches the little-endian mark in the ELF header only on a little-endian host. The magic
// must have at least four characters.
std::vector<char> VersionRecord(const char* magic, std::uint32_t most, std::uint32_t least)
{
    std::vector<char> record(12);
    std::memcpy(record.data(), magic, 4);
    std::memcpy(record.data() + 4, &most, 4);
    std::memcpy(record.data() + 8, &least, 4);
    return record;
}

TEST(FileVersionTest, ReadsTheRecordOfAModule)
{
    Velmara::Testing::TempFolder folder;
    struct Case {
        const char* name;
        std::string content;
        // nullopt means that the call must return false and leave the output alone.
        std::optional<std::string> version;
    } cases[] = {
        {"plain", ElfWithSection(".velmara_version", VersionRecord("VMFV", 3 << 16 | 2, 1 << 16 | 7)),
         "3.2.1.7"},
        {"first two keep 8 bits",
         ElfWithSection(".velmara_version", VersionRecord("VMFV", 300 << 16 | 258, 1 << 16)), "44.2.1.0"},
        {"other section", ElfWithSection(".data", VersionRecord("VMFV", 1, 1)), std::nullopt},
        {"bad magic", ElfWithSection(".velmara_version", VersionRecord("XXXX", 1, 1)), std::nullopt},
        {"short record", ElfWithSection(".velmara_version", {'V', 'M', 'F', 'V'}), std::nullopt},
        {"not elf", "#!/bin/sh\necho hello\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string path = folder.WriteFile(c.name, c.content);
        std::string version = "unchanged";
        EXPECT_EQ(PathTools::GetFileVersion(path, version), c.version.has_value()) << c.name;
        EXPECT_EQ(version, c.version.value_or("unchanged")) << c.name;
    }
    // A path with no file behind it must fail in the same way as a file without a record.
    std::string version = "unchanged";
    EXPECT_FALSE(PathTools::GetFileVersion(folder / "missing", version));
    EXPECT_EQ(version, "unchanged");
}

// The version every module records is the one the programs show (and the package carries).
TEST(FileVersionTest, OurOwnProgramCarriesTheProgramsVersion)
{
    std::string version;
    // The test reads its own executable, so it passes only when the version record was linked into
    // this program too.
    ASSERT_TRUE(PathTools::GetFileVersion(PathTools::GetModuleFilePath(), version));
    EXPECT_EQ(version, kProgramVersion);
}

}  // namespace
