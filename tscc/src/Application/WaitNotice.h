#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {
class VelmaraDialog;
}

namespace Velmara::Tessaro {

// A small window without buttons, a close button included (the popups' dialog, not modal), that says what the
// program waits for while it waits, also before the main window shows: Begin shows it with the text, End
// takes it away. Both act on the message thread only (elsewhere the wait is only logged). Pause passes the
// time between two looks: on the message thread it runs the message loop, so that the notice paints,
// elsewhere it sleeps.
class WaitNotice {
public:
    static constexpr const char* kTitle = "Please wait";

    WaitNotice();
    ~WaitNotice();
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;

    void Begin(const std::string& text);
    void End();
    static void Pause(std::chrono::milliseconds duration);

    // The notice while it is shown; null otherwise.
    JuceVelmaraLib::VelmaraDialog* Shown() const { return mDialog.get(); }

private:
    std::unique_ptr<JuceVelmaraLib::VelmaraDialog> mDialog;
};

}  // namespace Velmara::Tessaro
