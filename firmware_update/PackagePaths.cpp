/*
 * Turns a name from a package into a path below a folder in two stages: the text of the name is
 * checked first, then the location it resolves to on disk.
 */
#include "firmware_update/PackagePaths.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace Velmara::FwUpdate {

namespace fs = std::filesystem;

namespace {

// The name's relative path, or nothing when it could reach out of its folder.
std::optional<fs::path> SafeRelative(std::string_view name)
{
    std::string text(name);
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.empty() || text.front() == '/' || text.find('\0') != std::string::npos ||
        text.find(':') != std::string::npos)
        return std::nullopt;
    const fs::path relative(text);
    for (const fs::path& part : relative)
        if (part == "..")
            return std::nullopt;
    return relative.lexically_normal();
}

bool Within(const fs::path& root, const fs::path& path)
{
    // Compares whole path components, so "/tmp/ab" is not taken to lie in "/tmp/a", as a plain
    // text prefix would have it.
    const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

}  // namespace

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name)
{
    const std::optional<fs::path> relative = SafeRelative(name);
    if (!relative)
        return std::nullopt;
    std::error_code error;
    const fs::path root = fs::weakly_canonical(folder, error);
    if (error)
        return std::nullopt;
    const fs::path resolved = fs::weakly_canonical(root / *relative, error);
    if (error || !Within(root, resolved))
        return std::nullopt;
    // The resolved form serves only the check; the caller gets the path with links below the root
    // left in place.
    return root / *relative;
}

}  // namespace Velmara::FwUpdate
