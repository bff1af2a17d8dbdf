#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Velmara {

// The standard streams of a started program.
enum class ChildStreams {
    Inherited,  // this program's
    Null,       // /dev/null: a program that outlives this one holds no terminal or pipe of its
};

// Starts the program (looked up on PATH) with the arguments, without a shell, in a new session;
// only the standard streams are passed on. The child starts with no signal blocked and with the
// termination signals and SIGPIPE at their default actions, whatever this program blocks or
// ignores. Answers the child's id, or 0 with errno set. The caller reaps the child.
pid_t SpawnInNewSession(const std::string& program, const std::vector<std::string>& arguments,
                        ChildStreams streams = ChildStreams::Inherited);

}  // namespace Velmara
