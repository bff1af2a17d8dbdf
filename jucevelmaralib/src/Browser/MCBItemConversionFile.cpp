#include "jucevelmaralib/src/Browser/MCBItemConversionFile.h"

#include "jucevelmaralib/src/Browser/BrowserContentFiles.h"

#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"
#include "declarativecore/ConstantSubstitution.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace MCBItemConversionParts {

StringConstants SharedFolderConstants(const std::string& shared)
{
    if (shared.empty())
        return {};
    return {{"__SHARED__", shared}, {"IMG_SHARED_PATH_AN8", shared + "an8_images/"}};
}

// The fields between the ";" of a line, empty ones included; a trailing ";" adds none.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = std::min(line.find(';', start), line.size());
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

void AddLine(MCBItemConversions& conversions, std::string line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() < 3 || fields[0].empty())
        return;
    const std::string& key = fields[0];
    if (conversions.imageNames.contains(key) || conversions.iconNames.contains(key))
        return;
    if (!fields[1].empty())
        conversions.imageNames.emplace(key, fields[1]);
    if (!fields[2].empty())
        conversions.iconNames.emplace(key, fields[2]);
}

}  // namespace MCBItemConversionParts

using namespace MCBItemConversionParts;

std::string MCBItemKey(std::string name)
{
    return BrowserContentFiles::LowerCase(std::move(name));
}

std::string SharedFolderOrNone()
{
    try {
        return Resources::GetInstance()->GetSharedFolder();
    } catch (const std::runtime_error&) {
        return {};
    }
}

std::string LocateItemConversionFile(const std::string& name, const std::string& sharedFolder)
{
    const std::string substituted =
        SubstituteStringConstants(SharedFolderConstants(sharedFolder), true, name, UnknownConstant::Keep);
    if (substituted != name)
        return BrowserContentFiles::WithForwardSlashes(substituted);
    const std::string relative = BrowserContentFiles::WithForwardSlashes(name);
    std::string folder;
    if (Resources::GetInstance()->FindFile(relative, folder, false, true))
        return folder + relative;
    return relative;
}

MCBItemConversions ReadItemConversionFile(const std::string& path)
{
    MCBItemConversions conversions;
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return conversions;
    std::ifstream file(path);
    for (std::string line; file && std::getline(file, line);)
        AddLine(conversions, std::move(line));
    if (!file.eof())
        LOG_ERROR("gui", "The item conversion file is not valid ", path);
    return conversions;
}

}  // namespace Velmara::JuceVelmaraLib
