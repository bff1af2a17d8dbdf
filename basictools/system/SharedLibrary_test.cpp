#include "basictools/system/SharedLibrary.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

using Velmara::SharedLibrary;

TEST(SharedLibraryTest, LoadsASystemLibraryAndFindsItsEntryPoints)
{
    SharedLibrary library;
    ASSERT_TRUE(library.Load("libusb-1.0.so.0")) << library.GetError();
    EXPECT_TRUE(library.GetError().empty());
    EXPECT_NE(library.GetSymbol("libusb_init"), nullptr);
    EXPECT_EQ(library.GetSymbol("no_such_entry_point"), nullptr);

    SharedLibrary moved(std::move(library));
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_NE(moved.GetSymbol("libusb_exit"), nullptr);
    moved.Unload();
    EXPECT_FALSE(moved.IsLoaded());
    EXPECT_EQ(moved.GetSymbol("libusb_exit"), nullptr);
}

TEST(SharedLibraryTest, FailedLoadsKeepTheLoadersReason)
{
    Velmara::Testing::TempFolder folder;
    const std::string notALibrary = folder.WriteFile("libfake.so", "not an ELF file\n");
    struct Case {
        std::string path;
        const char* reasonPart;
    } cases[] = {
        {folder / "missing.so", "No such file"},
        {notALibrary, "libfake.so"},
        {"libvelmara-no-such-library.so.9", "libvelmara-no-such-library.so.9"},
    };
    for (const Case& c : cases) {
        SharedLibrary library;
        EXPECT_FALSE(library.Load(c.path)) << c.path;
        EXPECT_FALSE(library.IsLoaded());
        EXPECT_NE(library.GetError().find(c.reasonPart), std::string::npos) << library.GetError();
    }
}

TEST(SharedLibraryTest, WidePathsLoadTheSameLibrary)
{
    SharedLibrary library;
    EXPECT_TRUE(library.Load(std::wstring(L"libusb-1.0.so.0"))) << library.GetError();
    EXPECT_FALSE(library.Load(std::wstring(1, static_cast<wchar_t>(0xD800))));
    EXPECT_FALSE(library.IsLoaded()) << "a failed load releases the library held before";
    EXPECT_FALSE(library.GetError().empty());
}

}  // namespace
