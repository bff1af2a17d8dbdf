/*
 * Walks a path from the root down and compares each component with the directory entry on disk,
 * throwing at the first one that is missing or spelled in another case.
 */
#include "jucevelmaralib/src/graphics/CaseChecker.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kCaseCheckerOrigin = "jucevelmaralib/src/CaseChecker";

bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void CaseChecker::Check(const std::string& path)
{
    if (!mEnabled || mChecked.contains(path))
        return;
    CheckPath(path);
    // Reached only when CheckPath didn't throw, so a failing path is examined again on the next
    // call.
    mChecked.insert(path);
}

void CaseChecker::CheckPath(const std::string& path)
{
    namespace fs = std::filesystem;
    // Normalising removes "." and ".." parts, which would match no directory entry.
    const fs::path absolute = fs::absolute(path).lexically_normal();
    fs::path walk = absolute.root_path();
    for (const fs::path& component : absolute.relative_path()) {
        const std::string wanted = component.string();
        // A trailing slash yields an empty last component.
        if (wanted.empty())
            continue;
        std::string onDisk;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(walk, error)) {
            const std::string name = entry.path().filename().string();
            if (EqualIgnoringCase(name, wanted)) {
                onDisk = name;
                // An exact match ends the search; a name differing only in case is kept while the
                // search goes on, since "Img" and "img" can coexist.
                if (name == wanted)
                    break;
            }
        }
        walk /= component;
        // A directory that can't be listed also ends here, as the error code leaves the loop
        // without entries.
        if (onDisk.empty())
            throw CException("Internal error: path doesn't exist: " + walk.string(), kCaseCheckerOrigin, 47);
        if (onDisk != wanted) {
            const std::string message = "Path " + walk.string() + " doesn't have the right case: expected " +
                                        onDisk;
            LOG_ERROR("gui", message);
            throw CException(message, kCaseCheckerOrigin, 54);
        }
    }
}

}  // namespace Velmara::JuceVelmaraLib
