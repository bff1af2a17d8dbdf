#pragma once

#include "basictools/platform/OpenGLChoice.h"
#include "tscc/src/Controller/params/AppConstants.h"

#include <array>
#include <string>
#include <string_view>

namespace Velmara::Tessaro {

// What the control center's command line asks for.
struct CommandLineOptions {
    std::string serial;              // --serial <serial>: the unit to select; empty when absent
    bool openSettings = false;       // --settings
    bool disableAutoUpdate = false;  // --disable-auto-update
    bool noOpenGL = false;           // --no-opengl
};

// One option of the command line, as the usage text shows it.
struct CommandLineOption {
    std::string_view name;
    std::string_view argument;  // empty for a switch
    std::string_view meaning;
};

inline constexpr CommandLineOption kSerialOption{"--serial", "<serial>",
                                                 "select the unit with this serial number"};
inline constexpr CommandLineOption kSettingsOption{"--settings", "", "open the settings at start-up"};
inline constexpr CommandLineOption kDisableAutoUpdateOption{
    kDisableAutoUpdateSwitch, "", "offer no software update (the updater adds it after a failed update)"};
inline constexpr CommandLineOption kNoOpenGLOption{Velmara::Platform::kNoOpenGLSwitch, "",
                                                   "paint the window in software, without OpenGL"};
inline constexpr CommandLineOption kHelpOption{"--help", "", "print this text and exit"};

// Every option the program accepts, in the order of the usage text.
inline constexpr std::array kCommandLineOptions{kSerialOption, kSettingsOption, kDisableAutoUpdateOption,
                                                kNoOpenGLOption, kHelpOption};

// Finds the options anywhere in the text, in any order; other words are ignored. With several
// "--serial" the last wins; "--serial" at the very end gives no serial.
CommandLineOptions ParseCommandLine(const std::string& commandLine);

// True when one of the arguments (after the program's name) is --help.
bool AsksForHelp(int argc, const char* const argv[]);

// The usage text: a line with the program's name, then one line per option.
std::string CommandLineHelp(std::string_view programName);

}  // namespace Velmara::Tessaro
