// Fuzz target of the XML reader: any text parses or throws CException, in both node modes. The
// depth pre-scan must follow rapidxml: when it lets a text through, what rapidxml builds is no
// deeper than the bound. A parsed document prints and copies without fault.
#include "basictools/core/CException.h"
#include "basictools/xml/ElementDepth.h"
#include "basictools/xml/xml_tools.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t kSmallDepth = 3;

std::size_t ElementDepth(const xml_tools::Node& node)
{
    std::size_t deepest = 0;
    for (const xml_tools::Node* child = node.first_node(); child; child = child->next_sibling())
        if (child->type() == rapidxml::node_element)
            deepest = std::max(deepest, ElementDepth(*child) + 1);
    return deepest;
}

template <int Flags>
void CheckPreScan(const std::string& input, bool keepAllNodes)
{
    if (xml_tools::FindElementDeeperThan(input.c_str(), kSmallDepth, keepAllNodes))
        return;
    std::string text = input;
    xml_tools::Document document;
    try {
        document.parse<Flags>(text.data());
    } catch (const rapidxml::parse_error&) {
        return;
    }
    if (ElementDepth(document) > kSmallDepth)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckPreScan<rapidxml::parse_default>(input, false);
    CheckPreScan<rapidxml::parse_declaration_node | rapidxml::parse_comment_nodes |
                 rapidxml::parse_doctype_node | rapidxml::parse_pi_nodes>(input, true);
    for (const bool keepAllNodes : {false, true}) {
        std::string text = input;
        xml_tools::Document document;
        try {
            xml_tools::ParseContent(document, text, "<fuzz>", keepAllNodes);
        } catch (const Velmara::CException&) {
            continue;
        }
        try {
            (void)xml_tools::NodeToString(&document);
        } catch (const std::exception&) {
            // utfcpp refuses invalid UTF-8 while printing.
        }
        if (const xml_tools::Node* root = document.first_node();
            root && root->type() == rapidxml::node_element) {
            xml_tools::Document copy;
            xml_tools::CopyNode(copy, &copy, "copy", *root);
        }
    }
    return 0;
}
