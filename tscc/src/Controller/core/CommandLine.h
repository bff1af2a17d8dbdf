#pragma once

#include <string>

namespace Velmara::Tessaro {

// What the control center's command line asks for.
struct CommandLineOptions {
    std::string serial;              // --serial <serial>: the unit to select; empty when absent
    bool openSettings = false;       // --settings
    bool disableAutoUpdate = false;  // --disable-auto-update
};

// Finds the options anywhere in the text, in any order; other words are ignored. With several
// "--serial" the last wins; "--serial" at the very end gives no serial.
CommandLineOptions ParseCommandLine(const std::string& commandLine);

}  // namespace Velmara::Tessaro
