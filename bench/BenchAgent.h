#pragma once

// The agent program of a benchmark, as a fresh user starts it, serving its HTTP API on a free port.

#include "basictools/testing/RunningProgram.h"

#include <sys/types.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>

namespace Velmara::Bench {

class BenchAgent {
public:
    // units: the simulated units' file, or empty for the default units.
    explicit BenchAgent(const std::string& units = {})
    {
        if (!units.empty())
            mUser.Temp().WriteFile("share/simulator/units.json", units);
        mUser.Temp().WriteFile(kConfig, R"({"enabled": true, "port": 0})");
        mAgent.emplace(TESSARO_AGENT_PROGRAM, std::vector<std::string>{});
        if (!mAgent->ReadUntil("Agent Initialise done."))
            return;
        std::ifstream config(mUser.Temp().Path() / kConfig);
        mPort = nlohmann::json::parse(config, nullptr, false).value("port", 0);
    }

    // The API's port; 0 when the agent did not start.
    int Port() const { return mPort; }
    pid_t Pid() const { return mAgent->Pid(); }
    // Asks the agent to end and waits for it.
    void Terminate() { mAgent->Terminate(); }

private:
    static constexpr const char* kConfig = "config/Velmara/TessaroCenter/httpapi/config.json";

    Velmara::Testing::ProgramEnvironment mUser{"init agent"};
    std::optional<Velmara::Testing::RunningProgram> mAgent;
    int mPort = 0;
};

}  // namespace Velmara::Bench
