#pragma once

#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The log line (category "gui") that says a view paints in software instead of through OpenGL,
// naming the reason.
inline std::string SoftwarePaintingNotice(std::string_view reason)
{
    return "OpenGL off (" + std::string(reason) + "): the view paints in software";
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
