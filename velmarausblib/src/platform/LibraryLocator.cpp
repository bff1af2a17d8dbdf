/*
 * Turns a bare library name into the path of a file to load. It tries fixed folders in order, the
 * first hit winning, and asks the system loader only when they yield nothing. The outcome is
 * logged either way, and failure is reported as an empty string.
 */
#include "velmarausblib/src/platform/LibraryLocator.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/BuildLayout.h"
#include "basictools/platform/DynamicLoader.h"
#include "basictools/system/PathTools.h"

#include <filesystem>
#include <system_error>

namespace Velmara::USB::Platform {

std::string FindSharedLibrary(const std::string& name)
{
    const std::string fileName = Velmara::Platform::LibraryFileName(name);
    const std::filesystem::path base = PathTools::GetParentFolder(PathTools::GetModuleFilePath());
    const std::filesystem::path candidates[] = {
        base / fileName,
        base / "Shared" / fileName,
        std::filesystem::path(Velmara::Platform::InstallLibraryFolder()) / fileName,
    };
    std::string found;
    for (const auto& candidate : candidates) {
        std::error_code error;
        // The error_code overload does not throw, so an unreadable folder counts as a miss. An
        // empty base would make the first two candidates relative to the working directory, so the
        // list is then skipped.
        if (!base.empty() && std::filesystem::is_regular_file(candidate, error)) {
            found = candidate.string();
            break;
        }
    }
    if (found.empty())
        found = Velmara::Platform::LocateWithSystemLoader(fileName).value_or("");

    if (found.empty())
        LOG_ERROR("shared_lib", "Shared library ", name, " not found.");
    else
        LOG_DEBUG("shared_lib", "Shared library ", name, " found at ", found);
    return found;
}

}  // namespace Velmara::USB::Platform
