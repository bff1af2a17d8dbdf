#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Free text helpers. Texts are byte strings; case folding uses the C library's tolower/toupper.
namespace stlutils {

// The elements of [first, last) with the separator between neighbours.
template <typename Iterator>
std::string join(std::string_view separator, Iterator first, Iterator last)
{
    if (first == last)
        return {};
    const auto count = std::distance(first, last);
    if (count < 1)
        throw std::invalid_argument("stlutils::join : end must be reachable from begin");
    std::size_t length = separator.size() * static_cast<std::size_t>(count - 1);
    for (Iterator it = first; it != last; ++it)
        length += it->size();
    std::string result;
    result.reserve(length);
    result += *first;
    for (Iterator it = std::next(first); it != last; ++it) {
        result += separator;
        result += *it;
    }
    return result;
}

template <typename Iterator>
std::string join(const char* separator, Iterator first, Iterator last)
{
    return join(std::string_view(separator), first, last);
}

template <typename Iterator>
std::string join(const std::string& separator, Iterator first, Iterator last)
{
    return join(std::string_view(separator), first, last);
}

// Appends the pieces of text to out. With wholeDelimiter false the delimiter is a set of
// characters and empty pieces are dropped; with it true the delimiter is one text, every
// occurrence ends a piece (empty pieces kept) and a leading occurrence is skipped.
void split(std::vector<std::string>& out, bool wholeDelimiter, std::string_view text,
           std::string_view delimiter);

// As split in any-character mode, appending views into text (text must outlive them).
void split_views(std::vector<std::string_view>& out, std::string_view text, std::string_view delimiters);

// Replaces every occurrence of search, never rescanning an inserted replacement. True when at
// least one occurrence was replaced.
bool replace_all(std::string& text, std::string_view search, std::string_view replacement);
std::string replace_all_copy(std::string text, std::string_view search, std::string_view replacement);

// text without leading and trailing blanks, tabs, line feeds, vertical tabs, form feeds and
// carriage returns.
std::string trim(std::string_view text);

// True when the whole text reads as one single-precision number (no surrounding blanks).
bool is_number(const std::string& text);

// Case-insensitive order in which runs of digits compare by their value ("item2" < "item10").
bool natural_less(std::string_view a, std::string_view b);

// Looks a constant name up; null when the name is unknown.
using ConstantLookup = std::function<const std::string*(const std::string& name)>;

// text with every "${name}" replaced by the name's value; names may themselves contain
// references, which are replaced first. Throws Velmara::CException for an unknown name or an
// unclosed "${".
std::string replace_constants(const std::string& text, const ConstantLookup& lookup);

template <typename Map>
std::string replace_constants(const std::string& text, const Map& constants)
{
    return replace_constants(text, ConstantLookup([&constants](const std::string& name) {
                                 const auto it = constants.find(name);
                                 return it == constants.end() ? nullptr : &it->second;
                             }));
}

// templateText with every occurrence of each key (in ascending key order, except the excluded
// ones) replaced by the key's number in decimal.
std::string replace_keys(const std::string& templateText, const std::map<std::string, std::uint64_t>& keys,
                         const std::vector<std::string>& excludedKeys);

// pattern with every '%' replaced by a random lower-case hexadecimal digit.
std::string random_from_pattern(std::string pattern);

// Turns "c:\..." or "c:/..." into "C:\..." / "C:/...".
void uppercase_drive_letter(std::string& path);

// Calls onLine with each line of the file, without its line break; logs and returns when the
// file cannot be opened.
void for_each_line(const std::string& path, const std::function<void(const std::string&)>& onLine);

}  // namespace stlutils
