#pragma once

#include "basictools/system/Sleep.h"
#include "ipc/IPCClient.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "tscc/src/platform/HttpApiFiles.h"

#include <boost/signals2/signal.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Velmara::Tessaro {

// What the port box depends on outside the process: where the HTTP API's files are, and the
// pause between attempts to reach the agent.
struct HttpApiPortEnvironment {
    using Sleep = SleepFunction;

    Platform::HttpApiFiles files;
    Sleep sleep;

    // The files where the agent finds them, and a real sleep.
    static HttpApiPortEnvironment FromSystem();
};

// The settings field of the local HTTP API's port. It never touches the HTTP server: it asks the
// agent's IPC server "TsccAgentServer" to switch the port, start or stop the API, and shows the
// port the agent reports. Every exchange blocks the GUI thread: up to kAttempts tries, each
// followed by kPause, each reply awaited up to kReplyWaitLimitMs.
class HttpApiPortTextBox : public JuceVelmaraLib::TextBox {
public:
    static constexpr int kAttempts = 5;
    static constexpr std::chrono::milliseconds kPause{100};
    static constexpr int kReplyWaitLimitMs = 1500;
    static constexpr std::uint32_t kErrorColour = 0xFFDC143C;
    static constexpr std::uint32_t kNormalColour = 0xFFFFFFFF;

    HttpApiPortTextBox(const std::string& name, const JuceVelmaraLib::TextBoxAttributes& attributes,
                       HttpApiPortEnvironment environment);
    ~HttpApiPortTextBox() override;

    // "httpapiport-textbox": the text box attributes.
    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation, HttpApiPortEnvironment environment);

    // Hidden (signal "Hide") when the API's files are missing; else, when the settings file records
    // the API switched on, shows it on (signal "EnabledShown" with 1, which the enable switch
    // follows without switching the API again) with the port the agent serves on for this run (one
    // question, without retries), else the file's port.
    void InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared) override;
    // A validated edit, while the API is installed and enabled, switches the agent to the typed
    // port (0: the agent's choice) or, for a port out of range, turns the text crimson and stops
    // the server. An edit given up (Escape) only ends the edit.
    void NotifyEditEnded(bool validated) override;
    // Slot "Enable" (int), signals "Hide" and "EnabledShown" (int).
    bool RegisterSlotOnDemand(const std::string& name) override;
    bool RegisterSignalOnDemand(const std::string& name) override;

    // Switches the API on (the port of the box, else of the settings file, then the start
    // command) or off (the stop command). Nothing when the API is not installed.
    void SetServerEnabled(bool enable);

    bool IsInstalled() const { return mInstalled; }
    bool IsEnabled() const { return mEnabled; }

private:
    // The settings file's content; none (with a warning) when it cannot be read.
    std::optional<nlohmann::json> ReadConfig() const;
    // The settings file's "port"; 0 when it cannot be read.
    int ReadConfigPort() const;
    // Shows the served port and the switch on when the settings file records the API as switched on.
    void ShowRecordedState();
    // The port the agent's API serves on, asked once; none when the agent serves none or does not
    // answer.
    std::optional<int> AskServedPort();
    // The number the displayed text starts with; 0 when it starts with none.
    int GetPortFromTextBox() const;
    int UpdatePort(int port);
    int SwitchPort(int port);
    void ApplyTypedPort();
    void StopServer();
    void ShowPort(int port);
    void ShowTooltip();
    // Sends the command without reply until a send succeeds, kAttempts at most; false when none did.
    bool SendWithRetries(const std::string& text, const std::string& commandName);

    HttpApiPortEnvironment mEnvironment;
    IPC::IPCClient mClient;
    bool mEnabled = false;
    const bool mInstalled;
    const std::string mTooltipText = "Set the local server port where is served the http API.";
    std::unique_ptr<boost::signals2::signal<void()>> mHide;
    std::unique_ptr<boost::signals2::signal<void(int)>> mEnabledShown;
    // While the switch follows the recorded state: its change switches nothing.
    bool mShowingRecordedState = false;
};

// Adds "httpapiport-textbox" to a builder's component table; each box takes the environment the
// maker gives at its creation.
void RegisterHttpApiPortComponents(
    JuceVelmaraLib::DeclarativeUI::ComponentFactory& components,
    std::function<HttpApiPortEnvironment()> environment = HttpApiPortEnvironment::FromSystem);

}  // namespace Velmara::Tessaro
