#include "basictools/log/CLogConfig.h"

namespace Velmara::CLogConfig {

bool ExpandPathVariables(std::string& text, const std::string& configFolder)
{
    const std::size_t start = text.find("${");
    if (start == std::string::npos)
        return true;
    const std::size_t end = text.find('}', start);
    if (end == std::string::npos)
        return true;
    const std::string variable = text.substr(start, end - start + 1);
    std::string value;
    if (variable == "${CONF_DIR}")
        value = configFolder;
    else
        return false;
    text.replace(start, variable.size(), value);
    return true;
}

std::string ResolveOutputFile(std::string value, const std::string& configPath)
{
    const std::size_t separator = configPath.find_last_of('/');
    const std::string folder = separator == std::string::npos ? "" : configPath.substr(0, separator);
    (void)ExpandPathVariables(value, folder);
    return value;
}

}  // namespace Velmara::CLogConfig
