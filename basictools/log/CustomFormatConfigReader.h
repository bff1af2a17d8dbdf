#pragma once

#include "basictools/log/CLogConfig.h"

namespace Velmara {

// The line form: "<key> <value>" per line, "#" or "//" comments at the very start of a line.
class CustomFormatConfigReader final : public IConfigReader {
public:
    CLogConfig::Settings Read(const std::string& path, bool verbose) override;
    std::vector<std::string> GetExtensions() const override;
    std::string GetName() const override;
};

}  // namespace Velmara
