// TessaroUsbEmulator [--units <file>] -- <program> [<argument>...]: shows the units of the units
// file (the simulated units' file by default: $TESSARO_SIM_UNITS, else the program data's
// simulator/units.json) as USB devices of an emulated bus, runs the program with the bus's folder
// in UMOCKDEV_DIR and answers its USB requests until it ends. The program sees the bus when it runs
// under umockdev's preload library (scripts/with-umockdev.sh). With $TESSARO_SIM_LOG set, every
// request the units get is also written to that file, as the simulated units' back end does.
// Exit status: the program's, 2 when the units file, the log or the program cannot be used.

#include "simulator/src/SimBackend.h"
#include "simulator/src/SimUnitsFile.h"
#include "usbemulation/EmulatedBus.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

extern char** environ;

namespace {

using namespace Velmara;

int Usage()
{
    std::cerr << "usage: TessaroUsbEmulator [--units <file>] -- <program> [<argument>...]\n";
    return 2;
}

int Run(char** command)
{
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, command[0], nullptr, nullptr, command, environ); error != 0) {
        std::cerr << "TessaroUsbEmulator: cannot start " << command[0] << ": " << std::strerror(error)
                  << "\n";
        return 2;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return 2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string unitsFile = Simulator::ProgramUnitsFile();
    int next = 1;
    if (next + 1 < argc && std::strcmp(argv[next], "--units") == 0) {
        unitsFile = argv[next + 1];
        next += 2;
    }
    if (next >= argc || std::strcmp(argv[next], "--") != 0 || next + 1 >= argc)
        return Usage();
    try {
        UsbEmulation::EmulatedBus bus;
        if (const char* log = std::getenv("TESSARO_SIM_LOG"); log && *log && !bus.Sim().LogRequestsTo(log)) {
            std::cerr << "TessaroUsbEmulator: cannot write the request log " << log << "\n";
            return 2;
        }
        for (const Simulator::SimUnitEntry& entry : Simulator::LoadUnitsFile(unitsFile)) {
            if (!bus.AddUnit(entry.unit))
                continue;
            if (entry.plugged)
                bus.Plug(entry.unit.serial);
            std::cout << "Emulated USB unit " << entry.unit.model << " \"" << entry.unit.serial << "\""
                      << (entry.plugged ? "" : " (unplugged)") << "\n";
        }
        std::cout << "Emulated USB bus in " << bus.RootDir() << std::endl;
        return Run(argv + next + 1);
    } catch (const std::exception& error) {
        std::cerr << "TessaroUsbEmulator: " << error.what() << "\n";
        return 2;
    }
}
