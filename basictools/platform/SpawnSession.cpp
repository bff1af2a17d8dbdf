#include "basictools/platform/SpawnSession.h"

#include <spawn.h>

#include <cerrno>

extern char** environ;

namespace Velmara {

pid_t SpawnInNewSession(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t fileActions;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_init(&fileActions);
    // Only the standard streams go to the child, not this program's sockets and files.
    posix_spawn_file_actions_addclosefrom_np(&fileActions, 3);

    pid_t child = 0;
    const int result =
        ::posix_spawnp(&child, program.c_str(), &fileActions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fileActions);
    posix_spawnattr_destroy(&attributes);
    if (result != 0) {
        errno = result;
        return 0;
    }
    return child;
}

}  // namespace Velmara
