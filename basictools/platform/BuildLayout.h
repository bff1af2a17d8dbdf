#pragma once

#include <string>

// Where this build of the programs lives: fixed when the project is configured.
namespace Velmara::Platform {

const std::string& InstallPrefix();
// The folder programs and shared libraries of an installation keep their private libraries in.
const std::string& InstallLibraryFolder();
const std::string& SourceTreeFolder();
const std::string& BuildTreeFolder();

// Whether the module path lies in the build tree (a program run by a developer or a test).
bool IsInBuildTree(const std::string& modulePath);

}  // namespace Velmara::Platform
