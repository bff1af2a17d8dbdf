/*
 * Runs a port text box against an in-process IPC server that plays the agent and compares the
 * commands it receives with those expected. The fixture writes the API's files to a temporary
 * folder and gives the box a pause function that records the requested time instead of sleeping.
 * Commands arrive through an inbox, so a test waits for a number of them before comparing. A
 * second fixture builds the same box from XML through the component builder.
 */
#include "tscc/src/gui/httpapi/HttpApiPortTextBox.h"

#include "basictools/testing/LogCapture.h"
#include "ipc/IPCServer.h"
#include "ipc/messages/IpcCommands.h"
#include "ipc/testing/IpcTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <gmock/gmock.h>
#include <boost/property_tree/ptree.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The agent's side of "TsccAgentServer": records each command as "<name>" or "<name>:<port>",
// answers a switch with the port that serve gives for the requested one and the port query with
// the port it serves on (0: none).
class FakeAgent {
public:
    explicit FakeAgent(
        std::function<int(int)> serve = [](int port) { return port == 0 ? 49152 : port; }, int served = 0)
        : mServe(std::move(serve))
    {
        EXPECT_TRUE(
            mServer.Start([this, served](const auto& session, const std::string& text, bool replyWanted) {
                const std::optional<IpcTree> tree = ParseIpcJson(text);
                if (!tree)
                    return;
                const IpcCommandHeader header(*tree);
                // An answered query does not return here: its name differs from the switch, so it
                // falls into the next branch and is recorded as well, which lets a test count the
                // queries.
                if (header.GetName() == IpcKeys::kHttpPortQuery && replyWanted)
                    session->Reply(SwitchHttpPortReply(served, IpcKeys::kHttpPortQuery).ToJson());
                if (header.GetName() != IpcKeys::kSwitchHttpPort) {
                    received.Push(header.GetName());
                    return;
                }
                const int port = SwitchHttpPortCommand(*tree).GetPort();
                // Recorded before the reply goes out, so a box that has its answer finds the
                // command already in the inbox.
                received.Push(header.GetName() + ":" + std::to_string(port));
                if (replyWanted)
                    session->Reply(SwitchHttpPortReply(mServe(port)).ToJson());
            }));
    }

    Velmara::Testing::Inbox<std::string> received;

private:
    std::function<int(int)> mServe;
    // Declared last and so destroyed first: its handler uses received and mServe through the
    // captured pointer, and both must still exist while the server can call it.
    IPC::IPCServer mServer{"TsccAgentServer"};
};

class HttpApiPortTextBoxTest : public IPC::Testing::RuntimeFolderTest {
protected:
    // A box whose API files exist unless told otherwise; the settings file holds config.
    std::unique_ptr<HttpApiPortTextBox> MakeBox(
        const std::string& config = R"({"enabled": true, "port": 8765})", bool installed = true)
    {
        Platform::HttpApiFiles files{mTemporary.WriteFile("lib/libserver.so", ""),
                                     mTemporary.WriteFile("lib/libhttpweld.so", ""),
                                     mTemporary.Path() / "config" / "httpapi" / "config.json"};
        // The two libraries are written in both cases; leaving out the settings file alone is
        // enough for the box to report that the API is not installed.
        if (installed)
            mTemporary.WriteFile("config/httpapi/config.json", config);
        JuceVelmaraLib::TextBoxAttributes attributes;
        attributes.editable = true;
        return std::make_unique<HttpApiPortTextBox>(
            "Port", attributes, HttpApiPortEnvironment{files, [this](std::chrono::milliseconds pause) {
                                                           pauses.push_back(pause);
                                                       }});
    }

    // What the editor does when the user types text into an emptied box and ends the edit.
    static void Type(HttpApiPortTextBox& box, const std::string& text)
    {
        box.BeginEditing();
        // With false, JUCE sends no change message, so the listener call below is made by hand and
        // has finished by the time Type returns.
        box.GetEditor().setText(juce::String(text), false);
        box.textEditorTextChanged(box.GetEditor());
    }
    static void Enter(HttpApiPortTextBox& box, const std::string& text)
    {
        Type(box, text);
        box.textEditorReturnKeyPressed(box.GetEditor());
    }
    // A box switched on against the agent: it asked for the configured port and started the server.
    std::unique_ptr<HttpApiPortTextBox> EnabledBox(FakeAgent& agent)
    {
        auto box = MakeBox();
        box->SetServerEnabled(true);
        // Waiting for both commands before clearing keeps a late one out of the record the test
        // goes on to check. The pauses of this step are not cleared.
        EXPECT_THAT(agent.received.WaitFor(2), ElementsAre("switch_http_port:8765", "start_http_server"));
        agent.received.Clear();
        return box;
    }
    static std::uint32_t TextColour(const HttpApiPortTextBox& box)
    {
        // getARGB packs the colour as alpha, red, green, blue: 0xFFDC143C is opaque with red DC,
        // green 14 and blue 3C.
        return box.Text().GetTextColour().getARGB();
    }

    juce::ScopedJuceInitialiser_GUI mJuce;
    Velmara::Testing::LogCapture mLog{"internal"};
    // Requested pauses in order. Switch and start attempts, answered or not, each add one, so an
    // empty list shows that neither was attempted.
    std::vector<std::chrono::milliseconds> pauses;
};

TEST_F(HttpApiPortTextBoxTest, EnablingSwitchesToTheConfiguredPortThenStartsTheServer)
{
    FakeAgent agent;
    auto box = MakeBox();
    box->SetServerEnabled(true);

    EXPECT_THAT(agent.received.WaitFor(2), ElementsAre("switch_http_port:8765", "start_http_server"));
    EXPECT_TRUE(box->IsEnabled());
    EXPECT_EQ(box->GetCommittedText(), "8765");
    EXPECT_EQ(box->GetTooltip(), "Set the local server port where is served the http API.");
    // One pause after the answered switch, one after the sent start.
    EXPECT_EQ(pauses, std::vector<std::chrono::milliseconds>(2, HttpApiPortTextBox::kPause));
}

// 70000 lies above 65535, the highest port, so the box sends no switch and just stops the server,
// keeping the rejected text in place.
TEST_F(HttpApiPortTextBoxTest, APortOutOfRangeTurnsTheTextCrimsonAndStopsTheServer)
{
    FakeAgent agent;
    auto box = EnabledBox(agent);
    Enter(*box, "70000");

    EXPECT_THAT(agent.received.WaitFor(1), ElementsAre("stop_http_server"));
    EXPECT_EQ(TextColour(*box), 0xFFDC143Cu);
    EXPECT_EQ(box->GetCommittedText(), "70000");

    // A valid port afterwards gives the text its normal colour back.
    Enter(*box, "9000");
    EXPECT_THAT(agent.received.WaitFor(2), ElementsAre("stop_http_server", "switch_http_port:9000"));
    EXPECT_EQ(TextColour(*box), 0xFFFFFFFFu);
}

// The digits at the start of the text count and the rest is dropped: 8080abc asks for 8080, while
// abc has none and asks for 0, which the default agent answers with 49152. 65535 is the top of the
// range and still accepted. The reply, not the typed text, becomes the committed text.
TEST_F(HttpApiPortTextBoxTest, ATypedPortIsSwitchedToAsTheTextStartsWithIt)
{
    struct Case {
        const char* typed;
        const char* switched;
        const char* shown;
    };
    // 0 lets the agent choose: the box shows the port it replied.
    const Case cases[] = {{"0", "switch_http_port:0", "49152"},
                          {"8080abc", "switch_http_port:8080", "8080"},
                          {"abc", "switch_http_port:0", "49152"},
                          {"65535", "switch_http_port:65535", "65535"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Declared before the box, so at the end of each pass the box is destroyed while its
        // server still exists; a fresh agent also starts with an empty inbox.
        FakeAgent agent;
        auto box = EnabledBox(agent);
        Enter(*box, c.typed);

        EXPECT_THAT(agent.received.WaitFor(1), ElementsAre(c.switched));
        EXPECT_EQ(box->GetCommittedText(), c.shown);
        EXPECT_EQ(TextColour(*box), 0xFFFFFFFFu);
        EXPECT_EQ(box->GetTooltip(), "Set the local server port where is served the http API.");
    }
}

TEST_F(HttpApiPortTextBoxTest, APortTheAgentCannotBindTurnsTheTextCrimsonAndStopsTheServer)
{
    // A reply of 0 means that the port could not be bound. 8765 is served as asked, so the box
    // still comes up enabled.
    FakeAgent agent([](int port) { return port == 8081 ? 0 : port; });
    auto box = EnabledBox(agent);
    Enter(*box, "8081");

    EXPECT_THAT(agent.received.WaitFor(2), ElementsAre("switch_http_port:8081", "stop_http_server"));
    EXPECT_EQ(TextColour(*box), 0xFFDC143Cu);
    EXPECT_EQ(box->GetCommittedText(), "8081");
}

TEST_F(HttpApiPortTextBoxTest, EscapeEndsTheEditWithoutAskingTheAgent)
{
    FakeAgent agent;
    auto box = EnabledBox(agent);
    Type(*box, "9000");
    box->textEditorEscapeKeyPressed(box->GetEditor());
    EXPECT_EQ(box->GetCommittedText(), "8765");

    // The agent serves the box's frames in order: the next switch is the first it hears.
    Enter(*box, "9001");
    EXPECT_THAT(agent.received.WaitFor(1), ElementsAre("switch_http_port:9001"));
}

// While the API is off, a committed port stays in the box and nothing is sent. Enabling later
// leaves out the switch, unlike enabling an empty box, which first asks for the configured port.
TEST_F(HttpApiPortTextBoxTest, EditsAreIgnoredUntilTheApiIsEnabled)
{
    FakeAgent agent;
    auto box = MakeBox();
    Enter(*box, "9000");
    EXPECT_THAT(pauses, IsEmpty());

    // With a port in the box, enabling only starts the server: nothing was sent before.
    box->SetServerEnabled(true);
    EXPECT_THAT(agent.received.WaitFor(1), ElementsAre("start_http_server"));
    EXPECT_EQ(box->GetCommittedText(), "9000");
}

// No server is started here, so each send fails. Enabling tries the switch five times and then the
// start five times, with a pause after each try: 5 + 5 = 10. With no reply to take a port from,
// the box ends at 0.
TEST_F(HttpApiPortTextBoxTest, WithoutTheAgentEveryAttemptIsLoggedAndTheBoxCountsAsEnabled)
{
    auto box = MakeBox();
    box->SetServerEnabled(true);

    std::vector<std::string> expected;
    for (int attempt = 1; attempt <= 5; ++attempt)
        expected.push_back("Sending StartHttpServerCommand to tscc agent failed (try #" +
                           std::to_string(attempt) + ").");
    std::vector<std::string> logged;
    // Cuts off what the logger puts around the message. One length fits the five lines because the
    // try numbers 1 to 5 are single digits.
    for (const std::string& line : mLog.LinesWith("Sending StartHttpServerCommand"))
        logged.push_back(line.substr(line.find("Sending"), expected.front().size()));
    EXPECT_EQ(logged, expected);
    EXPECT_EQ(mLog.LinesWith("Sending SwitchHttpPortCommand to tscc agent failed (try #5).").size(), 1u);
    EXPECT_TRUE(box->IsEnabled());
    EXPECT_EQ(box->GetCommittedText(), "0");
    EXPECT_EQ(pauses, std::vector<std::chrono::milliseconds>(10, HttpApiPortTextBox::kPause));
}

// A port that cannot be used becomes 0, so the agent chooses. -1 is replaced silently; a missing
// port, a list instead of an object, a port that is no number, and text that is no JSON each log
// one warning.
TEST_F(HttpApiPortTextBoxTest, TheSettingsFileGivesThePortAskedForOnEnable)
{
    struct Case {
        const char* config;
        const char* switched;
        const char* logged;  // a warning holding this text, or none when empty
    };
    const Case cases[] = {
        {R"({"port": 8765})", "switch_http_port:8765", ""},
        {R"({"port": -1})", "switch_http_port:0", ""},
        {R"({"enabled": true})", "switch_http_port:0", "Config port not found."},
        {R"([8765])", "switch_http_port:0", "Config port not found."},
        {R"({"port": "eighty"})", "switch_http_port:0", "Config port parsing failed."},
        {"{not json", "switch_http_port:0", "Reading http api port from config file failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        // The log belongs to the fixture and grows over the cases, so each pass counts from the
        // warnings already there.
        const std::size_t warnings = mLog.LinesWith("WARNING").size();
        FakeAgent agent;
        auto box = MakeBox(c.config);
        box->SetServerEnabled(true);
        // The start command may have arrived as well by now; comparing just the first entry keeps
        // the result independent of that.
        EXPECT_EQ(agent.received.WaitFor(1).front(), c.switched);
        const std::vector<std::string> lines = mLog.LinesWith("WARNING");
        ASSERT_EQ(lines.size(), warnings + (*c.logged ? 1 : 0));
        if (*c.logged) {
            EXPECT_THAT(lines.back(), HasSubstr(c.logged));
        }
        box.reset();
        mTemporary.WriteFile("config/httpapi/config.json", "");
    }
}

// Disabling sends the stop even though this box was not enabled before, and fills the empty text
// from the settings file without asking the agent for a port.
TEST_F(HttpApiPortTextBoxTest, DisablingStopsTheServerAndAnEmptyBoxShowsTheConfiguredPort)
{
    FakeAgent agent;
    auto box = MakeBox(R"({"port": 8765})");
    box->SetServerEnabled(false);

    EXPECT_THAT(agent.received.WaitFor(1), ElementsAre("stop_http_server"));
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_EQ(box->GetCommittedText(), "8765");

    // Sends nothing while the API is off; as the box then holds text, the enabling after it sends
    // the start without a switch.
    Enter(*box, "9000");
    box->SetServerEnabled(true);
    EXPECT_THAT(agent.received.WaitFor(2), ElementsAre("stop_http_server", "start_http_server"));
}

TEST_F(HttpApiPortTextBoxTest, WithoutTheApiFilesTheBoxAsksToBeHiddenAndDoesNothing)
{
    FakeAgent agent;
    auto box = MakeBox({}, false);
    EXPECT_FALSE(box->IsInstalled());
    std::vector<std::string> journal;
    // Connected before the initialisation, because the Hide signal is raised during it.
    JuceVelmaraLib::DeclarativeUI::Testing::RecordSignal<void()>(*box, "Hide", journal);
    JuceVelmaraLib::DeclarativeUI::SShared shared;
    box->InitAfterAllGUILoaded(shared);
    EXPECT_THAT(journal, ElementsAre("Hide"));

    JuceVelmaraLib::DeclarativeUI::Testing::CallSlot<void(int)>(*box, "Enable", 1);
    Enter(*box, "9000");
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_THAT(pauses, IsEmpty());
}

// The row shows what the settings file records, as the agent writes it: switched on, with the port
// the agent serves on for this run (the file keeps the user's port when another one serves), the
// file's port when the agent serves none or does not answer; the agent is only asked, once.
TEST_F(HttpApiPortTextBoxTest, TheBoxShowsTheStateTheSettingsFileRecordsWithTheServedPort)
{
    struct Case {
        const char* config;
        std::optional<int> served;  // none: no agent
        std::vector<std::string> signalled;
        const char* shown;
        std::vector<std::string> asked;
    };
    const std::vector<std::string> query{std::string(IpcKeys::kHttpPortQuery)};
    // The first four rows share one settings text and differ in the agent: a served 40123 replaces
    // the file's 8765, while 0 and no agent both fall back to it. A false or absent enabled leaves
    // the agent unasked, even with 40123 served.
    const Case cases[] = {
        {R"({"enabled": true, "port": 8765})", 8765, {"EnabledShown(1)"}, "8765", query},
        {R"({"enabled": true, "port": 8765})", 40123, {"EnabledShown(1)"}, "40123", query},
        {R"({"enabled": true, "port": 8765})", 0, {"EnabledShown(1)"}, "8765", query},
        {R"({"enabled": true, "port": 8765})", std::nullopt, {"EnabledShown(1)"}, "8765", {}},
        {R"({"enabled": false, "port": 8765})", 40123, {}, "", {}},
        {R"({"port": 8765})", 40123, {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config) + " served " + (c.served ? std::to_string(*c.served) : "by none"));
        std::optional<FakeAgent> agent;
        if (c.served)
            agent.emplace([](int port) { return port; }, *c.served);
        auto box = MakeBox(c.config);
        std::vector<std::string> journal;
        JuceVelmaraLib::DeclarativeUI::Testing::RecordSignal<void(int)>(*box, "EnabledShown", journal);
        JuceVelmaraLib::DeclarativeUI::SShared shared;
        box->InitAfterAllGUILoaded(shared);
        EXPECT_EQ(journal, c.signalled);
        EXPECT_EQ(box->IsEnabled(), !c.signalled.empty());
        EXPECT_EQ(box->GetCommittedText(), c.shown);
        if (agent) {
            EXPECT_EQ(agent->received.WaitFor(c.asked.size()), c.asked);
        }
        EXPECT_THAT(pauses, IsEmpty());
    }
}

// The slot's number works as a flag: 1 enables and 0 disables. The inbox is not cleared in
// between, so the three commands are checked as one sequence.
TEST_F(HttpApiPortTextBoxTest, TheEnableSlotSwitchesTheApiOnAndOff)
{
    FakeAgent agent;
    auto box = MakeBox();
    JuceVelmaraLib::DeclarativeUI::Testing::CallSlot<void(int)>(*box, "Enable", 1);
    EXPECT_TRUE(box->IsEnabled());
    JuceVelmaraLib::DeclarativeUI::Testing::CallSlot<void(int)>(*box, "Enable", 0);
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_THAT(agent.received.WaitFor(3),
                ElementsAre("switch_http_port:8765", "start_http_server", "stop_http_server"));
}

// The element as the application builder makes it.
class HttpApiPortElementTest : public JuceVelmaraLib::DeclarativeUI::Testing::BuilderTest {
protected:
    HttpApiPortElementTest()
    {
        mEnvironment.Set("XDG_RUNTIME_DIR", mRuntime.Path().string());
        ReplaceBuilder([this](JuceVelmaraLib::DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<JuceVelmaraLib::DeclarativeUI::Testing::TestBuilder>(newRoot);
            // The lambda reads files when an element is created, not when it is registered, so a
            // test may fill files after this constructor but must do so before Build.
            RegisterHttpApiPortComponents(fresh->GetFactory(), [this] {
                return HttpApiPortEnvironment{files, [](std::chrono::milliseconds) {}};
            });
            return fresh;
        });
    }
    // Must run in this destructor: the members below are destroyed before the base class, and the
    // components' factory refers to them through this.
    ~HttpApiPortElementTest() override { DestroyComponents(); }

    Velmara::Testing::TempFolder mRuntime;
    Velmara::Testing::ScopedEnvironment mEnvironment;
    Platform::HttpApiFiles files;
};

TEST_F(HttpApiPortElementTest, TheElementBuildsAPortBoxOverTheGivenFiles)
{
    files = {mRuntime.WriteFile("libserver.so", ""), mRuntime.WriteFile("libhttpweld.so", ""),
             mRuntime.WriteFile("config.json", "{}")};
    ASSERT_TRUE(Build(JuceVelmaraLib::DeclarativeUI::Testing::GuiFile(R"(<components>
        <httpapiport-textbox x="0" y="0" w="100" h="20" title="Port" editable="1" data-type="dec"/>
        </components>)")))
        << builder->GetLastError();
    auto* box = dynamic_cast<HttpApiPortTextBox*>(&Component("Port"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsInstalled());
    EXPECT_TRUE(box->IsEditable());
    EXPECT_EQ(box->GetDataType(), JuceVelmaraLib::TextDataType::Dec);
}

}  // namespace
}  // namespace Velmara::Tessaro
