#pragma once

#include "basictools/log/CLogConfig.h"

namespace Velmara {

// The TOML form: table "logging" with the options, table "categories" with the levels.
class TomlConfigReader final : public IConfigReader {
public:
    CLogConfig::Settings Read(const std::string& path, bool verbose) override;
    std::vector<std::string> GetExtensions() const override;
    std::string GetName() const override;
};

}  // namespace Velmara
