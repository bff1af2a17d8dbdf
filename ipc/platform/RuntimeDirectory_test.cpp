/*
 * Exercises the folder choice and the socket path against real folders inside the temporary folder
 * of each test. mFolder plays two parts: it is passed as the base for the fallback, and the base
 * fixture also sets it as $XDG_RUNTIME_DIR, which only the EndpointPath test reads.
 */
#include "ipc/platform/RuntimeDirectory.h"

#include "ipc/testing/IpcTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace Velmara::IPC::Platform {
namespace {

class RuntimeDirectoryTest : public Testing::RuntimeFolderTest {
protected:
    std::filesystem::path Fallback() const { return mFolder / ("velmara-" + std::to_string(::geteuid())); }
    std::filesystem::path MakeFolder(const char* name, mode_t mode) const
    {
        const auto folder = mFolder / name;
        // The mode passed to mkdir is reduced by the umask, so chmod sets the exact bits the test
        // asks for.
        EXPECT_EQ(::mkdir(folder.c_str(), 0700), 0);
        EXPECT_EQ(::chmod(folder.c_str(), mode), 0);
        return folder;
    }
    static mode_t ModeOf(const std::filesystem::path& path)
    {
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0);
        // The mask drops the file type and keeps the permission bits with setuid, setgid and
        // sticky.
        return info.st_mode & 07777;
    }
};

TEST_F(RuntimeDirectoryTest, PrivateXdgFolderIsUsed)
{
    const auto xdg = MakeFolder("xdg", 0700);
    EXPECT_EQ(ResolveRuntimeDirectory(xdg.c_str(), mFolder), xdg);
}

TEST_F(RuntimeDirectoryTest, UnsafeOrMissingXdgFolderFallsBackToAPrivateFolder)
{
    const auto shared = MakeFolder("shared", 01777);
    const auto groupWritable = MakeFolder("group", 0770);
    const char* unsafe[] = {
        nullptr, "", "relative/dir", shared.c_str(), groupWritable.c_str(), "/nonexistent-velmara-folder"};
    // The first pass creates the fallback; the later ones find it there and go through the EEXIST
    // path.
    for (const char* xdg : unsafe) {
        EXPECT_EQ(ResolveRuntimeDirectory(xdg, mFolder), Fallback()) << (xdg ? xdg : "(unset)");
        EXPECT_EQ(ModeOf(Fallback()), 0700u);
    }
}

TEST_F(RuntimeDirectoryTest, LooseFallbackFolderIsTightened)
{
    ASSERT_EQ(::mkdir(Fallback().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(Fallback().c_str(), 0755), 0);
    EXPECT_EQ(ResolveRuntimeDirectory(nullptr, mFolder), Fallback());
    EXPECT_EQ(ModeOf(Fallback()), 0700u);
}

TEST_F(RuntimeDirectoryTest, FallbackThatIsALinkIsRefused)
{
    // The target itself would pass every check, so the refusal can only come from the link.
    const auto target = MakeFolder("elsewhere", 0700);
    std::filesystem::create_directory_symlink(target, Fallback());
    std::string error;
    EXPECT_FALSE(ResolveRuntimeDirectory(nullptr, mFolder, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(RuntimeDirectoryTest, EndpointPathJoinsThePrefixAndRefusesUnsafeNames)
{
    EXPECT_EQ(EndpointPath("TsccServer"), mFolder / "Velmara.TsccServer");
    // 200 characters exceed the 108 bytes of a Linux socket address even before the folder is
    // added.
    const std::string tooLong(200, 'n');
    for (std::string_view name : {std::string_view(""), std::string_view("../x"), std::string_view("a\0b", 3),
                                  std::string_view(tooLong)})
        EXPECT_FALSE(EndpointPath(name)) << name;
}

}  // namespace
}  // namespace Velmara::IPC::Platform
