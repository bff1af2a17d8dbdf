#pragma once

#include <string>

namespace Velmara {

// Loads "log.conf" when the resources have one; its folder becomes the resources folder. Both
// programs call it first in their start-up, so that nothing logged during it is lost. A program
// other than the control center gives its own log name: its file takes the configured file's place
// with that name, so that the two programs' log series stay apart.
void LoadLoggingConfiguration(const std::string& logName = {});

// The configured output file with its name (before the extension) replaced by logName; the file
// as it is when either is empty.
std::string LogFileNamed(const std::string& outputFile, const std::string& logName);

}  // namespace Velmara
