/*
 * Runs HttpConfig on a real file in a temporary folder. The fixture writes and reads the raw text
 * itself, past the class, so a test can plant what a user or a crash might leave and then compare
 * the exact bytes that remain. The cases cover creation, single-member writes, and files that are
 * unreadable or over the bounds.
 */
#include "agent/src/HttpConfig.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace Velmara::Agent {
namespace {

class HttpConfigTest : public testing::Test {
protected:
    std::string Read() const
    {
        std::ifstream file(mPath);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void Write(const std::string& text) { mFolder.WriteFile("httpapi/config.json", text); }

    // The order matters: mPath is built from mFolder and mConfig from mPath, and members are
    // initialised as declared.
    Velmara::Testing::TempFolder mFolder;
    const std::filesystem::path mPath = mFolder.Path() / "httpapi" / "config.json";
    HttpConfig mConfig{mPath};
};

TEST_F(HttpConfigTest, FirstStartWritesTheDefaultsAndKeepsAUsersFile)
{
    ASSERT_TRUE(mConfig.CreateWithDefaults());
    EXPECT_EQ(Read(), "{\n  \"enabled\": true,\n  \"port\": " + std::to_string(kDefaultHttpPort) + "\n}");
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
    EXPECT_EQ(mConfig.ReadInt("port"), kDefaultHttpPort);

    // A file that exists makes CreateWithDefaults return true without writing, so these values
    // must survive it.
    Write(R"({"enabled": false, "port": 9000})");
    ASSERT_TRUE(mConfig.CreateWithDefaults());
    EXPECT_EQ(mConfig.ReadInt("enabled"), 0);
    EXPECT_EQ(mConfig.ReadInt("port"), 9000);
}

TEST_F(HttpConfigTest, AFileCreatedUnderAPrivateUmaskIsTheUsersAlone)
{
    // The umask belongs to the whole process, so it is put back before the assertion, which would
    // leave the test on failure.
    const mode_t before = ::umask(077);
    const bool created = mConfig.CreateWithDefaults();
    ::umask(before);
    ASSERT_TRUE(created);
    EXPECT_EQ(std::filesystem::status(mPath).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(HttpConfigTest, StartUpRemovesWhatAnInterruptedWriteLeft)
{
    Write(R"({"enabled": true, "port": 1})");
    // Temporaries are removed before the check for an existing file, so this one goes although the
    // settings are kept.
    const std::string leftover = mFolder.WriteFile("httpapi/config.json.tmpAbC123", "{");
    ASSERT_TRUE(mConfig.CreateWithDefaults());
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(mConfig.ReadInt("port"), 1);
}

TEST_F(HttpConfigTest, WritesChangeOneMemberAndKeepTheOthers)
{
    // The members come back sorted by name, so "zeta" moves from first to last.
    Write(R"({"zeta": "kept", "port": 1, "enabled": true})");
    ASSERT_TRUE(mConfig.WritePort(8081));
    ASSERT_TRUE(mConfig.WriteEnabled(false));
    EXPECT_EQ(Read(), "{\n  \"enabled\": false,\n  \"port\": 8081,\n  \"zeta\": \"kept\"\n}");
}

TEST_F(HttpConfigTest, UnreadableFilesReadAsZeroAndAreNotOverwritten)
{
    struct Case {
        const char* text;
        const char* key;
    };
    for (const Case& c : {Case{"{not json", "port"}, Case{"[1, 2]", "port"},
                          Case{R"({"enabled": true})", "port"}, Case{R"({"port": "8080"})", "port"}}) {
        Write(c.text);
        EXPECT_EQ(mConfig.ReadInt(c.key), 0) << c.text;
    }
    // Only these two texts block a write: the other two cases above are JSON objects, which a
    // write could still change.
    for (const char* text : {"{not json", "[1, 2]"}) {
        Write(text);
        EXPECT_FALSE(mConfig.WritePort(80)) << text;
        EXPECT_FALSE(mConfig.WriteEnabled(true)) << text;
        EXPECT_EQ(Read(), text);
    }
    // A write needs an object to change, so it does not create a missing file; only
    // CreateWithDefaults does.
    std::filesystem::remove(mPath);
    EXPECT_EQ(mConfig.ReadInt("enabled"), 0);
    EXPECT_FALSE(mConfig.WritePort(80));
    EXPECT_FALSE(std::filesystem::exists(mPath));
}

// Files a user or another program may leave: bounded ones read as their JSON says; one over the
// size or depth bound is refused unparsed, logged once, and never rewritten.
TEST_F(HttpConfigTest, FilesAreReadWithinTheirBoundsAndRefusedPastThem)
{
    // About 60 000 bytes, under the limit of 65 536, so the depth bound alone refuses it.
    const std::string deep = R"({"port": 1, "x": )" + std::string(30000, '[') + std::string(30000, ']') + "}";
    const std::string big = R"({"port": 1, "x": ")" + std::string(64 * 1024, 'a') + "\"}";
    // Read at about 60 000 bytes, but an indented rewrite gives each of the 30 001 elements a line
    // of about 7 bytes, some 210 000 in all, so the write fails and port still reads 3.
    std::string wide = R"({"port": 3, "x": [)";
    for (int i = 0; i < 30000; ++i)
        wide += "1,";
    wide += "1]}";
    const std::string bom = "\xEF\xBB\xBF" + std::string(R"({"port": 9000})");
    struct Case {
        const char* what;
        std::string text;
        std::int32_t port;
        bool writable;  // an object to rewrite
        bool refused;
    };
    // 99999999999 parses as a 64-bit integer, so only its read gives 0 and the object stays
    // writable; 1e99999 fails the parse itself, so there is no object to rewrite.
    const Case cases[] = {
        {"nested within the bound", R"({"port": 2, "x": [[[[{"a": [1]}]]]]})", 2, true, false},
        {"nested 30 000 deep within 64 KiB", deep, 0, false, true},
        {"a member past 64 KiB", big, 0, false, true},
        {"an array whose indented rewrite is past 64 KiB", wide, 3, false, false},
        {"a byte order mark", bom, 9000, true, false},
        {"any free port", R"({"port": -1})", -1, true, false},
        {"a port of more than 32 bits", R"({"port": 99999999999})", 0, true, false},
        {"a number past any double", R"({"port": 1e99999})", 0, false, false},
        {"a port written as text", R"({"port": "8080"})", 0, true, false},
        {"a port written as an array", R"({"port": [8080]})", 0, true, false},
    };
    Velmara::Testing::LogCapture log{"agent"};
    std::size_t refusals = 0;
    for (const Case& c : cases) {
        Write(c.text);
        EXPECT_EQ(mConfig.ReadInt("port"), c.port) << c.what;
        EXPECT_EQ(mConfig.ReadInt("enabled"), 0) << c.what;
        EXPECT_EQ(mConfig.WriteEnabled(true), c.writable) << c.what;
        // A refused case reads the file three times but may log once. The two refused cases are
        // neighbours with no good read between them to clear the remembered reason, so the second
        // is logged only because its reason differs.
        refusals += c.refused ? 1 : 0;
        EXPECT_EQ(log.LinesWith(" refused: ").size(), refusals) << c.what;
        if (!c.writable) {
            EXPECT_EQ(Read(), c.text) << c.what;
        }
    }
}

}  // namespace
}  // namespace Velmara::Agent
