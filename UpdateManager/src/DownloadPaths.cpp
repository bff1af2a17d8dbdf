/*
 * Decides where downloads go and what they are called, turning addresses and product keys into
 * single file names that stay inside the download folder.
 */
#include "UpdateManager/src/DownloadPaths.h"

#include "basictools/platform/KnownFolders.h"

#include <cctype>
#include <system_error>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;

fs::path PrivateDownloadFolder()
{
    // Without a user data folder the result is an empty path, which callers have to check for.
    const auto data = Platform::FindFolder(Platform::Folder::UserData);
    if (!data)
        return {};
    return fs::path(*data) / "downloads";
}

std::string DownloadFileName(const std::string& address, const std::string& fallback)
{
    // The query goes first, since it may hold slashes: "e504.zip?token=a/b" would otherwise give
    // "b".
    std::string path = address.substr(0, address.find_first_of("?#"));
    const std::size_t scheme = path.find("://");
    if (scheme != std::string::npos) {
        const std::size_t pathStart = path.find('/', scheme + 3);
        path = pathStart == std::string::npos ? std::string() : path.substr(pathStart);
    }
    const std::string name =
        path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return fallback;
    return name;
}

std::string KeyFileName(const ProductKey& key, const std::string& suffix)
{
    std::string name = key.type + "_" + key.sku + "_" + key.revision + suffix;
    // Slashes become '_' but dots stay: "a/../b" turns into "a_.._b", one plain name.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            c = '_';
    return name;
}

}  // namespace Velmara::UpdateManager
