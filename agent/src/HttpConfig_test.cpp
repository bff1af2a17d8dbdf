#include "agent/src/HttpConfig.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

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

    Write(R"({"enabled": false, "port": 9000})");
    ASSERT_TRUE(mConfig.CreateWithDefaults());
    EXPECT_EQ(mConfig.ReadInt("enabled"), 0);
    EXPECT_EQ(mConfig.ReadInt("port"), 9000);
}

TEST_F(HttpConfigTest, StartUpRemovesWhatAnInterruptedWriteLeft)
{
    Write(R"({"enabled": true, "port": 1})");
    const std::string leftover = mFolder.WriteFile("httpapi/config.json.tmpAbC123", "{");
    ASSERT_TRUE(mConfig.CreateWithDefaults());
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(mConfig.ReadInt("port"), 1);
}

TEST_F(HttpConfigTest, WritesChangeOneMemberAndKeepTheOthers)
{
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
    for (const char* text : {"{not json", "[1, 2]"}) {
        Write(text);
        EXPECT_FALSE(mConfig.WritePort(80)) << text;
        EXPECT_FALSE(mConfig.WriteEnabled(true)) << text;
        EXPECT_EQ(Read(), text);
    }
    std::filesystem::remove(mPath);
    EXPECT_EQ(mConfig.ReadInt("enabled"), 0);
    EXPECT_FALSE(mConfig.WritePort(80));
    EXPECT_FALSE(std::filesystem::exists(mPath));
}

}  // namespace
}  // namespace Velmara::Agent
