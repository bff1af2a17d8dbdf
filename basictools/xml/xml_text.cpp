/*
 * Reads and edits XML as plain text, without parsing it, so that the rest of a file keeps its
 * layout when one element changes. Attributes are located by searching for the name followed by an
 * equals sign and a double quote; reading and removing both build on that search. Replacing an
 * element in a file reads the file, finds the element's range by its title, puts the printed node
 * there and writes the result back.
 */
#include "basictools/xml/xml_tools.h"

#include "basictools/files/AtomicFile.h"

#include <array>

namespace xml_tools {

namespace {

std::string AttributeValue(const Node& node, const char* name)
{
    const Attribute* attribute = node.first_attribute(name);
    return attribute ? std::string(ValueOf(*attribute)) : std::string();
}

// Walks backwards from the last node, so text or comments after the last element are passed over.
const Node* LastChildElement(const Node& node)
{
    if (!node.first_node())
        return nullptr;  // last_node() requires a child
    for (const Node* child = node.last_node(); child; child = child->previous_sibling())
        if (child->type() == rapidxml::node_element)
            return child;
    return nullptr;
}

}  // namespace

// An element named "predefined-style" is the definition and carries its name in "title"; other
// elements refer to a style by their "predefined-style" attribute. Null or an absent attribute
// gives an empty string.
std::string GetStyleName(const Node* node)
{
    if (!node)
        return {};
    const std::string_view name = NameOf(*node);
    return AttributeValue(*node, name == "predefined-style" ? "title" : "predefined-style");
}

void SplitAtColon(std::string_view text, std::string& before, std::string& after)
{
    // Cleared before text is read, so text must not be a view of either output. Without a colon
    // both stay empty.
    before.clear();
    after.clear();
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return;
    before = text.substr(0, colon);
    after = text.substr(colon + 1);
}

std::optional<std::size_t> FindAttributeInText(std::string_view text, std::string_view attributeName)
{
    // The first spelling that occurs anywhere wins, not the earliest position.
    static constexpr std::array<std::string_view, 4> kAssignments = {"=\"", "= \"", " =\"", " = \""};
    for (const std::string_view assignment : kAssignments) {
        const std::string needle = std::string(attributeName) + std::string(assignment);
        const std::size_t pos = text.find(needle);
        if (pos != std::string_view::npos)
            return pos;
    }
    return std::nullopt;
}

std::string GetAttributeFromText(std::string_view text, std::string_view attributeName, bool stopAtColon)
{
    if (text.empty() || attributeName.empty())
        return {};
    const std::optional<std::size_t> found = FindAttributeInText(text, attributeName);
    if (!found)
        return {};
    // The spellings all end in a double quote, so this search succeeds once the attribute was
    // found.
    const std::size_t valueStart = text.find('"', *found) + 1;
    // Without a closing quote the value runs to the end of the text.
    std::size_t valueEnd = std::min(text.find('"', valueStart), text.size());
    // A colon counts only inside the value: title="name:sub" gives "name", and one behind the
    // closing quote changes nothing.
    if (stopAtColon)
        valueEnd = std::min(valueEnd, text.find(':', valueStart));
    return std::string(text.substr(valueStart, valueEnd - valueStart));
}

void RemoveAttributeFromText(std::string& text, std::string_view attributeName)
{
    const std::optional<std::size_t> found = FindAttributeInText(text, attributeName);
    if (!found)
        return;
    const std::size_t openingQuote = text.find('"', *found);
    const std::size_t closingQuote = text.find('"', openingQuote + 1);
    const std::size_t end = closingQuote == std::string::npos ? text.size() : closingQuote + 1;
    // Blanks around the attribute stay: removing c from <a b="1" c="2"/> leaves <a b="1" />.
    text.erase(*found, end - *found);
}

bool FindNodeTextRange(const std::string& fileText, const Node& node, std::size_t searchStart,
                       std::size_t& start, std::size_t& end)
{
    if (!node.first_attribute("title"))
        return false;
    const std::string titleText = "title=\"" + AttributeValue(node, "title") + "\"";
    const std::size_t match = fileText.find(titleText, searchStart);
    if (match == std::string::npos)
        return false;
    // The title lies inside the start tag, so the nearest '<' before it opens the element.
    const std::size_t elementStart = fileText.rfind('<', match);
    if (elementStart == std::string::npos)
        return false;
    std::size_t elementEnd = std::string::npos;
    if (const Node* lastChild = LastChildElement(node)) {
        std::size_t childStart = 0;
        std::size_t childEnd = 0;
        // The end is found through the last child element, recursively, so that child needs a
        // title as well, and so on down. On failure start and end keep their old values.
        if (!FindNodeTextRange(fileText, *lastChild, elementStart + 1, childStart, childEnd))
            return false;
        // childEnd is just past the child's own '>', so the next '>' ends this element's closing
        // tag.
        const std::size_t closing = fileText.find('>', childEnd);
        if (closing != std::string::npos)
            elementEnd = closing + 1;
    } else {
        const std::size_t closing = fileText.find("/>", elementStart);
        if (closing != std::string::npos)
            elementEnd = closing + 2;
    }
    if (elementEnd == std::string::npos || elementEnd < elementStart)
        return false;
    start = elementStart;
    end = elementEnd;
    return true;
}

bool ReplaceNodeInFile(const std::string& path, const Node& node)
{
    std::string content = ReadFileContent(path);
    if (content.empty())
        return false;
    std::size_t start = 0;
    std::size_t end = 0;
    if (!FindNodeTextRange(content, node, 0, start, end))
        return false;
    // The element and the line break that follows it.
    const std::size_t replacedEnd = std::min(end + 1, content.size());
    // The printed node ends with a line feed, which takes the place of the one cut out here.
    // Printing starts at level 0, so the first line keeps the indentation in front of '<' in the
    // file, while the lines below it are indented from the left margin.
    content.replace(start, replacedEnd - start, NodeToString(&node));
    return Velmara::WriteFileAtomicallyClearingStale(path, content);
}

}  // namespace xml_tools
