#pragma once

#include "server/api/IServer.h"
#include "server/src/testing/LoadedServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Velmara::httpweld::Testing {

// The body of an answer with the error body of a 4xx or 5xx taken out: an object of exactly the
// strings "error" and "message" (not empty) reads as "", so tables of answers keep to status and
// value; any other body of an error stays, so a malformed one shows.
inline std::string WithoutErrorBody(int status, const std::string& body)
{
    if (status < 400)
        return body;
    const auto parsed = nlohmann::json::parse(body, nullptr, false);
    const bool errorBody = parsed.is_object() && parsed.size() == 2 && parsed.contains("error") &&
                           parsed["error"].is_string() && parsed.contains("message") &&
                           parsed["message"].is_string() && !parsed["message"].get<std::string>().empty();
    return errorBody ? std::string() : body;
}

// libserver.so loaded from the build folder, serving on a free loopback port; the test plugs the
// API service into it. The server is destroyed (and so stopped) before the service goes.
class ApiServerFixture : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sLibrary = std::make_unique<Companion::Testing::LoadedServerLibrary>(TESSARO_SERVER_LIBRARY);
    }
    static void TearDownTestSuite() { sLibrary.reset(); }

    void SetUp() override
    {
        ASSERT_EQ(sLibrary->Create(&mServer, "http://127.0.0.1:0", nullptr, nullptr), 0);
        ASSERT_GT(mServer->Start(-1, true), 0);
    }

    void TearDown() override
    {
        if (mServer != nullptr)
            sLibrary->Destroy(mServer);
    }

    httplib::Client Client() const
    {
        httplib::Client client("127.0.0.1", mServer->GetPort());
        client.set_read_timeout(10, 0);
        return client;
    }

    static inline std::unique_ptr<Companion::Testing::LoadedServerLibrary> sLibrary;
    IServer* mServer = nullptr;
};

}  // namespace Velmara::httpweld::Testing
