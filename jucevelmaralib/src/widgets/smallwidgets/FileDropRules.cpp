/*
 * Decides whether a set of dragged paths may be dropped, by count, kind and name. SetFilter
 * compiles the name filter once, and Accepts then reuses it for each file it tests.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/FileDropRules.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr std::string_view kEscaped = "\\^.$()[]+/";

// Turns a regex_error into the program's own error. It quotes the text as the user wrote it, not
// the expression made from it.
std::regex Compile(const std::string& expression, const std::string& what, const std::string& text)
{
    try {
        return std::regex(expression, std::regex::ECMAScript | std::regex::icase);
    } catch (const std::regex_error& error) {
        VELMARA_THROW("Bad " + what + " in filedroptarget: \"" + text + "\" : " + error.what());
    }
}

}  // namespace

// For example, "*.wav;*.a?f" becomes ".*\.wav|.*\.a.f". The bar binds loosest, so each alternative
// has to match a whole path by itself.
std::string WildcardToRegex(std::string_view wildcard)
{
    std::string expression;
    for (const char c : wildcard) {
        if (c == ';')
            expression += '|';
        else if (c == '*')
            expression += ".*";
        else if (c == '?')
            expression += '.';
        else if (kEscaped.find(c) != std::string_view::npos)
            expression += std::string{'\\', c};
        else
            expression += c;
    }
    return expression;
}

// With both texts empty the filter stays as it was; while it is unset, file names are not
// restricted.
void FileDropRules::SetFilter(const std::string& wildcard, const std::string& regex)
{
    if (!wildcard.empty() && !regex.empty())
        VELMARA_THROW("filedroptarget: pattern and regex are mutually exclusive.");
    if (!regex.empty())
        filter = Compile(regex, "regex", regex);
    else if (!wildcard.empty())
        filter = Compile(WildcardToRegex(wildcard), "wildcard", wildcard);
}

bool FileDropRules::Accepts(const std::vector<std::string>& paths) const
{
    // The cheap checks come first, so a drag refused by kind or count never reaches the file
    // system. An empty list that gets past them is accepted.
    if (!acceptFile && !acceptFolder)
        return false;
    if (!acceptMultiple && paths.size() > 1)
        return false;
    return std::all_of(paths.begin(), paths.end(),
                       [this](const std::string& path) { return AcceptsOne(path); });
}

bool FileDropRules::AcceptsOne(const std::string& path) const
{
    std::error_code error;
    // The error_code form reports a vanished path as a type instead of throwing, and the test for
    // a regular file then refuses it. Links are followed, so a link to a folder counts as a
    // folder.
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::directory)
        return acceptFolder;
    if (type != std::filesystem::file_type::regular || !acceptFile)
        return false;
    return !filter || std::regex_match(path, *filter);
}

}  // namespace Velmara::JuceVelmaraLib
