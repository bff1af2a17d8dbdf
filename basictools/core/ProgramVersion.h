#pragma once

namespace Velmara {

// The version of the programs of this release (control center, agent, updater), as the update
// server compares it.
inline constexpr const char* kProgramVersion = "2.5.0.1665";

}  // namespace Velmara
