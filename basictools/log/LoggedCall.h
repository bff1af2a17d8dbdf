#pragma once

#include "basictools/log/CLog.h"

#include <exception>
#include <utility>

namespace Velmara {

// Runs a GUI callback (slot body, timer tick, click handler) so that nothing it throws reaches the
// message loop: an exception is logged at error level on the category with the place it came from.
// Answers whether the call ended normally.
template <typename F>
bool CallLogged(const char* category, const char* where, F&& function)
{
    try {
        std::forward<F>(function)();
        return true;
    } catch (const std::exception& e) {
        LOG_ERROR(category, where, ": ", e.what());
    } catch (...) {
        LOG_ERROR(category, where, ": unknown exception");
    }
    return false;
}

}  // namespace Velmara
