/*
 * Resolves a bare library name to a full path by trying fixed places near the running module, then
 * the resources' search, so a copy near the module wins over one found elsewhere.
 */
#include "velmarausblib/src/libusb_wrapper/FindSharedLibrary.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/DynamicLoader.h"
#include "basictools/system/PathTools.h"
#include "basictools/system/Resources.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Velmara::USB {

std::string FindSharedLibrary(const std::string& name)
{
    const std::string fileName = Velmara::Platform::LibraryFileName(name);
    const std::filesystem::path base = PathTools::GetParentFolder(PathTools::GetModuleFilePath());
    std::string found;
    // With an empty base the candidates would be relative paths, resolved against the working
    // directory.
    if (!base.empty()) {
        for (const auto& candidate : {base / fileName, base / "Shared" / fileName}) {
            std::error_code error;
            // The error_code overload makes a failed query count as absent instead of throwing.
            if (std::filesystem::is_regular_file(candidate, error)) {
                found = candidate.string();
                break;
            }
        }
    }
    if (found.empty()) {
        try {
            // A runtime_error here means not found; other exception types reach the caller.
            found = Resources::GetInstance()->GetDyLibFullPath(name);
        } catch (const std::runtime_error&) {
            found.clear();
        }
    }
    if (found.empty())
        LOG_ERROR("shared_lib", "Shared library ", name, " not found.");
    else
        LOG_DEBUG("shared_lib", "Shared library ", name, " found at ", found);
    return found;
}

}  // namespace Velmara::USB
