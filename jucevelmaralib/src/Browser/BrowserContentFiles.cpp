/*
 * Turns the browsers' text files into move rules and path lists. ReadLines loads the file for each
 * reader, which then splits or normalises the lines. The rule readers add to the map they are
 * given and do not clear it, so several files can be gathered in one map.
 */
#include "jucevelmaralib/src/Browser/BrowserContentFiles.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"
#include "basictools/system/Resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace Velmara::JuceVelmaraLib::BrowserContentFiles {

namespace {

// The tokens are views into the line, which has to outlive them; AddRule copies what it keeps.
std::vector<std::string_view> Tokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    stlutils::split_views(tokens, line, ";");
    return tokens;
}

void AddRule(BrowserMoveRules& rules, std::string_view folder, std::string_view destination,
             std::string_view entry)
{
    // Entries are appended, so they keep file order and duplicates stay. Only the destination has
    // its separators normalised; the folder is used as written.
    rules[std::string(folder)][WithForwardSlashes(std::string(destination))].emplace_back(entry);
}

}  // namespace

std::string ResourcePath(const std::string& fileName)
{
    return (std::filesystem::path(Resources::GetInstance()->GetResourcesFolder()) /
            WithForwardSlashes(fileName))
        .string();
}

std::vector<std::string> ReadLines(const std::string& path, const char* category)
{
    std::ifstream file(path);
    if (!file) {
        LOG_WARNING(category, "Unable to open file: ", path);
        return {};
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // Text with "\r\n" line ends keeps the "\r" where the stream does not translate them.
        // Empty lines are kept, so an index in the result is also the line's number in the file.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string WithForwardSlashes(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> pieces;
    stlutils::split(pieces, false, text, ";");
    return pieces;
}

std::string LowerCase(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void ReadRegroupRules(const std::string& path, BrowserMoveRules& rules)
{
    std::size_t counter = 0;
    for (const std::string& line : ReadLines(path)) {
        const auto tokens = Tokens(line);
        // The two tests overlap on purpose of the format: four tokens are logged and still give a
        // rule, two are logged and give none.
        if (tokens.size() != 3)
            LOG_ERROR("gui", "Error in file ", path, " on line ", counter,
                      ". Lines must contain exactly 3 tokens separated with ';'");
        if (tokens.size() >= 3)
            AddRule(rules, tokens[0], tokens[1], tokens[2]);
        // Malformed lines count too, so the logged number is the line's place in the file.
        ++counter;
    }
}

void ReadReorderRules(const std::string& path, BrowserMoveRules& rules)
{
    const std::vector<std::string> lines = ReadLines(path);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto tokens = Tokens(lines[index]);
        if (tokens.size() < 3) {
            LOG_WARNING("gui", "File ", path, " has an ill-formed line: ", index);
            continue;
        }
        // The item comes first in this format but last in the rule. "Pad.a.b" becomes "Pad"; a
        // name without a dot is kept whole, since find then returns npos.
        AddRule(rules, tokens[1], tokens[2], tokens[0].substr(0, tokens[0].find('.')));
    }
}

std::vector<std::string> ReadLegacyContent(const std::string& path)
{
    std::vector<std::string> lines = ReadLines(path);
    for (std::string& line : lines)
        line = WithForwardSlashes(std::move(line));
    return lines;
}

}  // namespace Velmara::JuceVelmaraLib::BrowserContentFiles
