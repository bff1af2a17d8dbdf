#include "basictools/platform/SpawnSession.h"

#include <fcntl.h>
#include <spawn.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

extern char** environ;

namespace Velmara {

pid_t SpawnInNewSession(const std::string& program, const std::vector<std::string>& arguments,
                        ChildStreams streams)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t fileActions;
    posix_spawnattr_init(&attributes);
    // The signals this program blocks or ignores for its own watcher are not the child's.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int number : {SIGHUP, SIGINT, SIGTERM, SIGPIPE})
        sigaddset(&defaults, number);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_init(&fileActions);
    if (streams == ChildStreams::Null) {
        posix_spawn_file_actions_addopen(&fileActions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&fileActions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&fileActions, 1, 2);
    }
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
