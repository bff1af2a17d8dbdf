#pragma once

// Test support: the built agent program started beside the harness's application, in the
// harness's folders (it inherits the environment the harness set), serving its HTTP API on a free
// port of its choice or on a configured one.

#include "basictools/testing/RunningProgram.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace Velmara::Tessaro::Testing {

class AgentBeside {
public:
    // The agent's HTTP settings, below the harness's folder.
    static constexpr const char* kConfig = "config/Velmara/TessaroCenter/httpapi/config.json";

    explicit AgentBeside(ApplicationHarness& harness) : mHarness(harness) {}

    // Starts the agent with its HTTP API switched on, configured on the port (0: any free port);
    // pumps the harness until the agent has started.
    bool Start(int port = 0)
    {
        mHarness.Temp().WriteFile(kConfig, nlohmann::json({{"enabled", true}, {"port", port}}).dump());
        mAgent.emplace(TESSARO_AGENT_PROGRAM, std::vector<std::string>{});
        return mHarness.PumpUntil([this] { return LogHas("Agent Initialise done."); });
    }
    // Asks the agent to end; its exit status (0 when it was not started).
    int Terminate() { return mAgent ? mAgent->Terminate() : 0; }

    std::string Log() const
    {
        std::ifstream file(mHarness.Temp().Path() / "data/Velmara/TessaroCenter/logs/TessaroAgent_0.log");
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    bool LogHas(const std::string& line) const { return Log().find(line) != std::string::npos; }
    // The port the agent's log says its HTTP API listens on; nothing before it says so.
    std::optional<int> ServedPort() const
    {
        const std::string log = Log();
        const std::string line = "HTTP API listening on http://127.0.0.1:";
        const std::size_t at = log.rfind(line);
        if (at == std::string::npos)
            return std::nullopt;
        return std::atoi(log.c_str() + at + line.size());
    }

    // A member of the HTTP settings the agent writes; nothing while they cannot be read.
    std::optional<int> Config(const char* key) const
    {
        try {
            std::ifstream file(mHarness.Temp().Path() / kConfig);
            return nlohmann::json::parse(file).at(key).get<int>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

private:
    ApplicationHarness& mHarness;
    std::optional<Velmara::Testing::RunningProgram> mAgent;
};

}  // namespace Velmara::Tessaro::Testing
