#pragma once

#include "server/src/testing/LoadedServer.h"
#include "server/src/testing/RawHttpClient.h"
#include "server/src/testing/RecordingLogger.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

namespace Velmara::Companion::Testing {

constexpr const char* kAllowedOrigin = "http://allowed.example:3000";
constexpr const char* kOtherOrigin = "http://other.example";

// A server created through the loaded libserver.so on 127.0.0.1 with a free port, two allowed
// origins and a recording logger; destroyed through the library after the test.
class ServerFixture : public testing::Test {
protected:
    static void SetUpTestSuite() { sLibrary = std::make_unique<LoadedServerLibrary>(TESSARO_SERVER_LIBRARY); }
    static void TearDownTestSuite() { sLibrary.reset(); }

    void SetUp() override
    {
        const std::string origins = std::string(kAllowedOrigin) + "," + kOtherOrigin;
        ASSERT_EQ(sLibrary->Create(&mServer, "http://127.0.0.1:0", origins.c_str(), &mLogger), 0);
        ASSERT_NE(mServer, nullptr);
    }

    void TearDown() override
    {
        if (mServer != nullptr)
            sLibrary->Destroy(mServer);
    }

    int StartOnFreePort()
    {
        const int port = mServer->Start(-1, true);
        EXPECT_GT(port, 0);
        return port;
    }

    httplib::Client Client() const
    {
        httplib::Client client("127.0.0.1", mServer->GetPort());
        client.set_read_timeout(10, 0);
        return client;
    }

    // Opens an event stream on the path and reads its response head.
    std::unique_ptr<RawHttpClient> OpenStream(const std::string& path, std::string& head)
    {
        auto client = std::make_unique<RawHttpClient>(mServer->GetPort());
        client->Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(mServer->GetPort()) +
                     "\r\n\r\n");
        head = client->ReadHead().value_or("");
        return client;
    }

    static inline std::unique_ptr<LoadedServerLibrary> sLibrary;
    RecordingLogger mLogger;
    IServer* mServer = nullptr;
};

}  // namespace Velmara::Companion::Testing
