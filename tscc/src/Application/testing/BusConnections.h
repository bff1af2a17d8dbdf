#pragma once

// Test support: connections to the login's bus of simulated units, as other programs hold them.

#include "ipc/platform/LocalSocket.h"
#include "ipc/platform/RuntimeDirectory.h"
#include "simulator/bus/SimBusProtocol.h"
#include "simulator/bus/SimBusServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace Velmara::Tessaro::Testing {

// A connection to the simulated units' bus that the bus welcomed, as another program's is.
inline IPC::Platform::UniqueFd WelcomedBusConnection(const std::string& unitsFile,
                                                     std::chrono::milliseconds patience)
{
    namespace Bus = Simulator::Bus;
    std::string error;
    const auto endpoint = IPC::Platform::EndpointPath(Bus::kServerName, &error);
    EXPECT_TRUE(endpoint) << error;
    IPC::Platform::UniqueFd connection =
        endpoint ? IPC::Platform::ConnectTo(*endpoint, Bus::kMaxFrameSize, error) : IPC::Platform::UniqueFd();
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::string frame;
    Bus::Welcome welcome;
    EXPECT_TRUE(
        connection &&
        Bus::SendWithin(connection.Get(),
                        Bus::EncodeHello({Bus::kProtocolVersion, Bus::Role::Calls, unitsFile}), deadline) &&
        Bus::ReceiveWithin(connection.Get(), frame, deadline) == IPC::Platform::ReceiveStatus::Frame &&
        Bus::DecodeWelcome(frame, welcome) && welcome.accepted)
        << error;
    return connection;
}

// Every connection the bus takes, welcomed: the bus is full while they are held.
inline std::vector<IPC::Platform::UniqueFd> EveryBusConnection(const std::string& unitsFile,
                                                               std::chrono::milliseconds patience)
{
    std::vector<IPC::Platform::UniqueFd> held;
    for (std::size_t n = 0; n < Simulator::Bus::SimBusLimits{}.connections; ++n)
        held.push_back(WelcomedBusConnection(unitsFile, patience));
    return held;
}

}  // namespace Velmara::Tessaro::Testing
