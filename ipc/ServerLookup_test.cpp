/*
 * Checks that looking up a server by name yields the process id of a live listener owned by the
 * given user, and 0 in the other cases tried. The servers run inside the test process, so the
 * expected id is the test's own.
 */
#include "ipc/ServerLookup.h"

#include "ipc/IPCServer.h"
#include "ipc/testing/IpcTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

namespace Velmara::IPC {
namespace {

class ServerLookupTest : public Testing::RuntimeFolderTest {};

TEST_F(ServerLookupTest, NoSocketStaleSocketOrPlainFileIsNoServer)
{
    EXPECT_EQ(FindServerProcess("TsccAgentServer", ::geteuid()), 0);
    Testing::MakeStaleSocket(SocketPath("TsccAgentServer"));
    EXPECT_EQ(FindServerProcess("TsccAgentServer", ::geteuid()), 0);
    // A regular file at the socket path must count as no server, like a missing or stale socket.
    std::ofstream(SocketPath("TsccServer")) << "not a socket";
    EXPECT_EQ(FindServerProcess("TsccServer", ::geteuid()), 0);
}

TEST_F(ServerLookupTest, LiveServerIsTheListeningProcessWhenItRunsUnderTheUser)
{
    IPCServer server("TsccAgentServer");
    ASSERT_TRUE(server.Start([](auto&&...) {}));
    EXPECT_EQ(FindServerProcess("TsccAgentServer", ::geteuid()), ::getpid());
    // The listener is found, but its user id differs from the one asked for, so the result is 0.
    EXPECT_EQ(FindServerProcess("TsccAgentServer", ::geteuid() + 1), 0);
    EXPECT_EQ(FindServerProcess("TsccServer", ::geteuid()), 0);
}

TEST_F(ServerLookupTest, ServerInAnotherRuntimeFolderIsNotFound)
{
    IPCServer server("TsccAgentServer");
    ASSERT_TRUE(server.Start([](auto&&...) {}));
    ::Velmara::Testing::TempFolder other;
    ::Velmara::Testing::ScopedEnvironment environment;
    // The server keeps running in the first folder; only the lookup now resolves the name
    // elsewhere.
    environment.Set("XDG_RUNTIME_DIR", other.Path().string());
    EXPECT_EQ(FindServerProcess("TsccAgentServer", ::geteuid()), 0);
}

}  // namespace
}  // namespace Velmara::IPC
