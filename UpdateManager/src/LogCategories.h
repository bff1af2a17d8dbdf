#pragma once

// The log categories the update manager's files share.

namespace Velmara::UpdateManager {

// The update manager, its product records, confirm files and scanner.
inline constexpr const char* kUpdateManagerCategory = "update_manager";
// The install steps and the install thread.
inline constexpr const char* kInstallCategory = "install";
// How long the update manager's requests took.
inline constexpr const char* kTimingCategory = "timing";

}  // namespace Velmara::UpdateManager
