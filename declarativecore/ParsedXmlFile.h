#pragma once

#include <rapidxml.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// One parsed XML text: the document parsed in place in the text it owns, and its root element.
class ParsedXmlFile {
public:
    enum ParseMode : int {
        kDefaultNodes = 0,  // declarations, comments, doctype and processing instructions skipped
        kAllNodes = 1,      // kept as nodes
    };

    // Takes the text over and parses it. An empty text throws std::out_of_range; a text that is
    // not UTF-8 or does not parse throws CException naming `name` as the file.
    ParsedXmlFile(int mode, std::string name, std::string text);
    ParsedXmlFile(const ParsedXmlFile&) = delete;
    ParsedXmlFile& operator=(const ParsedXmlFile&) = delete;

    // The document's first node, or the node after it when that one is the XML declaration;
    // null for a document without nodes.
    rapidxml::xml_node<char>* GetRoot() const { return mRoot; }
    rapidxml::xml_document<char>& GetDocument() { return mDocument; }
    const std::string& GetName() const { return mName; }

private:
    std::string mName;
    std::string mText;
    rapidxml::xml_document<char> mDocument;
    rapidxml::xml_node<char>* mRoot = nullptr;
};

// The file parsed in the default mode, named by its path with forward slashes; nothing for a
// missing, unreadable or empty file. A parse error throws.
std::unique_ptr<ParsedXmlFile> LoadParsedXmlFile(const std::string& path);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

namespace xml_tools {

// A text held in memory parsed as the file "<string>".
void ParseString(std::string text,
                 std::unique_ptr<Velmara::JuceVelmaraLib::DeclarativeUI::ParsedXmlFile>& parsed,
                 bool keepAllNodes);

}  // namespace xml_tools
