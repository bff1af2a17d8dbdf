#include "updater/src/Relaunch.h"

#include "basictools/log/CLog.h"

namespace Velmara::Updater {

void RelaunchPlan::Conclude(bool relaunchRequested, bool updateSucceeded)
{
    requested = relaunchRequested;
    if (!updateSucceeded && !command.empty())
        command.emplace_back(DisableAutoUpdateMarker);
}

int Relaunch(const RelaunchPlan& plan, const UpdateManager::ExecProgram& exec)
{
    if (!plan.requested || plan.command.empty())
        return 0;
    const std::string& program = plan.command.front();
    if (!program.empty()) {
        // The process is replaced: what the log holds must be in its file first.
        CLog::GetInstance()->Flush();
        exec(program, plan.command);
    }
    LOG_ERROR("update_manager", "Cannot start ", program, " again");
    return 1;
}

}  // namespace Velmara::Updater
