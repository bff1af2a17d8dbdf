/*
 * Turns edits of a port field and its enable switch into IPC messages to the agent, and puts ports
 * the agent answers with into the field. At start-up the settings file decides whether the API is
 * shown as on; after that, typed ports go through ApplyTypedPort and the switch through
 * SetServerEnabled. mInstalled, fixed at construction, and mEnabled together decide whether an
 * edit reaches the agent at all.
 */
#include "tscc/src/gui/httpapi/HttpApiPortTextBox.h"

#include "basictools/log/CLog.h"
#include "ipc/Frame.h"
#include "ipc/messages/IpcCommands.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <boost/property_tree/ptree.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Velmara::Tessaro {

namespace DUI = JuceVelmaraLib::DeclarativeUI;

namespace {

constexpr const char* kCategory = "internal";

bool IsValidPort(int port)
{
    // 0 passes because it asks the agent to choose; -1 and 65536 do not.
    return port >= 0 && port <= 65535;
}

std::string Attempt(const std::string& what, int attempt)
{
    return what + " (try #" + std::to_string(attempt) + ").";
}

}  // namespace

HttpApiPortEnvironment HttpApiPortEnvironment::FromSystem()
{
    return {Platform::FindHttpApiFiles(), RealSleep()};
}

// The files are checked through mEnvironment because the parameter has been moved from by then.
// This relies on mEnvironment being declared before mInstalled, since members are initialised in
// declaration order.
HttpApiPortTextBox::HttpApiPortTextBox(const std::string& name,
                                       const JuceVelmaraLib::TextBoxAttributes& attributes,
                                       HttpApiPortEnvironment environment)
    : TextBox(name, attributes),
      mEnvironment(std::move(environment)),
      mClient(std::string(IPC::kControlCenterClient), std::string(IPC::kAgentServer), kReplyWaitLimitMs,
              true),
      mInstalled(mEnvironment.files.AreInstalled())
{
    ShowTooltip();
}

HttpApiPortTextBox::~HttpApiPortTextBox() = default;

std::unique_ptr<DUI::SmartComponent> HttpApiPortTextBox::Create(const DUI::ComponentCreation& creation,
                                                                HttpApiPortEnvironment environment)
{
    return std::make_unique<HttpApiPortTextBox>(
        creation.title, JuceVelmaraLib::GetTextBoxAttribute(creation.node, creation.title, creation.shared),
        std::move(environment));
}

void HttpApiPortTextBox::InitAfterAllGUILoaded(DUI::SShared& shared)
{
    TextBox::InitAfterAllGUILoaded(shared);
    if (!mInstalled) {
        // The signal exists only once something has asked for it by name, so it may be null here.
        if (mHide)
            (*mHide)();
        return;
    }
    ShowRecordedState();
}

void HttpApiPortTextBox::ShowRecordedState()
{
    const std::optional<nlohmann::json> config = ReadConfig();
    if (!config || !config->is_object())
        return;
    const auto enabled = config->find("enabled");
    // A missing or non-boolean "enabled" counts as off, and testing the type first keeps get from
    // throwing.
    if (enabled == config->end() || !enabled->is_boolean() || !enabled->get<bool>())
        return;
    mEnabled = true;
    // The agent serves on another port than the file's for this run when that one is taken.
    ShowPort(AskServedPort().value_or(ReadConfigPort()));
    if (mEnabledShown) {
        // The signal calls its slots before it returns, so the flag covers an "Enable" call the
        // switch makes in response. Without it, merely showing the recorded state would send a
        // start command.
        mShowingRecordedState = true;
        (*mEnabledShown)(1);
        mShowingRecordedState = false;
    }
}

std::optional<int> HttpApiPortTextBox::AskServedPort()
{
    std::string text;
    if (!mClient.SendRequest(HttpPortQuery().ToJson(), true).IsSuccess() ||
        !mClient.WaitReply(text).IsSuccess()) {
        LOG_WARNING(kCategory, "Asking tscc agent for its http api port failed.");
        return std::nullopt;
    }
    const std::optional<IpcTree> reply = ParseIpcJson(text);
    // An unparseable reply and a reported port of 0 both end as no port, which makes
    // ShowRecordedState fall back to the file's.
    const int port = reply ? SwitchHttpPortReply(*reply).GetPort() : 0;
    return port > 0 ? std::optional<int>(port) : std::nullopt;
}

void HttpApiPortTextBox::NotifyEditEnded(bool validated)
{
    if (!validated || !mInstalled || !mEnabled) {
        TextBox::NotifyEditEnded(validated);
        return;
    }
    // mEnabled stays true on this path, so the next validated edit is still checked and sent.
    if (!IsValidPort(GetPortFromTextBox())) {
        SetTextColour(juce::Colour(kErrorColour));
        StopServer();
        return;
    }
    // The colour goes back to normal before the port is applied, because ApplyTypedPort may turn
    // it crimson again.
    TextBox::NotifyEditEnded(true);
    SetTextColour(juce::Colour(kNormalColour));
    ApplyTypedPort();
}

bool HttpApiPortTextBox::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "Enable")
        return TextBox::RegisterSlotOnDemand(name);
    RegisterSlot<void(int)>(name, [this](int value) {
        if (!mShowingRecordedState)
            Guarded("Enable", [&] { SetServerEnabled(value != 0); });
    });
    return true;
}

bool HttpApiPortTextBox::RegisterSignalOnDemand(const std::string& name)
{
    // Made on demand; RegisterSignal gets a raw pointer while this object keeps ownership.
    if (name == "EnabledShown") {
        mEnabledShown = std::make_unique<boost::signals2::signal<void(int)>>();
        RegisterSignal(name, mEnabledShown.get());
        return true;
    }
    if (name != "Hide")
        return TextBox::RegisterSignalOnDemand(name);
    mHide = std::make_unique<boost::signals2::signal<void()>>();
    RegisterSignal(name, mHide.get());
    return true;
}

void HttpApiPortTextBox::SetServerEnabled(bool enable)
{
    if (!mInstalled)
        return;
    if (enable) {
        // With an empty box and 9000 in the settings file, 9000 is sent to the agent, the port it
        // answers with is shown, and then the start command goes out. A box already holding a
        // nonzero number goes straight to the start command.
        if (GetPortFromTextBox() == 0) {
            const int configured = ReadConfigPort();
            ShowPort(UpdatePort(configured == -1 ? 0 : configured));
        }
        SendWithRetries(StartHttpServerCommand().ToJson(), "StartHttpServerCommand");
        mEnabled = true;
        return;
    }
    // Switching off with an empty box fills in the file's port without asking the agent. A -1 in
    // the file leaves the box empty here, whereas switching on turns it into 0.
    if (GetCommittedText().empty()) {
        const int configured = ReadConfigPort();
        if (configured != -1)
            ShowPort(configured);
    }
    StopServer();
    mEnabled = false;
}

std::optional<nlohmann::json> HttpApiPortTextBox::ReadConfig() const
{
    const std::filesystem::path& path = mEnvironment.files.config;
    if (path.empty()) {
        LOG_WARNING(kCategory, "Getting http api port config file failed.");
        return std::nullopt;
    }
    try {
        std::ifstream file(path);
        // Throwing here sends a file that cannot be opened down the same path as malformed JSON:
        // one warning and no content.
        if (!file)
            throw std::runtime_error("no settings file");
        return nlohmann::json::parse(file);
    } catch (const std::exception&) {
        LOG_WARNING(kCategory, "Reading http api port from config file failed.");
        return std::nullopt;
    }
}

int HttpApiPortTextBox::ReadConfigPort() const
{
    const std::optional<nlohmann::json> config = ReadConfig();
    if (!config)
        return 0;
    if (!config->is_object() || !config->contains("port")) {
        LOG_WARNING(kCategory, "Config port not found.");
        return 0;
    }
    // contains only proves the key is there; a port written as a string makes get throw, and that
    // too yields 0.
    try {
        return config->at("port").get<int>();
    } catch (const nlohmann::json::exception&) {
        LOG_WARNING(kCategory, "Config port parsing failed.");
        return 0;
    }
}

int HttpApiPortTextBox::GetPortFromTextBox() const
{
    try {
        // A number too large for an int reads as the int's limit, which is no valid port.
        std::istringstream text(GetCommittedText());
        // Reading stops at the first character that cannot belong to the number: "8080 tcp" gives
        // 8080 and "port" gives 0. Empty text leaves this initial 0 in place.
        int port = 0;
        text >> port;
        return port;
    } catch (const std::exception&) {
        LOG_ERROR(kCategory, "Exception caught in HttpApiPortTextBox::GetPortFromTextBox.");
        return 0;
    }
}

// When the exchange throws, the requested port is handed back, so ApplyTypedPort takes a 0 for a
// nonzero request only from SwitchPort's own result.
int HttpApiPortTextBox::UpdatePort(int port)
{
    try {
        return SwitchPort(port);
    } catch (const std::exception&) {
        LOG_DEBUG(kCategory, "Exception caught in HttpApiPortTextBox::UpdatePort.");
        return port;
    }
}

// Repeats until a reply arrives, whatever it says, and returns 0 if none does. With five sends
// that succeed and five replies that time out, the waits alone hold the GUI thread for 5 x (1500 +
// 100) ms, or 8 seconds.
int HttpApiPortTextBox::SwitchPort(int port)
{
    int served = 0;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        bool answered = false;
        if (!mClient.SendRequest(SwitchHttpPortCommand(port).ToJson(), true).IsSuccess()) {
            LOG_ERROR(kCategory, Attempt("Sending SwitchHttpPortCommand to tscc agent failed", attempt));
        } else {
            std::string text;
            if (!mClient.WaitReply(text).IsSuccess()) {
                LOG_ERROR(kCategory, Attempt("Receiving active port from tscc agent failed", attempt));
            } else {
                // Set before parsing, so an unreadable reply is logged but not asked for again.
                answered = true;
                const std::optional<IpcTree> reply = ParseIpcJson(text);
                if (!reply)
                    LOG_ERROR(kCategory, "Received message is unparseable.");
                served = SwitchHttpPortReply(reply.value_or(IpcTree())).GetPort();
            }
        }
        mEnvironment.sleep(kPause);
        if (answered)
            break;
    }
    return served;
}

void HttpApiPortTextBox::ApplyTypedPort()
{
    const int port = GetPortFromTextBox();
    // A typed port is rewritten as the bare number, so "8080 tcp" becomes "8080", and an answer of
    // 0 marks it as failed and stops the server. For 0 the box shows the port the agent picked.
    if (port != 0) {
        SetText(std::to_string(port));
        if (UpdatePort(port) == 0) {
            SetTextColour(juce::Colour(kErrorColour));
            StopServer();
        }
    } else {
        ShowPort(UpdatePort(0));
    }
    ShowTooltip();
}

void HttpApiPortTextBox::StopServer()
{
    SendWithRetries(StopHttpServerCommand().ToJson(), "StopHttpServerCommand");
}

// Success means only that the message was sent; no reply is read, so the agent may still be acting
// on it when this returns.
bool HttpApiPortTextBox::SendWithRetries(const std::string& text, const std::string& commandName)
{
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        const bool sent = mClient.Send(text, true).IsSuccess();
        if (!sent)
            LOG_ERROR(kCategory, Attempt("Sending " + commandName + " to tscc agent failed", attempt));
        mEnvironment.sleep(kPause);
        if (sent)
            return true;
    }
    return false;
}

void HttpApiPortTextBox::ShowPort(int port)
{
    const std::string text = std::to_string(port);
    SetText(text);
    SetDisplayedText(text);
    ShowTooltip();
}

void HttpApiPortTextBox::ShowTooltip()
{
    SetAttributeValue("tooltip", JuceVelmaraLib::AttributeValue(mTooltipText));
}

void RegisterHttpApiPortComponents(DUI::ComponentFactory& components,
                                   std::function<HttpApiPortEnvironment()> environment)
{
    // The lambda holds its own copy of the maker because the table keeps the creator after this
    // call. Calling the maker inside it looks the files up for each new box, not once at
    // registration.
    components.Register("httpapiport-textbox", [environment](const DUI::ComponentCreation& creation) {
        return HttpApiPortTextBox::Create(creation, environment());
    });
}

}  // namespace Velmara::Tessaro
