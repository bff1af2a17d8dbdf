/*
 * Turns stored names into '/' paths before testing, searching or completing them, so that each
 * function accepts either separator.
 */
#include "jucevelmaralib/src/graphics/ResourcePath.h"

#include "basictools/system/Resources.h"

#include <algorithm>
#include <filesystem>

namespace Velmara::JuceVelmaraLib::ResourcePath {

std::string Normalise(std::string_view path)
{
    std::string normalised(path);
    std::replace(normalised.begin(), normalised.end(), '\\', '/');
    return normalised;
}

bool IsAbsolute(std::string_view path)
{
    return std::filesystem::path(Normalise(path)).is_absolute();
}

bool Find(const std::string& name, std::string& folder, bool warn, bool quiet)
{
    folder.clear();
    return Resources::GetInstance()->FindFile(Normalise(name), folder, warn, quiet);
}

std::string MakeAbsolute(const std::string& path)
{
    const std::string normalised = Normalise(path);
    // An empty path stays empty instead of becoming the working directory.
    if (normalised.empty() || IsAbsolute(normalised))
        return normalised;
    // With the error_code overload a failed query does not throw; current is then empty and the
    // path stays relative.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return (current / normalised).string();
}

}  // namespace Velmara::JuceVelmaraLib::ResourcePath
