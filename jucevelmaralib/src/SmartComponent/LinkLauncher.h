#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Opens a component's link ("url") in the user's web browser.
class ILinkLauncher {
public:
    virtual ~ILinkLauncher() = default;
    // False when no program could be started to open it.
    virtual bool OpenLink(const std::string& url) = 0;
};

// Runs "xdg-open <url>" in a new session, without a shell; ended runs are reaped on the next
// link and when the launcher goes.
class XdgOpenLauncher : public ILinkLauncher {
public:
    XdgOpenLauncher() = default;
    ~XdgOpenLauncher() override;
    XdgOpenLauncher(const XdgOpenLauncher&) = delete;
    XdgOpenLauncher& operator=(const XdgOpenLauncher&) = delete;

    bool OpenLink(const std::string& url) override;

private:
    void ReapEndedRuns();

    std::vector<pid_t> mRuns;
};

// The launcher every SmartComponent opens its link with: the one set last, else a process-wide
// XdgOpenLauncher. The caller keeps the one it sets alive until it sets null again.
ILinkLauncher& GetLinkLauncher();
void SetLinkLauncher(ILinkLauncher* launcher);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
