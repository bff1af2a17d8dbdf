#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Velmara {

// Starts the program (looked up on PATH) with the arguments, without a shell, in a new session;
// only the standard streams are passed on. Answers the child's id, or 0 with errno set. The
// caller reaps the child.
pid_t SpawnInNewSession(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace Velmara
