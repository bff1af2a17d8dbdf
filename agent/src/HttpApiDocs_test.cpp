// Runs the examples of docs/http-api.md against one TessaroAgent on the simulated units: each
// example's curl command is sent as written and must get the documented status and JSON.

#include "basictools/testing/RunningProgram.h"
#include "server/src/testing/EventStreamClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Velmara::Agent {
namespace {

using nlohmann::json;

// One fenced block marked "example": "$ curl ...", the status, and an optional JSON fragment.
struct Example {
    int line = 0;
    std::string command{};
    int status = 0;
    std::string fragment{};
};

std::vector<Example> ReadExamples(const std::string& path)
{
    std::ifstream file(path);
    std::vector<Example> examples;
    std::optional<Example> open;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (!open) {
            if (line == "```example")
                open = Example{number + 1};
        } else if (line == "```") {
            examples.push_back(*open);
            open.reset();
        } else if (open->command.empty()) {
            open->command = line.starts_with("$ ") ? line.substr(2) : "<no command line: " + line + ">";
        } else if (open->status == 0) {
            open->status = std::atoi(line.c_str());
        } else {
            open->fragment += line + "\n";
        }
    }
    return examples;
}

// The words of a shell command line, with single quotes as the shell reads them.
std::vector<std::string> ShellWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (const char c : line) {
        if (quoted) {
            if (c == '\'')
                quoted = false;
            else
                word += c;
        } else if (c == '\'') {
            quoted = inWord = true;
        } else if (c == ' ') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

// The request a curl command of the examples sends; an empty path when it uses an option this
// reader does not know.
httplib::Request ToRequest(const std::string& command, std::string& error)
{
    httplib::Request request;
    request.method = "GET";
    const std::vector<std::string> words = ShellWords(command);
    const std::string origin = "http://127.0.0.1:$PORT";
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool hasValue = i + 1 < words.size();
        if (word == "-s" || word == "-N") {
            continue;
        } else if (word == "-X" && hasValue) {
            request.method = words[++i];
        } else if (word == "-H" && hasValue) {
            const std::string& header = words[++i];
            const std::size_t colon = header.find(": ");
            request.set_header(header.substr(0, colon), header.substr(colon + 2));
        } else if (word == "-d" && hasValue) {
            request.body = words[++i];
            if (request.method == "GET")
                request.method = "POST";
        } else if (word.starts_with(origin)) {
            request.path = word.substr(origin.size());
        } else {
            error = "unknown curl word '" + word + "'";
            return {};
        }
    }
    if (words.empty() || words[0] != "curl" || request.path.empty())
        error = "not a curl command of a URL " + origin + "/...";
    return request;
}

// Every member of the fragment is in the answer with the same value.
bool Contains(const json& answer, const json& fragment)
{
    if (!fragment.is_object())
        return answer == fragment;
    if (!answer.is_object())
        return false;
    for (const auto& [name, value] : fragment.items())
        if (!answer.contains(name) || !Contains(answer[name], value))
            return false;
    return true;
}

class HttpApiDocs : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sUser = std::make_unique<Velmara::Testing::ProgramEnvironment>("init exit agent");
        sUser->Temp().WriteFile("config/Velmara/TessaroCenter/httpapi/config.json", R"({"enabled": true, "port": 0})");
        sAgent = std::make_unique<Velmara::Testing::RunningProgram>(TESSARO_AGENT_PROGRAM, std::vector<std::string>{});
        if (sAgent->ReadUntil("Agent Initialise done.")) {
            std::ifstream config(sUser->Temp().Path() / "config/Velmara/TessaroCenter/httpapi/config.json");
            sPort = json::parse(config, nullptr, false).value("port", 0);
        }
    }
    static void TearDownTestSuite()
    {
        if (sAgent)
            sAgent->Terminate();
        sAgent.reset();
        sUser.reset();
    }

    // Sends the request; an answer whose message says "retry after" (a spent request budget) is
    // sent again after the time it names, as the document tells a client to do.
    static httplib::Result Send(const httplib::Request& request)
    {
        httplib::Client client("127.0.0.1", sPort);
        client.set_read_timeout(10, 0);
        return Velmara::Testing::SendRetrying(client, request);
    }

    static inline std::unique_ptr<Velmara::Testing::ProgramEnvironment> sUser;
    static inline std::unique_ptr<Velmara::Testing::RunningProgram> sAgent;
    static inline int sPort = 0;
};

TEST_F(HttpApiDocs, EveryExampleGetsItsDocumentedAnswer)
{
    ASSERT_GT(sPort, 0) << sAgent->Text();
    const std::vector<Example> examples = ReadExamples(TESSARO_HTTP_API_DOC);
    ASSERT_FALSE(examples.empty()) << "no example block in " << TESSARO_HTTP_API_DOC;
    for (const Example& example : examples) {
        SCOPED_TRACE("docs/http-api.md:" + std::to_string(example.line) + ": " + example.command);
        std::string error;
        const httplib::Request request = ToRequest(example.command, error);
        ASSERT_EQ(error, "");
        const json fragment = example.fragment.empty() ? json() : json::parse(example.fragment, nullptr, false);
        ASSERT_FALSE(fragment.is_discarded()) << "the example's JSON does not parse:\n" << example.fragment;

        const httplib::Result answer = Send(request);
        ASSERT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, example.status) << answer->body;
        if (fragment.is_null())
            continue;
        EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
        const json body = json::parse(answer->body, nullptr, false);
        EXPECT_TRUE(Contains(body, fragment)) << "answer: " << answer->body << "\nexpected to contain: " << fragment;
    }
}

}  // namespace
}  // namespace Velmara::Agent
