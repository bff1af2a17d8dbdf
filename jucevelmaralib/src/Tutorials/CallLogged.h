#pragma once

#include "basictools/log/CLog.h"

#include <exception>
#include <string_view>
#include <type_traits>

namespace Velmara::JuceVelmaraLib {

// Runs a step of the tutorial runner that a click, a slot or a popup button started: an exception
// is logged as "Tutorials - [<where>] <text>" on "gui" and answered as false, so that it never
// reaches the event loop.
template <typename F>
bool CallLogged(std::string_view where, F&& call)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            call();
            return true;
        } else {
            return call();
        }
    } catch (const std::exception& error) {
        LOG_ERROR("gui", "Tutorials - [", where, "] ", error.what());
    }
    return false;
}

}  // namespace Velmara::JuceVelmaraLib
