#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Velmara::Gallery::Testing {

// The id of a process that has ended (a child that exits at once, reaped).
inline pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace Velmara::Gallery::Testing
