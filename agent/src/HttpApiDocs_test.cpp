// Runs the examples of docs/http-api.md and of the README against one TessaroAgent on the simulated
// units: each example's curl command is sent as written and must get the documented status and
// JSON; every curl command shown elsewhere in the two documents must be one of the examples'.

#include "basictools/testing/RunningProgram.h"
#include "server/src/testing/EventStreamClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Agent {
namespace {

using nlohmann::json;

const std::string kCurl = "curl ";

// A fenced block of a document: "example" (a "$ curl ..." line, the status, an optional JSON
// fragment) or "event" (an event the open event stream carries); where is "file:line".
struct Block {
    std::string where{};
    std::string kind{};
    std::vector<std::string> lines{};
};

// A curl command a document shows outside its blocks.
struct ShownCommand {
    std::string where{};
    std::string command{};
};

struct Document {
    std::vector<Block> blocks{};
    std::vector<ShownCommand> commands{};
};

// The curl commands of a line outside the example and event blocks: a code line (in another fenced
// block, or indented by four spaces) that starts with one, after "$ "; each code span that does. A
// span that does not end on its line is taken as it stands.
std::vector<std::string> CurlCommandsOf(const std::string& line, bool inCodeBlock)
{
    std::string code = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    if (code.starts_with("$ "))
        code.erase(0, 2);
    if ((inCodeBlock || line.starts_with("    ")) && code.starts_with(kCurl))
        return {code};
    std::vector<std::string> commands;
    for (std::size_t start = line.find('`' + kCurl); start != std::string::npos;
         start = line.find('`' + kCurl, start + 1)) {
        const std::size_t end = line.find('`', start + 1);
        commands.push_back(line.substr(start + 1, end == std::string::npos ? end : end - start - 1));
    }
    return commands;
}

Document ReadDocument(const std::string& path, const std::string& name)
{
    std::ifstream file(path);
    Document document;
    std::optional<Block> open;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        const std::string where = name + ":" + std::to_string(number);
        if (open && line == "```") {
            document.blocks.push_back(*open);
            open.reset();
        } else if (open && (open->kind == "example" || open->kind == "event")) {
            open->lines.push_back(line);
        } else if (!open && line.starts_with("```")) {
            open = Block{where, line.substr(3)};
        } else {
            for (std::string& command : CurlCommandsOf(line, open.has_value()))
                document.commands.push_back({where, std::move(command)});
        }
    }
    return document;
}

// Both documents, docs/http-api.md first: their blocks run in this order.
std::vector<Document> ReadDocuments()
{
    return {ReadDocument(TESSARO_HTTP_API_DOC, "docs/http-api.md"),
            ReadDocument(TESSARO_README, "README.md")};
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

// The request a curl command of the examples sends; stream is set by -N (an event stream).
struct CurlRequest {
    httplib::Request request{};
    bool stream = false;
    std::string error{};
};

CurlRequest ToRequest(const std::string& command)
{
    CurlRequest curl;
    httplib::Request& request = curl.request;
    request.method = "GET";
    const std::vector<std::string> words = ShellWords(command);
    const std::string origin = "http://127.0.0.1:$PORT";
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool hasValue = i + 1 < words.size();
        if (word == "-s") {
            continue;
        } else if (word == "-N") {
            curl.stream = true;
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
            curl.error = "unknown curl word '" + word + "'";
            return curl;
        }
    }
    if (words.empty() || words[0] + " " != kCurl || request.path.empty())
        curl.error = "not a curl command of a URL " + origin + "/...";
    return curl;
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

// The lines of a block from the given one on, as one text.
std::string Joined(const std::vector<std::string>& lines, std::size_t first)
{
    std::string text;
    for (std::size_t i = first; i < lines.size(); ++i)
        text += lines[i] + "\n";
    return text;
}

class HttpApiDocs : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sUser = std::make_unique<Velmara::Testing::ProgramEnvironment>("init exit agent");
        sUser->Temp().WriteFile("config/Velmara/TessaroCenter/httpapi/config.json",
                                R"({"enabled": true, "port": 0})");
        sAgent = std::make_unique<Velmara::Testing::RunningProgram>(TESSARO_AGENT_PROGRAM,
                                                                    std::vector<std::string>{});
        if (sAgent->ReadUntil("Agent Initialise done.")) {
            std::ifstream config(sUser->Temp().Path() / "config/Velmara/TessaroCenter/httpapi/config.json");
            sPort = json::parse(config, nullptr, false).value("port", 0);
        }
    }
    static void TearDownTestSuite()
    {
        sEvents.reset();
        if (sAgent)
            sAgent->Terminate();
        sAgent.reset();
        sUser.reset();
    }

    // Sends the request; an answer whose message says "retry after" (a spent request budget) is
    // sent again after the time it names, as the document tells a client to do, unless the example
    // shows that answer.
    static httplib::Result Send(const httplib::Request& request, bool retry)
    {
        httplib::Client client("127.0.0.1", sPort);
        client.set_read_timeout(10, 0);
        return retry ? Velmara::Testing::SendRetrying(client, request) : client.send(request);
    }

    // An "example" block: the curl command's answer has the status and contains the fragment; a
    // stream's head has the status, and the stream stays open for the "event" blocks after it.
    static void RunExample(const Block& block)
    {
        ASSERT_GE(block.lines.size(), 2u) << "an example has a command line and a status";
        ASSERT_TRUE(block.lines[0].starts_with("$ ")) << "the command line starts with '$ '";
        const CurlRequest curl = ToRequest(block.lines[0].substr(2));
        ASSERT_EQ(curl.error, "");
        const int status = std::atoi(block.lines[1].c_str());
        if (curl.stream) {
            ASSERT_EQ(curl.request.path, "/api/v1/events");
            sEvents = std::make_unique<Velmara::Testing::EventStreamClient>(sPort);
            EXPECT_EQ(sEvents->HeadStatus(), status);
            EXPECT_EQ(sEvents->HeadContentType(), "text/event-stream");
            return;
        }
        const std::string fragmentText = Joined(block.lines, 2);
        const json fragment = fragmentText.empty() ? json() : json::parse(fragmentText, nullptr, false);
        ASSERT_FALSE(fragment.is_discarded()) << "the example's JSON does not parse:\n" << fragmentText;

        const httplib::Result answer = Send(curl.request, status != 429);
        ASSERT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, status) << answer->body;
        if (fragment.is_null())
            return;
        EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
        const json body = json::parse(answer->body, nullptr, false);
        EXPECT_TRUE(Contains(body, fragment))
            << "answer: " << answer->body << "\nexpected to contain: " << fragment;
    }

    // An "event" block: "event: update", then "data: " and the event's JSON; each change of its
    // payload arrives on the open stream (the event's id is not compared).
    static void CheckEvent(const Block& block)
    {
        ASSERT_TRUE(sEvents) << "an event block follows the example that opens the event stream";
        ASSERT_EQ(block.lines.size(), 2u) << "an event block has an event line and a data line";
        EXPECT_EQ(block.lines[0], "event: update");
        ASSERT_TRUE(block.lines[1].starts_with("data: "));
        const json event = json::parse(block.lines[1].substr(6), nullptr, false);
        ASSERT_TRUE(event.is_object() && event.contains("payload")) << block.lines[1];
        for (const json& change : event["payload"])
            EXPECT_TRUE(sEvents->WaitForChange(change.value("key", ""), change["value"]))
                << "expected " << change << ", the stream carried " << sEvents->Changes();
    }

    static inline std::unique_ptr<Velmara::Testing::ProgramEnvironment> sUser;
    static inline std::unique_ptr<Velmara::Testing::RunningProgram> sAgent;
    static inline std::unique_ptr<Velmara::Testing::EventStreamClient> sEvents;
    static inline int sPort = 0;
};

TEST_F(HttpApiDocs, EveryExampleGetsItsDocumentedAnswer)
{
    ASSERT_GT(sPort, 0) << sAgent->Text();
    std::size_t examples = 0;
    for (const Document& document : ReadDocuments()) {
        for (const Block& block : document.blocks) {
            SCOPED_TRACE(block.where + ": " + Joined(block.lines, 0));
            if (block.kind == "example") {
                ++examples;
                RunExample(block);
            } else if (block.kind == "event") {
                CheckEvent(block);
            }
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_NE(examples, 0u) << "no example block in the documents";
}

TEST(HttpApiDocCommands, EveryCurlCommandShownIsAnExample)
{
    std::set<std::string> examples;
    const std::vector<Document> documents = ReadDocuments();
    for (const Document& document : documents)
        for (const Block& block : document.blocks)
            if (block.kind == "example" && !block.lines.empty() && block.lines[0].starts_with("$ "))
                examples.insert(block.lines[0].substr(2));
    for (const Document& document : documents)
        for (const ShownCommand& shown : document.commands)
            EXPECT_TRUE(examples.contains(shown.command))
                << shown.where << ": '" << shown.command
                << "' is run by no example; show it in an example block, or as the command of one";
}

}  // namespace
}  // namespace Velmara::Agent
