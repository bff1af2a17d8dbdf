/*
 * Turns a rapidxml node tree into indented text by walking it recursively. A dispatcher on the
 * node type writes the indentation and the closing line feed, and the element case hands nested
 * children back to it one level deeper. All steps append to one string owned by the caller, so
 * earlier text stays, and an exception part-way leaves a partial result in it. The stream and
 * string entry points print into a local string first, so such an exception comes before anything
 * reaches the stream.
 */
#include "basictools/xml/xml_tools.h"

#include <utf8.h>

#include <cstdio>
#include <ostream>

namespace xml_tools {

namespace {

// Appends text with the program's escaping; keptQuote (0 for none) is printed as it is.
void AppendEscaped(std::string& out, std::string_view text, char keptQuote)
{
    for (auto it = text.begin(); it != text.end();) {
        const char c = *it;
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Moves the iterator past the whole sequence and throws on malformed or cut-off bytes.
            // The bytes C3 A9 give code point 0xE9, printed as "&#xe9;".
            const std::uint32_t codePoint = utf8::next(it, text.end());
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "&#x%x;", static_cast<unsigned>(codePoint));
            out += buffer;
            continue;
        }
        ++it;
        if (c == keptQuote && keptQuote != 0) {
            out += c;
            continue;
        }
        switch (c) {
            case '\n':
                out += "&#10;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
                break;
        }
    }
}

void AppendAttributes(std::string& out, const Node& node)
{
    for (const Attribute* a = node.first_attribute(); a; a = a->next_attribute()) {
        const std::string_view value = ValueOf(*a);
        out += ' ';
        out.append(NameOf(*a));
        out += '=';
        // Double quotes enclose the value unless it holds one itself. The value say "hi" it's goes
        // in single quotes with its double quotes kept and the apostrophe as "&apos;", while it's
        // alone goes in double quotes, unchanged.
        const bool hasDoubleQuote = value.find('"') != std::string_view::npos;
        const char quote = hasDoubleQuote ? '\'' : '"';
        out += quote;
        AppendEscaped(out, value, hasDoubleQuote ? '"' : '\'');
        out += quote;
    }
}

void AppendPrinted(std::string& out, const Node& node, int indent);

void AppendChildren(std::string& out, const Node& node, int indent)
{
    for (const Node* child = node.first_node(); child; child = child->next_sibling())
        AppendPrinted(out, *child, indent);
}

void AppendElement(std::string& out, const Node& node, int indent)
{
    out += '<';
    out += NameOf(node);
    AppendAttributes(out, node);
    const Node* child = node.first_node();
    if (node.value_size() == 0 && !child) {
        out += "/>";
        return;
    }
    out += '>';
    // The parser stores an element's first text both as its value and as a data child. With
    // children present only these are printed, so the text does not appear twice; the value serves
    // elements without any child.
    if (!child) {
        AppendEscaped(out, ValueOf(node), 0);
    } else if (!child->next_sibling() && child->type() == rapidxml::node_data) {
        AppendEscaped(out, ValueOf(*child), 0);
    } else {
        out += '\n';
        AppendChildren(out, node, indent + 1);
        // The last child ended with a line feed, so the closing tag needs the element's own
        // indentation again.
        out.append(static_cast<std::size_t>(indent), '\t');
    }
    out += "</";
    out += NameOf(node);
    out += '>';
}

void AppendPrinted(std::string& out, const Node& node, int indent)
{
    if (node.type() != rapidxml::node_document)
        out.append(static_cast<std::size_t>(indent), '\t');
    switch (node.type()) {
        case rapidxml::node_document:
            AppendChildren(out, node, indent);
            break;
        case rapidxml::node_element:
            AppendElement(out, node, indent);
            break;
        case rapidxml::node_data:
            AppendEscaped(out, ValueOf(node), 0);
            break;
        case rapidxml::node_cdata:
            out.append("<![CDATA[").append(ValueOf(node)).append("]]>");
            break;
        case rapidxml::node_declaration:
            out += "<?xml";
            AppendAttributes(out, node);
            out += "?>";
            break;
        case rapidxml::node_comment:
            out.append("<!--").append(ValueOf(node)).append("-->");
            break;
        case rapidxml::node_doctype:
            out.append("<!DOCTYPE ").append(ValueOf(node)).append(">");
            break;
        case rapidxml::node_pi:
            out.append("<?").append(NameOf(node)).append(" ").append(ValueOf(node)).append("?>");
            break;
    }
    // A document node gets this line feed too, after that of its last child, so a printed document
    // ends with an empty line.
    out += '\n';
}

}  // namespace

void PrintNode(std::string& text, const Node& node)
{
    AppendPrinted(text, node, 0);
}

void PrintToStream(std::ostream& stream, const Node& node)
{
    std::string text;
    PrintNode(text, node);
    stream << text;
}

std::string NodeToString(const Node* node)
{
    std::string text;
    if (node)
        PrintNode(text, *node);
    return text;
}

}  // namespace xml_tools
