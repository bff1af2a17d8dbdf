#include "jucevelmaralib/src/debug/GuiElementFinder.h"

#include "basictools/xml/xml_tools.h"

#include <functional>

namespace Velmara::JuceVelmaraLib::Debug {

namespace {

std::string_view ShortTitle(const xml_tools::Node& node)
{
    const xml_tools::Attribute* title = node.first_attribute("title");
    const std::string_view text = title ? xml_tools::ValueOf(*title) : std::string_view();
    return text.substr(0, text.find(':'));
}

std::string StyleReferenceOf(const xml_tools::Node& node)
{
    const bool isStyle = xml_tools::NameOf(node) == "predefined-style";
    const xml_tools::Attribute* attribute = node.first_attribute(isStyle ? "title" : "predefined-style");
    return attribute ? std::string(xml_tools::ValueOf(*attribute)) : std::string();
}

void CollectReferences(const xml_tools::Node& node, std::vector<std::string>& references)
{
    if (std::string reference = StyleReferenceOf(node); !reference.empty())
        references.push_back(std::move(reference));
    for (const xml_tools::Node* child = node.first_node(); child; child = child->next_sibling())
        if (child->type() == rapidxml::node_element)
            CollectReferences(*child, references);
}

constexpr int kMaxIncludeDepth = 8;

std::optional<FoundElement> FindInFile(const std::filesystem::path& resources, const std::string& file,
                                       std::string_view section, std::string_view name, int depth);

// The element below `parent`, following the files that "predef-xml-file" and "xmlfile_component"
// bring in.
std::optional<FoundElement> FindBelow(const xml_tools::Node& parent, const std::filesystem::path& resources,
                                      const std::string& file, std::string_view section,
                                      std::string_view name, int depth)
{
    for (const xml_tools::Node* child = parent.first_node(); child; child = child->next_sibling()) {
        if (child->type() != rapidxml::node_element)
            continue;
        const std::string_view element = xml_tools::NameOf(*child);
        const xml_tools::Attribute* included = child->first_attribute("filename");
        if (included && (element == "predef-xml-file" || element == "xmlfile_component") &&
            depth < kMaxIncludeDepth) {
            if (auto found = FindInFile(resources, std::string(xml_tools::ValueOf(*included)), section, name,
                                        depth + 1))
                return found;
            continue;
        }
        if (ShortTitle(*child) == name)
            return FoundElement{xml_tools::NodeToString(child), file, StyleReferenceOf(*child)};
        if (auto found = FindBelow(*child, resources, file, section, name, depth))
            return found;
    }
    return std::nullopt;
}

std::optional<FoundElement> FindInFile(const std::filesystem::path& resources, const std::string& file,
                                       std::string_view section, std::string_view name, int depth)
{
    xml_tools::Document document;
    std::string content;
    try {
        if (!xml_tools::LoadDocument((resources / file).string(), document, content))
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const xml_tools::Node* root = document.first_node();
    if (root == nullptr)
        return std::nullopt;
    // An included file holds the section, or is the section's content itself.
    const xml_tools::Node* sectionNode = root->first_node(std::string(section).c_str());
    if (sectionNode == nullptr && depth == 0)
        return std::nullopt;
    return FindBelow(sectionNode ? *sectionNode : *root, resources, file, section, name, depth);
}

}  // namespace

std::optional<FoundElement> FindTitledElement(const std::filesystem::path& resources,
                                              const std::vector<std::string>& files, std::string_view section,
                                              std::string_view name)
{
    for (const std::string& file : files)
        if (std::optional<FoundElement> found = FindInFile(resources, file, section, name, 0))
            return found;
    return std::nullopt;
}

std::vector<std::string> StyleReferencesIn(const std::string& elementText)
{
    std::string content = elementText;
    xml_tools::Document document;
    try {
        xml_tools::ParseContent(document, content, "element", false);
    } catch (const std::exception&) {
        return {};
    }
    std::vector<std::string> references;
    if (const xml_tools::Node* element = document.first_node())
        CollectReferences(*element, references);
    return references;
}

}  // namespace Velmara::JuceVelmaraLib::Debug
