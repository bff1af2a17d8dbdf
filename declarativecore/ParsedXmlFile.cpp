#include "declarativecore/ParsedXmlFile.h"

#include "basictools/core/CException.h"
#include "basictools/xml/xml_tools.h"

#include <utf8.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// The first byte of the text that is not ASCII, word by word.
std::string::const_iterator FirstNonAscii(const std::string& text)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & kHighBits) != 0)
            break;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    return text.begin() + static_cast<std::ptrdiff_t>(at);
}

}  // namespace

ParsedXmlFile::ParsedXmlFile(int mode, std::string name, std::string text)
    : mName(std::move(name)), mText(std::move(text))
{
    if (mText.empty())
        throw std::out_of_range("ParsedXmlFile: empty text for " + mName);
    // Its texts become JUCE strings, whose UTF-8 reading overruns its buffer on invalid bytes.
    // ASCII is valid UTF-8: only the text from its first other byte is checked.
    if (const auto invalid = utf8::find_invalid(FirstNonAscii(mText), mText.cend()); invalid != mText.cend())
        throw CException("Failed to parse file: " + mName + "\nwith message: \"not UTF-8 text at byte " +
                             std::to_string(invalid - mText.cbegin()) + "\"",
                         "declarativecore/ParsedXmlFile", __LINE__);
    // rapidxml parses a zero-terminated text in place.
    mText.push_back('\0');
    xml_tools::ParseContent(mDocument, mText, mName, mode == kAllNodes);
    mRoot = mDocument.first_node();
    if (mRoot && mRoot->type() == rapidxml::node_declaration)
        mRoot = mRoot->next_sibling();
}

std::unique_ptr<ParsedXmlFile> LoadParsedXmlFile(const std::string& path)
{
    std::string content = xml_tools::ReadFileContent(path);
    if (content.empty())
        return nullptr;
    return std::make_unique<ParsedXmlFile>(ParsedXmlFile::kDefaultNodes,
                                           std::filesystem::path(path).generic_string(), std::move(content));
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

namespace xml_tools {

void ParseString(std::string text,
                 std::unique_ptr<Velmara::JuceVelmaraLib::DeclarativeUI::ParsedXmlFile>& parsed,
                 bool keepAllNodes)
{
    using Velmara::JuceVelmaraLib::DeclarativeUI::ParsedXmlFile;
    parsed = std::make_unique<ParsedXmlFile>(
        keepAllNodes ? ParsedXmlFile::kAllNodes : ParsedXmlFile::kDefaultNodes, "<string>", std::move(text));
}

}  // namespace xml_tools
