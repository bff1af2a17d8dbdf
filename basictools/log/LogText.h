#pragma once

#include <string>

namespace Velmara {

// A file path as log messages write it: in double quotes, with a '"' or '&' inside preceded by '&'.
std::string QuotedPath(const std::string& path);

}  // namespace Velmara
