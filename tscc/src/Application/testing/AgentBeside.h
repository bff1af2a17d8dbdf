#pragma once

// Test support: the built agent program started beside the harness's application, in the
// harness's folders (it inherits the environment the harness set), serving its HTTP API on a free
// port of its choice.

#include "basictools/testing/RunningProgram.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <nlohmann/json.hpp>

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

    // Starts the agent with its HTTP API switched on; pumps the harness until the agent has started.
    bool Start()
    {
        mHarness.Temp().WriteFile(kConfig, R"({"enabled": true, "port": 0})");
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
