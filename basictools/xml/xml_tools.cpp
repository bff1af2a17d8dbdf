/*
 * Loads and parses XML files, reads boolean attributes, and builds and saves documents. Loading
 * reads the whole file into the caller's string, checks the nesting depth and then lets rapidxml
 * parse that string in place; both kinds of failure leave through one function that turns them
 * into an exception with a snippet. Parsed documents therefore depend on the caller's string,
 * while built nodes hold copies in the document's memory pool. Saving prints the whole document
 * before the file is written.
 */
#include "basictools/xml/xml_tools.h"

#include "basictools/core/CException.h"
#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/xml/ElementDepth.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace xml_tools {

namespace {

constexpr const char* kLocation = "basictools/xml/xml_tools";
constexpr std::size_t kSnippetLength = 100;
constexpr int kKeepAllNodes = rapidxml::parse_declaration_node | rapidxml::parse_comment_nodes |
                              rapidxml::parse_doctype_node | rapidxml::parse_pi_nodes;

std::string ReadContent(const std::filesystem::path& path)
{
    // The overload with an error code does not throw. A directory is turned away here because some
    // platforms open it as a stream and report a size that means nothing.
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return {};
    // Opened at the end, so that tellg gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file.is_open())
        return {};
    const std::streamoff size = file.tellg();
    if (size < 0)
        return {};
    file.seekg(0);
    std::string content;
    // Room for the zero that the XML parsers add at the end before they parse in place.
    content.reserve(static_cast<std::size_t>(size) + 1);
    content.resize(static_cast<std::size_t>(size));
    file.read(content.data(), size);
    // The string keeps its full size after a short read; the caller still gets the content and
    // only the log tells of it.
    if (file.gcount() < size) {
        if (file.eof())
            LOG_ERROR("description", "Unexpected end of file while reading: ", path.string());
        else
            LOG_ERROR("description", "Error reading: ", path.string());
    }
    return content;
}

// The integer text of a constant: rounded half away from zero, 0 outside the int range.
std::string IntegerText(double value)
{
    const double rounded = std::round(value);
    // Checked before the cast, as converting a double outside the int range is undefined. 0.6
    // gives "1", 2.5 gives "3", -0.5 gives "-1", and NaN or 1e10 gives "0".
    if (!std::isfinite(rounded) || rounded < INT_MIN || rounded > INT_MAX)
        return "0";
    return std::to_string(static_cast<int>(rounded));
}

char* PoolCopy(Document& document, std::string_view text)
{
    // With a null source rapidxml only reserves the characters. The pool frees them with the
    // document, so the caller's text may go away at once.
    char* copy = document.allocate_string(nullptr, text.size() + 1);
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

}  // namespace

void RequireNode(const Node* node, const char* sourceFile, int sourceLine, std::string_view nodeName,
                 std::string_view context)
{
    if (node)
        return;
    std::string message;
    if (!context.empty()) {
        message += context;
        message += ": ";
    }
    message += "Node (";
    message += nodeName;
    // The blank at the end separates the text from the "(file:line)" that the exception's message
    // ends with.
    message += ") required not defined ";
    throw Velmara::CException(message, sourceFile, sourceLine);
}

bool ParseBool(std::string_view value, std::string_view nodeName, std::string_view attributeName)
{
    // The comparison is exact: "True" and " 1" are refused.
    if (value == "0" || value == "false")
        return false;
    if (value == "1" || value == "true")
        return true;
    throw Velmara::CException("Invalid argument for attribute " + std::string(attributeName) + " in node " +
                                  std::string(nodeName) +
                                  ": required one of 0, false, 1, true instead of : " + std::string(value),
                              kLocation, __LINE__);
}

bool GetAttributeBool(std::string_view nodeName, const Attribute* attribute)
{
    if (!attribute)
        throw Velmara::CException("Attribute empty for node " + std::string(nodeName), kLocation, __LINE__);
    return ParseBool(ValueOf(*attribute), nodeName, NameOf(*attribute));
}

bool ParseBoolWithConstants(const NumericConstants& constants, std::string_view value,
                            std::string_view nodeName, std::string_view attributeName)
{
    std::string_view name = value;
    // Three characters are the frame "${" and "}", so "${on}" with its five characters gives the
    // two of "on".
    if (value.size() >= 3 && value.substr(0, 2) == "${" && value.back() == '}')
        name = value.substr(2, value.size() - 3);
    // Constants come before the literal spellings, so a constant named "1" with the value 0 makes
    // "1" false. An empty function counts as knowing no names.
    if (const std::optional<double> constant = constants ? constants(name) : std::nullopt)
        return ParseBool(IntegerText(*constant), nodeName, attributeName);
    // Parses the value as written, so an error for an unknown name shows "${unknown}", whereas one
    // for a known constant shows its rounded number.
    return ParseBool(value, nodeName, attributeName);
}

bool GetBoolAttribute(std::string_view nodeName, const Attribute* attribute,
                      const NumericConstants& constants)
{
    if (!attribute)
        throw Velmara::CException("Attribute empty for node " + std::string(nodeName), kLocation, __LINE__);
    return ParseBoolWithConstants(constants, ValueOf(*attribute), nodeName, NameOf(*attribute));
}

std::string ReadFileContent(const std::string& path)
{
    return ReadContent(std::filesystem::path(path));
}

std::string ReadFileContent(const std::wstring& path)
{
    return ReadContent(std::filesystem::path(path));
}

// Since document points into content, content must outlive it and must not be changed or
// reallocated while document is in use. After a false result document is as it was, but content
// has been overwritten.
bool LoadDocument(const std::string& path, Document& document, std::string& content)
{
    content = ReadFileContent(path);
    if (content.empty())
        return false;
    ParseContent(document, content, path, false);
    return true;
}

void ParseContent(Document& document, std::string& content, const std::string& fileName, bool keepAllNodes)
{
    try {
        // This has to come before the parse, which recurses per level and also writes into the
        // text. Throwing inside the try block sends this error down the same path as rapidxml's
        // own.
        if (const char* tooDeep = FindElementDeeperThan(content.c_str(), kMaxElementDepth, keepAllNodes))
            throw rapidxml::parse_error("elements nested too deeply",
                                        content.data() + (tooDeep - content.c_str()));
        // The flags are a template argument, so the choice needs two separate calls.
        if (keepAllNodes)
            document.parse<kKeepAllNodes>(content.data());
        else
            document.parse<rapidxml::parse_default>(content.data());
    } catch (const rapidxml::parse_error& error) {
        ReportParseError(error, content, fileName);
    }
}

void ReportParseError(const rapidxml::parse_error& error, const std::string& content,
                      const std::string& fileName)
{
    const char* where = error.where<char>();
    const char* begin = content.data();
    // A position outside the text leaves pos at the end, which gives an empty snippet.
    std::size_t pos = content.size();
    if (where && where >= begin && where <= begin + content.size())
        pos = static_cast<std::size_t>(where - begin);
    std::string snippet;
    for (; pos < content.size() && snippet.size() < kSnippetLength; ++pos) {
        const char c = content[pos];
        // The in-place parse may already have written zeros into the text, so the snippet stops
        // there too. A '>' is kept as its last character.
        if (c == '\0' || c == '\n')
            break;
        snippet += c;
        if (c == '>')
            break;
    }
    throw Velmara::CException("Failed to parse file: " + fileName + "\nwith message: \"" + error.what() +
                                  "\"\nat location: " + snippet,
                              kLocation, __LINE__);
}

Node* AppendNode(Document& document, Node* parent, std::string_view name)
{
    // The size is passed along, so rapidxml need not measure the name. With a null parent the node
    // stays unattached but still belongs to the document's pool.
    Node* node =
        document.allocate_node(rapidxml::node_element, PoolCopy(document, name), nullptr, name.size(), 0);
    if (parent)
        parent->append_node(node);
    return node;
}

void AppendAttribute(Document& document, Node* node, std::string_view name, std::string_view value)
{
    node->append_attribute(document.allocate_attribute(PoolCopy(document, name), PoolCopy(document, value),
                                                       name.size(), value.size()));
}

// Parent must not be source or lie inside it: the copy is attached first, so the walk over the
// children would reach it and not end. The recursion goes as deep as source does.
Node* CopyNode(Document& document, Node* parent, std::string_view name, const Node& source)
{
    Node* copy = AppendNode(document, parent, name);
    for (const Attribute* a = source.first_attribute(); a; a = a->next_attribute())
        AppendAttribute(document, copy, NameOf(*a), ValueOf(*a));
    for (const Node* child = source.first_node(); child; child = child->next_sibling())
        if (child->type() == rapidxml::node_element)
            CopyNode(document, copy, NameOf(*child), *child);
    return copy;
}

Node* XmlWriter::Init()
{
    if (!mDocument)
        return nullptr;
    Node* declaration = mDocument->allocate_node(rapidxml::node_declaration);
    AppendAttribute(*mDocument, declaration, "version", "1.0");
    AppendAttribute(*mDocument, declaration, "encoding", "utf-8");
    // Attached before the root element, because nodes print in the order they were added. A second
    // call would add another declaration and another root.
    mDocument->append_node(declaration);
    return AppendNode(*mDocument, mDocument, "rootnode");
}

bool XmlWriter::SaveToFile(const std::string& path) const
{
    if (!mDocument)
        return false;
    // Printing finishes before the write begins, so invalid UTF-8 throws while the old file is
    // still untouched.
    return Velmara::WriteFileAtomicallyClearingStale(path, NodeToString(mDocument));
}

}  // namespace xml_tools
