/*
 * Opens links by starting xdg-open, and keeps the process ids so that ended runs do not stay
 * behind as zombies.
 */
#include "jucevelmaralib/src/SmartComponent/LinkLauncher.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/SpawnSession.h"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Not owned; null selects the process-wide launcher.
ILinkLauncher* gLinkLauncher = nullptr;

}  // namespace

XdgOpenLauncher::~XdgOpenLauncher()
{
    ReapEndedRuns();
}

bool XdgOpenLauncher::OpenLink(const std::string& url)
{
    ReapEndedRuns();
    const pid_t run = SpawnInNewSession("xdg-open", {url});
    if (run == 0) {
        LOG_ERROR("gui", "Cannot run xdg-open for a link: ", std::strerror(errno));
        return false;
    }
    // Success means that the program was started, not that the link was opened.
    mRuns.push_back(run);
    return true;
}

void XdgOpenLauncher::ReapEndedRuns()
{
    // WNOHANG keeps this from blocking. waitpid answers 0 for a run still going, which stays in
    // the list; the id of an ended run, or -1 on failure, drops the entry.
    std::erase_if(mRuns, [](pid_t run) { return ::waitpid(run, nullptr, WNOHANG) != 0; });
}

ILinkLauncher& GetLinkLauncher()
{
    static XdgOpenLauncher browser;
    return gLinkLauncher != nullptr ? *gLinkLauncher : browser;
}

void SetLinkLauncher(ILinkLauncher* launcher)
{
    gLinkLauncher = launcher;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
