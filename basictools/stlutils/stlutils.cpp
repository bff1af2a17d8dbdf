#include "basictools/stlutils/stlutils.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <random>
#include <sstream>

namespace stlutils {

namespace {

constexpr const char* kLocation = "basictools/stlutils/stlutils";

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

int Lower(char c)
{
    return std::tolower(static_cast<unsigned char>(c));
}

std::string_view DigitRun(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return text.substr(from, end - from);
}

long long RunValue(std::string_view digits)
{
    try {
        return std::stoll(std::string(digits), nullptr, 10);
    } catch (const std::out_of_range&) {
        LOG_ERROR("common", "Conversion from string to Long Long Int reached out of range.");
        return LLONG_MAX;
    }
}

// Expands the text from pos; inside a reference it stops after the closing brace.
std::string Expand(const std::string& text, std::size_t& pos, bool inReference, const ConstantLookup& lookup)
{
    std::string result;
    while (pos < text.size()) {
        // The plain run up to the next "$" (or, inside a reference, "}") is taken in one piece.
        const std::size_t run = std::min(text.find_first_of(inReference ? "$}" : "$", pos), text.size());
        result.append(text, pos, run - pos);
        pos = run;
        if (pos == text.size())
            break;
        if (text.compare(pos, 2, "${") == 0) {
            pos += 2;
            const std::string name = Expand(text, pos, true, lookup);
            const std::string* value = lookup(name);
            if (!value)
                throw Velmara::CException("In string \"" + text + "\", constant not found: " + name,
                                          kLocation, __LINE__);
            result += *value;
        } else if (inReference && text[pos] == '}') {
            ++pos;
            return result;
        } else {
            result += text[pos++];
        }
    }
    if (inReference)
        throw Velmara::CException("Brackets mismatch in string: " + text, kLocation, __LINE__);
    return result;
}

}  // namespace

void split(std::vector<std::string>& out, bool wholeDelimiter, std::string_view text,
           std::string_view delimiter)
{
    if (!wholeDelimiter) {
        std::vector<std::string_view> views;
        split_views(views, text, delimiter);
        out.insert(out.end(), views.begin(), views.end());
        return;
    }
    if (delimiter.empty()) {
        out.emplace_back(text);
        return;
    }
    std::size_t start = text.substr(0, delimiter.size()) == delimiter ? delimiter.size() : 0;
    for (std::size_t found = text.find(delimiter, start); found != std::string_view::npos;
         found = text.find(delimiter, start)) {
        out.emplace_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    out.emplace_back(text.substr(start));
}

void split_views(std::vector<std::string_view>& out, std::string_view text, std::string_view delimiters)
{
    std::vector<boost::iterator_range<std::string_view::const_iterator>> pieces;
    boost::algorithm::split(pieces, text, boost::algorithm::is_any_of(delimiters),
                            boost::algorithm::token_compress_on);
    for (const auto& piece : pieces)
        if (!piece.empty())
            out.emplace_back(&*piece.begin(), piece.size());
}

bool replace_all(std::string& text, std::string_view search, std::string_view replacement)
{
    std::size_t pos = search.empty() ? std::string::npos : text.find(search);
    if (pos == std::string::npos)
        return false;
    // Built anew: replacing in place would move the tail once per occurrence.
    std::string result;
    std::size_t copied = 0;
    for (; pos != std::string::npos; pos = text.find(search, copied)) {
        result.append(text, copied, pos - copied).append(replacement);
        copied = pos + search.size();
    }
    result.append(text, copied);
    text = std::move(result);
    return true;
}

std::string replace_all_copy(std::string text, std::string_view search, std::string_view replacement)
{
    replace_all(text, search, replacement);
    return text;
}

std::string trim(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

bool is_number(const std::string& text)
{
    std::istringstream stream(text);
    stream >> std::noskipws;
    float value = 0;
    stream >> value;
    return !stream.fail() && stream.eof();
}

bool natural_less(std::string_view a, std::string_view b)
{
    if (a.empty() || b.empty())
        return a.size() < b.size();
    const std::size_t shorter = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < shorter; ++i) {
        const char ca = a[i];
        const char cb = b[i];
        if (Lower(ca) == Lower(cb) && !IsDigit(ca))
            continue;
        if (IsDigit(ca) && IsDigit(cb)) {
            const long long na = RunValue(DigitRun(a, i));
            const long long nb = RunValue(DigitRun(b, i));
            if (na == nb)
                return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb);
            return na < nb;
        }
        return Lower(ca) < Lower(cb);
    }
    return a.size() < b.size();
}

std::string replace_constants(const std::string& text, const ConstantLookup& lookup)
{
    std::size_t pos = 0;
    return Expand(text, pos, false, lookup);
}

std::string replace_keys(const std::string& templateText, const std::map<std::string, std::uint64_t>& keys,
                         const std::vector<std::string>& excludedKeys)
{
    std::string result = templateText;
    for (const auto& [key, number] : keys) {
        if (std::find(excludedKeys.begin(), excludedKeys.end(), key) == excludedKeys.end())
            replace_all(result, key, std::to_string(number));
    }
    return result;
}

std::string random_from_pattern(std::string pattern)
{
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::random_device device;
    std::mt19937 generator(device());
    for (char& c : pattern)
        if (c == '%')
            c = kHexDigits[generator() & 15u];
    return pattern;
}

void uppercase_drive_letter(std::string& path)
{
    if (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/'))
        path[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
}

void for_each_line(const std::string& path, const std::function<void(const std::string&)>& onLine)
{
    std::ifstream file(path);
    if (!file.is_open()) {
        LOG_WARNING("internal", "Unable to open file: ", path);
        return;
    }
    std::string line;
    while (std::getline(file, line)) {
        // Text mode on Windows drops the carriage return of a CRLF line break; do the same here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        onLine(line);
    }
}

}  // namespace stlutils
