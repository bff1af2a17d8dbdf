#pragma once

#include "UpdateManager/src/ProcessLaunch.h"

#include <string>
#include <vector>

namespace Velmara::Updater {

// Added to the caller's arguments when the update did not succeed, so that the caller does not try
// the same update again at once.
inline constexpr const char* DisableAutoUpdateMarker = "--disable-auto-update";

// What the program does once its window is gone: start the caller again or not. It outlives the
// application object, which fills it at shutdown.
struct RelaunchPlan {
    std::vector<std::string> command;  // the caller's program first, then its arguments
    bool requested = false;

    // The window's outcome; the marker is added whenever the update did not succeed and there is
    // a command, also when no relaunch follows.
    void Conclude(bool relaunchRequested, bool updateSucceeded);
};

// Replaces the process with the caller, its arguments as given (no shell, no added quotes). The
// exit code of the updater: 0 when no relaunch was asked for, 1 when the caller could not be
// started (exec returned).
int Relaunch(const RelaunchPlan& plan, const UpdateManager::ExecProgram& exec);

}  // namespace Velmara::Updater
