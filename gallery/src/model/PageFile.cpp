/*
 * Turns the parsed XML of the page list and of a single page into plain structs, checking as it
 * goes. The two public readers walk the child elements in document order and leave each parameter
 * to ReadParameter, which builds on small helpers for text, single numbers and number lists.
 * Errors are thrown as std::invalid_argument, and a description of the place is passed down to the
 * helpers so that the message names the page or parameter at fault.
 */
#include "gallery/src/model/PageFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::Attribute;
using JuceVelmaraLib::XmlNode;

// A missing attribute and an empty one both give an empty string. A caller that must tell them
// apart asks Attribute itself, as ReadParameter does for "path".
std::string TextOf(const XmlNode& element, const char* name)
{
    const JuceVelmaraLib::XmlAttribute* attribute = Attribute(element, name);
    return attribute ? std::string(JuceVelmaraLib::ValueOf(*attribute)) : std::string();
}

std::string RequiredText(const XmlNode& element, const char* name, const std::string& where)
{
    std::string text = TextOf(element, name);
    if (text.empty())
        throw std::invalid_argument(where + " has no " + name);
    return text;
}

double NumberOf(const XmlNode& element, const char* name, double fallback, const std::string& where)
{
    const std::string text = TextOf(element, name);
    if (text.empty())
        return fallback;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end is compared too: "6dB"
    // would otherwise read as 6.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(where + ": " + name + "=\"" + text + "\" is not a number");
    return value;
}

// A list attribute ("floats", "bytes"): numbers separated by commas or spaces, each of T and
// within [lowest, highest].
template <typename T>
std::vector<T> NumbersOf(const XmlNode& element, const char* name, const std::string& where, double lowest,
                         double highest)
{
    // Commas become spaces, so "0.25, -1 0.5" is split at runs of spaces into three numbers. A
    // missing or empty attribute gives an empty list.
    std::string text = TextOf(element, name);
    std::replace(text.begin(), text.end(), ',', ' ');
    std::vector<T> numbers;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        while (at != end && *at == ' ')
            ++at;
        if (at == end)
            return numbers;
        T value{};
        const auto [next, error] = std::from_chars(at, end, value);
        // A number has to end at a space or at the end of the text, which refuses "1.5" in a list
        // of integers. The message reads the attribute again because text has lost its commas.
        if (error != std::errc() || (next != end && *next != ' ') || value < lowest || value > highest)
            throw std::invalid_argument(where + ": " + name + "=\"" + TextOf(element, name) +
                                        "\" is not a list of numbers");
        numbers.push_back(value);
        at = next;
    }
}

ParameterSpec ReadParameter(const XmlNode& element)
{
    ParameterSpec spec;
    spec.name = RequiredText(element, "name", "a parameter");
    const std::string where = "parameter " + spec.name;
    spec.min = NumberOf(element, "min", 0.0, where);
    spec.max = NumberOf(element, "max", 1.0, where);
    spec.defaultValue = NumberOf(element, "default", spec.min, where);
    spec.unit = TextOf(element, "unit");
    spec.floats = NumbersOf<float>(element, "floats", where, -HUGE_VALF, HUGE_VALF);
    // Bytes are read as int so that 256 is caught by the range check instead of wrapping to 0 in
    // the cast.
    for (int byte : NumbersOf<int>(element, "bytes", where, 0, 255))
        spec.bytes.push_back(static_cast<std::uint8_t>(byte));
    const double block = NumberOf(element, "block", 0.0, where);
    // A block is a whole number of bytes up to 1048576. Zero, also the fallback, means no block
    // and leaves the bytes read above as they are.
    if (block < 0 || block > 1 << 20 || block != std::floor(block))
        throw std::invalid_argument(where + ": block=\"" + TextOf(element, "block") + "\" is not a size");
    if (block > 0)
        spec.bytes.assign(static_cast<std::size_t>(block), 0);
    spec.stream = TextOf(element, "stream");
    spec.raw = TextOf(element, "raw") == "1";
    // An empty path still makes this a path parameter, so the presence of the attribute decides,
    // not its text.
    if (const JuceVelmaraLib::XmlAttribute* path = Attribute(element, "path"))
        spec.path = std::string(JuceVelmaraLib::ValueOf(*path));
    for (const XmlNode* item = element.first_node("item"); item; item = item->next_sibling("item"))
        spec.items.push_back(RequiredText(*item, "text", "an item of " + where));
    // This comes after the item elements because a count is accepted only when there are none. A
    // count of 4 gives the items "0" to "3"; a given count must be whole and from 2 to 65536.
    const double values = NumberOf(element, "values", 0.0, where);
    if (values != 0.0 &&
        (values < 2 || values > 1 << 16 || values != std::floor(values) || !spec.items.empty()))
        throw std::invalid_argument(where + ": values=\"" + TextOf(element, "values") +
                                    "\" is not a count of values in place of items");
    for (int value = 0; value < static_cast<int>(values); ++value)
        spec.items.push_back(std::to_string(value));
    // For items the default is an index, so the fallback to min doesn't fit: two items with
    // min="5" and no default start at index 0.
    if (!spec.items.empty() && !Attribute(element, "default"))
        spec.defaultValue = 0.0;
    return spec;
}

}  // namespace

std::vector<std::string> ReadPageList(const XmlNode& root)
{
    std::vector<std::string> files;
    for (const XmlNode* page = root.first_node("page"); page; page = page->next_sibling("page"))
        files.push_back(RequiredText(*page, "file", "a page of the list"));
    return files;
}

PageDescription ReadPageDescription(const XmlNode& root)
{
    const XmlNode* page = root.first_node("gallery-page");
    if (!page)
        throw std::invalid_argument("no gallery-page element");
    PageDescription description;
    // The title is read first because the later messages name the page by it.
    description.title = RequiredText(*page, "title", "the gallery-page element");
    description.description = RequiredText(*page, "description", "page " + description.title);
    description.compatibilityMode = TextOf(*page, "compatibility-mode") == "1";
    description.samplesFolder = TextOf(*page, "samples-folder");
    const std::string library = TextOf(*page, "preset-library");
    if (!library.empty() && library != "featured")
        throw std::invalid_argument("page " + description.title + ": no preset library " + library);
    description.featuredPresets = library == "featured";
    for (const XmlNode* param = page->first_node("param"); param; param = param->next_sibling("param"))
        description.parameters.push_back(ReadParameter(*param));
    return description;
}

}  // namespace Velmara::Gallery
