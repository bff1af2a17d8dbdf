/*
 * Loads the server library through HttpPlugins, starts the server and checks what it writes to the
 * log, including the lines about connections made under another user id.
 */
#include "agent/src/HttpPlugins.h"

#include "basictools/testing/LogCapture.h"
#include "server/api/IServer.h"
#include "server/src/testing/UserRequests.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace Velmara::Agent {
namespace {

using Velmara::Companion::Testing::AnswerAsUser;
using Velmara::Companion::Testing::kOtherUid;

// The server the agent creates writes to the agent's log: its start, and another user's
// connections refused, once for the user.
TEST(HttpPlugins, TheServerWritesToTheAgentsLog)
{
    Velmara::Testing::LogCapture log{"Server"};
    HttpPlugins plugins;
    IServer* server = plugins.LoadServer(TESSARO_SERVER_LIBRARY);
    ASSERT_NE(server, nullptr);
    // Port 0 asks for a free port; the one returned goes into the expected log line and the Host
    // header.
    const std::int32_t port = server->Start(0, true);
    ASSERT_GT(port, 0);
    EXPECT_EQ(log.LinesWith("Server bound to port " + std::to_string(port) + ".").size(), 1u);

    // The checks above have run for any user by now; only the rest needs root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "connecting as another user needs root";
    const std::string request = "GET /api/v1/version HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\n\r\n";
    // Both attempts must get a 403, yet the log may hold just one line for them.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_TRUE(AnswerAsUser(kOtherUid, port, request).starts_with("HTTP/1.1 403"));
    EXPECT_EQ(log.LinesWith("The HTTP API refused a connection of user " + std::to_string(kOtherUid) +
                            ": only user " + std::to_string(::geteuid()) + ", who runs it, may use it.")
                  .size(),
              1u);
}

}  // namespace
}  // namespace Velmara::Agent
