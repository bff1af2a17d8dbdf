/*
 * Recognises test programs by the running program's file name alone, through one shared
 * comparison.
 */
#include "basictools/host/TestHost.h"

#include "basictools/system/PathTools.h"

#include <algorithm>

namespace Velmara {

bool IsProgramNamed(const std::string& programPath, std::initializer_list<std::string_view> names)
{
    // The folder plays no part, and the rest must match a name completely, including case:
    // "jucevelmaralibtests2" is not "jucevelmaralibtests".
    const std::string name = PathTools::RemoveExtension(PathTools::GetFileName(programPath));
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Besides the historical names, the test programs of this build are "<library>_tests".
bool IsLibraryTestHost()
{
    return IsProgramNamed(PathTools::GetModuleFilePath(),
                          {"jucevelmaralibtests", "libjucevelmaralibtests", "jucevelmaralib_tests"});
}

bool IsWrapperTestHost()
{
    return IsProgramNamed(PathTools::GetModuleFilePath(),
                          {"wrapperlibtests", "libwrapperlibtests", "wrapperlib_tests"});
}

}  // namespace Velmara
