/*
 * Reads sizes and MD5 digests without throwing file-system errors, and checks the form of a digest
 * text. Files are digested in blocks, so their size does not affect memory use.
 */
#include "basictools/files/FileDigest.h"

#include <Poco/DigestEngine.h>
#include <Poco/MD5Engine.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace Velmara {

std::uint64_t FileSizeOrZero(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<std::uint64_t>(size);
}

std::string FileMd5Hex(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error) || error)
        return {};
    Poco::MD5Engine engine;
    std::ifstream file(path, std::ios::binary);
    char block[8192];
    while (file) {
        file.read(block, sizeof block);
        // The last read usually falls short and fails the stream, yet its bytes count: 10000 bytes
        // arrive as 8192 and then 1808.
        if (file.gcount() > 0)
            engine.update(block, static_cast<std::size_t>(file.gcount()));
    }
    return Poco::DigestEngine::digestToHex(engine.digest());
}

bool IsMd5Hex(std::string_view text)
{
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace Velmara
