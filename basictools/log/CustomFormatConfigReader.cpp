/*
 * Turns a line-based configuration file into CLogConfig::Settings. Read opens the file and passes
 * it line by line to a LineReader, which drops blank, comment and PERF_ lines, splits the rest
 * into a key and a value, and looks the key up in a table of setters. A key outside the table is
 * taken as a category name and its value as that category's level. Lines take effect in file order
 * on one Settings object, so some results depend on which line comes first.
 */
#include "basictools/log/CustomFormatConfigReader.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <sstream>
#include <unordered_map>

namespace Velmara {

namespace {

// Reads like std::stoi: leading blanks, optional sign, digits, the rest ignored; 0 when the
// text holds no number or it does not fit in 32 bits.
std::int32_t ReadNumber(const std::string& text)
{
    // strtoll sets errno on failure but does not clear it on success, so a leftover ERANGE would
    // turn a good number into 0.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The 32-bit limits need their own test because long long is wider: "3000000000" parses
    // without ERANGE, exceeds 2147483647 and gives 0, while "12abc" gives 12.
    if (end == text.c_str() || errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

bool IsBlankOrComment(const std::string& line)
{
    if (line.find_first_not_of(" \t") == std::string::npos)
        return true;
    // line[0] exists here because the test above has already answered for the empty line.
    return line.rfind("//", 0) == 0 || line[0] == '#';
}

std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    std::size_t position = 0;
    while ((position = line.find_first_not_of(" \t", position)) != std::string::npos) {
        const std::size_t end = line.find_first_of(" \t", position);
        // For the last token end is npos: substr then takes the rest of the line, and the next
        // search, starting at npos, ends the loop.
        tokens.push_back(line.substr(position, end - position));
        position = end;
    }
    return tokens;
}

// Working state of one Read call. path is held by reference, so the caller's string has to outlive
// the reader.
struct LineReader {
    CLogConfig::Settings settings;
    const std::string& path;
    bool verbose;
    // Set by DebugAllFlag and consulted when a category line is applied, so it affects the
    // categories below that line and leaves those above it at their own level.
    bool debugAllCategories = false;

    void Print(const char* label, const std::string& value) const
    {
        if (verbose)
            std::cout << "## " << label << " : " << value << '\n';
    }

    void ApplyCategory(const std::string& category, const std::string& value)
    {
        if (verbose)
            std::cout << fmt::format("## Category : {:<12} level : {}\n", category, value);
        const ELogLevel level = debugAllCategories ? ELogLevel::debug : CLogConfig::ParseLevel(value);
        // emplace leaves an existing entry alone: after "usb info", a later "usb error" changes
        // nothing. The keys in the setter table mostly work the other way round, with the last
        // line winning.
        settings.categories.emplace(category, level);
    }

    void Apply(const std::string& key, const std::string& value)
    {
        using Setter = std::function<void(LineReader&, const std::string&)>;
        // Built once and shared by all readers, which is why the lambdas capture nothing and
        // receive the reader as an argument.
        static const std::unordered_map<std::string, Setter> setters = {
            {"OutputFile",
             [](LineReader& r, const std::string& v) {
                 r.settings.outputFile = CLogConfig::ResolveOutputFile(v, r.path);
             }},
            {"ExtendedFilename",
             [](LineReader& r, const std::string& v) {
                 // A rotating log does not use the extended name. This test covers LogRotate
                 // standing above ExtendedFilename, and the reset in the LogRotate setter covers
                 // the opposite order.
                 if (r.settings.rotateCount == 0)
                     r.settings.extendedFileName = ReadNumber(v) > 0;
             }},
            {"LogRotate",
             [](LineReader& r, const std::string& v) {
                 r.settings.rotateCount = ReadNumber(v);
                 if (r.settings.rotateCount > 0)
                     r.settings.extendedFileName = false;
             }},
            {"LogInRelease",
             [](LineReader& r, const std::string& v) { r.settings.logInRelease = ReadNumber(v) > 0; }},
            {"LogOutputColors",
             [](LineReader& r, const std::string& v) { r.settings.outputColors = ReadNumber(v) > 0; }},
            {"DebugAllFlag",
             [](LineReader& r, const std::string& v) {
                 r.settings.debugAll = ReadNumber(v) > 0;
                 r.debugAllCategories = ReadNumber(v) >= 1;
             }},
            {"CsvFormat",
             [](LineReader& r, const std::string& v) { r.settings.csvFormat = ReadNumber(v) > 0; }},
            {"AsyncLogging",
             [](LineReader& r, const std::string& v) { r.settings.asyncLogging = ReadNumber(v) > 0; }},
            {"DailyFileSink",
             [](LineReader& r, const std::string& v) { r.settings.dailyFile = ReadNumber(v) > 0; }},
            {"DailyRotationHour",
             [](LineReader& r, const std::string& v) {
                 r.settings.dailyRotationHour = CLogConfig::ClampRotationTime(ReadNumber(v), 23);
             }},
            {"DailyRotationMinute",
             [](LineReader& r, const std::string& v) {
                 r.settings.dailyRotationMinute = CLogConfig::ClampRotationTime(ReadNumber(v), 59);
             }},
        };
        const auto setter = setters.find(key);
        if (setter == setters.end()) {
            ApplyCategory(key, value);
            return;
        }
        Print(key.c_str(), value);
        setter->second(*this, value);
    }

    void ReadLine(std::string line)
    {
        // The file is read in binary mode, so a CRLF line arrives with its '\r', which would
        // otherwise end up in the value.
        std::erase(line, '\r');
        if (IsBlankOrComment(line))
            return;
        const std::vector<std::string> tokens = Tokens(line);
        // PERF_ keys are skipped without a warning, whether or not the line is well-formed.
        const bool performanceKey = !tokens.empty() && tokens[0].rfind("PERF_", 0) == 0;
        // Exactly two tokens are accepted, so a value with a blank inside makes three and the
        // whole line is ignored.
        if (tokens.size() != 2) {
            if (verbose && !performanceKey)
                std::cout << "## WARNING : this line is ignored as not well-formed " << line << '\n';
            return;
        }
        if (!performanceKey)
            Apply(tokens[0], tokens[1]);
    }
};

}  // namespace

CLogConfig::Settings CustomFormatConfigReader::Read(const std::string& path, bool verbose)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (verbose)
            std::cout << "## ERROR: Failed to open file: " << path << '\n';
        // A file that cannot be opened yields default settings; the caller gets no other sign of
        // the failure unless verbose is on.
        return {};
    }
    LineReader reader{{}, path, verbose};
    // getline replaces the whole content of line, so it can be moved from in each round.
    for (std::string line; std::getline(file, line);)
        reader.ReadLine(std::move(line));
    // The move is explicit because a member of a local object is not moved implicitly on return.
    return std::move(reader.settings);
}

std::vector<std::string> CustomFormatConfigReader::GetExtensions() const
{
    return {"conf", "cfg"};
}

std::string CustomFormatConfigReader::GetName() const
{
    return "Custom";
}

}  // namespace Velmara
