#pragma once

#include <rapidxml.hpp>

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// Reading and writing XML with rapidxml. Readers of required content throw Velmara::CException;
// file-level operations return false.
namespace xml_tools {

using Document = rapidxml::xml_document<char>;
using Node = rapidxml::xml_node<char>;
using Attribute = rapidxml::xml_attribute<char>;

// The name and the value of a node or an attribute as views of the parsed text, where they need
// not end with a NUL.
inline std::string_view NameOf(const rapidxml::xml_base<char>& item)
{
    return {item.name(), item.name_size()};
}

inline std::string_view ValueOf(const rapidxml::xml_base<char>& item)
{
    return {item.value(), item.value_size()};
}

// Throws "[context: ]Node (<nodeName>) required not defined " located at the caller's
// sourceFile and sourceLine when node is null.
void RequireNode(const Node* node, const char* sourceFile, int sourceLine, std::string_view nodeName,
                 std::string_view context = {});

// "0"/"false" give false, "1"/"true" give true; anything else throws.
bool ParseBool(std::string_view value, std::string_view nodeName, std::string_view attributeName);

// ParseBool of the attribute's value; a null attribute throws "Attribute empty for node ...".
bool GetAttributeBool(std::string_view nodeName, const Attribute* attribute);

// The number of a named constant, or nothing for an unknown name.
using NumericConstants = std::function<std::optional<double>(std::string_view name)>;

// As ParseBool, after replacing a value that names a constant (bare or as "${name}") by the
// constant rounded to the nearest integer.
bool ParseBoolWithConstants(const NumericConstants& constants, std::string_view value,
                            std::string_view nodeName, std::string_view attributeName);

// ParseBoolWithConstants of the attribute's value; a null attribute throws.
bool GetBoolAttribute(std::string_view nodeName, const Attribute* attribute,
                      const NumericConstants& constants);

// The file's bytes; empty when it cannot be opened. Short reads are logged on "description" and
// leave zero bytes where nothing was read.
std::string ReadFileContent(const std::string& path);
std::string ReadFileContent(const std::wstring& path);

// Reads the file into content and parses it in place into document (names and values point into
// content). False for a missing or empty file; a parse error throws (see ReportParseError).
bool LoadDocument(const std::string& path, Document& document, std::string& content);

// Deepest element nesting that ParseContent accepts (rapidxml recurses once per level).
constexpr std::size_t kMaxElementDepth = 256;

// Parses content in place with rapidxml's default flags, or keeping declarations, comments,
// doctype and processing instructions when keepAllNodes is set; a parse error, and elements
// nested deeper than kMaxElementDepth, throw.
void ParseContent(Document& document, std::string& content, const std::string& fileName, bool keepAllNodes);

// Throws "Failed to parse file: <file>\nwith message: "<msg>"\nat location: <snippet>".
[[noreturn]] void ReportParseError(const rapidxml::parse_error& error, const std::string& content,
                                   const std::string& fileName);

// Building: names and values are copied into the document's memory pool.
Node* AppendNode(Document& document, Node* parent, std::string_view name);
void AppendAttribute(Document& document, Node* node, std::string_view name, std::string_view value);
// Appends a copy of source's attributes and child elements (recursively, text left out) under
// parent as a new element of the given name.
Node* CopyNode(Document& document, Node* parent, std::string_view name, const Node& source);

// Writes a document that its user owns.
class XmlWriter {
public:
    explicit XmlWriter(Document* document) : mDocument(document) {}

    // Adds the declaration (version 1.0, utf-8) and the element "rootnode"; returns that element,
    // or null without a document.
    Node* Init();

    // Prints the document to the file, replacing it atomically. False without a document or when
    // the file cannot be written.
    bool SaveToFile(const std::string& path) const;

private:
    Document* mDocument;
};

// Printing with tab indentation and the program's own escaping (line feeds, quotes, '&', '<',
// '>' and non-ASCII characters as entities). Invalid UTF-8 throws utfcpp's exception.
void PrintToStream(std::ostream& stream, const Node& node);
void PrintNode(std::string& text, const Node& node);
std::string NodeToString(const Node* node);

// Operations on XML held as text (developer tools).
std::string GetStyleName(const Node* node);
void SplitAtColon(std::string_view text, std::string& before, std::string& after);
std::optional<std::size_t> FindAttributeInText(std::string_view text, std::string_view attributeName);
std::string GetAttributeFromText(std::string_view text, std::string_view attributeName, bool stopAtColon);
void RemoveAttributeFromText(std::string& text, std::string_view attributeName);

// The range [start, end) of the element's text in fileText, found by its "title" attribute.
bool FindNodeTextRange(const std::string& fileText, const Node& node, std::size_t searchStart,
                       std::size_t& start, std::size_t& end);
// Replaces the element's text in its file by its current printed form.
bool ReplaceNodeInFile(const std::string& path, const Node& node);

}  // namespace xml_tools
