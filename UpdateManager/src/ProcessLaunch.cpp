#include "UpdateManager/src/ProcessLaunch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace Velmara::UpdateManager {
namespace {

std::vector<char*> Argv(const std::vector<std::string>& argv)
{
    std::vector<char*> pointers;
    for (const std::string& argument : argv)
        pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

SpawnAndWait SystemSpawnAndWait()
{
    return [](const std::string& path, const std::vector<std::string>& argv) {
        std::vector<char*> pointers = Argv(argv);
        pid_t child = 0;
        if (posix_spawn(&child, path.c_str(), nullptr, nullptr, pointers.data(), environ) != 0)
            return -1;
        int status = 0;
        while (waitpid(child, &status, 0) == -1)
            if (errno != EINTR)
                return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
}

SpawnAndWait ShellScriptSpawnAndWait()
{
    return [](const std::string& path, const std::vector<std::string>& argv) {
        std::vector<std::string> shell = {"/bin/sh", path};
        if (!argv.empty())
            shell.insert(shell.end(), argv.begin() + 1, argv.end());
        return SystemSpawnAndWait()("/bin/sh", shell);
    };
}

ExecProgram SystemExec()
{
    return [](const std::string& path, const std::vector<std::string>& argv) {
        std::vector<char*> pointers = Argv(argv);
        execv(path.c_str(), pointers.data());
    };
}

}  // namespace Velmara::UpdateManager
