#pragma once

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A ";"-separated list of wildcards ("*" any text, "?" one character) as a regular expression; the
// other characters special to an expression are escaped.
std::string WildcardToRegex(std::string_view wildcard);

// Which dragged items a drop target takes. The filter, case-insensitive, must match a file's whole
// path; folders are never filtered.
struct FileDropRules {
    bool acceptFile = true;
    bool acceptFolder = false;
    bool acceptMultiple = false;
    std::optional<std::regex> filter;

    // Compiles the filter from the "wildcard" or "regex" text (at most one of them non-empty);
    // throws CException with the library's error text when it does not compile.
    void SetFilter(const std::string& wildcard, const std::string& regex);
    // Whether every path may be dropped: by count, by the kind the file system reports (devices,
    // pipes, sockets and vanished paths never) and by the filter.
    bool Accepts(const std::vector<std::string>& paths) const;

private:
    bool AcceptsOne(const std::string& path) const;
};

}  // namespace Velmara::JuceVelmaraLib
