/*
 * Turns a component's XML text and a list of style texts into one preview document, working on
 * plain strings rather than an XML tree. BuildPreviewXml marks the opening tag, swaps each listed
 * style's references for its attributes, runs the resolver and adds the wrapper. The attributes
 * come from ExpandStyle, which walks from a style to its bases with a fresh set of visited names
 * per call.
 */
#include "jucevelmaralib/src/debug/WidgetPreviewXml.h"

#include "basictools/xml/xml_tools.h"

#include <set>

namespace Velmara::JuceVelmaraLib::Debug {

namespace {

// "<predefined-style " ahead of a style's attributes.
constexpr std::size_t kStyleElementStart = 18;

// The full title and the part before its first ":".
std::pair<std::string, std::string> TitleOf(std::string_view styleText)
{
    return {xml_tools::GetAttributeFromText(styleText, "title", false),
            xml_tools::GetAttributeFromText(styleText, "title", true)};
}

std::string AttributesOf(const std::string& styleText)
{
    // The min keeps substr in range: a text shorter than 18 characters gives an empty string
    // instead of throwing std::out_of_range.
    std::string text = styleText.substr(std::min(kStyleElementStart, styleText.size()));
    xml_tools::RemoveAttributeFromText(text, "title");
    if (const std::size_t close = text.find("/>"); close != std::string::npos)
        text.erase(close, 2);
    return text;
}

std::string ExpandStyleOnce(std::string_view name, const std::vector<std::string>& styleTexts,
                            std::set<std::string, std::less<>>& expanded)
{
    // The set is shared by the whole recursion and holds its own copies of the names, so a base
    // reached by two routes adds its attributes once.
    if (!expanded.emplace(name).second)
        return {};
    std::string result;
    for (const std::string& style : styleTexts) {
        const auto [title, shortTitle] = TitleOf(style);
        if (shortTitle != name)
            continue;
        result += AttributesOf(style);
        // For "big:base" the colon is at 3 and "base" is expanded next; "big:" has nothing after
        // its colon, so the chain ends there.
        const std::size_t colon = title.find(':');
        if (colon != std::string::npos && colon + 1 < title.size())
            result += ExpandStyleOnce(std::string_view(title).substr(colon + 1), styleTexts, expanded);
    }
    return result;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Puts check-bounds="0" at the end of the first opening tag, before its "/>" or ">".
void AddCheckBounds(std::string& text)
{
    std::size_t at = text.find('>');
    if (at == std::string::npos)
        return;
    if (at > 0 && text[at - 1] == '/')
        --at;
    text.insert(at, R"( check-bounds="0")");
}

}  // namespace

std::string ExpandStyle(std::string_view name, const std::vector<std::string>& styleTexts)
{
    std::set<std::string, std::less<>> expanded;
    return ExpandStyleOnce(name, styleTexts, expanded);
}

std::string BuildPreviewXml(std::string componentText, const std::vector<std::string>& styleTexts,
                            const std::function<std::string(const std::string&)>& resolve)
{
    AddCheckBounds(componentText);
    for (const std::string& style : styleTexts) {
        const std::string name = TitleOf(style).second;
        if (!name.empty())
            ReplaceAll(componentText, "predefined-style=\"" + name + "\"", ExpandStyle(name, styleTexts));
    }
    // Runs after the styles are inlined, so references inside style attributes reach the resolver
    // too.
    if (resolve)
        componentText = resolve(componentText);
    const std::string_view body = componentText.empty() ? kPreviewEmptyState
                                                        : std::string_view(componentText);
    return std::string(kPreviewOpening) + std::string(body) + std::string(kPreviewClosing);
}

}  // namespace Velmara::JuceVelmaraLib::Debug
