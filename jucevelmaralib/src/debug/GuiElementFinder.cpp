/*
 * Finds the XML element behind a component's title in the GUI files, and lists the predefined
 * styles an element refers to. FindTitledElement starts one ElementSearch per file; it walks the
 * section depth first, opens included files recursively and runs "for" loops pass by pass, with
 * the loop variables held in one shared state that titles are translated against. The result is
 * made of copied strings, so it outlives the parsed documents. StyleReferencesIn works on element
 * text alone and needs no file.
 */
#include "jucevelmaralib/src/debug/GuiElementFinder.h"

#include "basictools/xml/xml_tools.h"
#include "declarativecore/ForLoop.h"
#include "declarativecore/SShared.h"

#include <functional>

namespace Velmara::JuceVelmaraLib::Debug {

namespace {

// A style is referred to by its own title, other elements by the style they use: <predefined-style
// title="a" predefined-style="b"/> gives "a", while a smartcomponent with predefined-style="b"
// gives "b". A missing attribute gives an empty string.
std::string StyleReferenceOf(const xml_tools::Node& node)
{
    const bool isStyle = xml_tools::NameOf(node) == "predefined-style";
    const xml_tools::Attribute* attribute = node.first_attribute(isStyle ? "title" : "predefined-style");
    return attribute ? std::string(xml_tools::ValueOf(*attribute)) : std::string();
}

// Adds the node before its children, which yields document order; a style used twice is listed
// twice.
void CollectReferences(const xml_tools::Node& node, std::vector<std::string>& references)
{
    if (std::string reference = StyleReferenceOf(node); !reference.empty())
        references.push_back(std::move(reference));
    for (const xml_tools::Node* child = node.first_node(); child; child = child->next_sibling())
        if (child->type() == rapidxml::node_element)
            CollectReferences(*child, references);
}

// Ends the search in files that include each other in a circle. The listed file has depth 0, so
// files are opened down to depth 8, and an include found there is treated as an ordinary element.
constexpr int kMaxIncludeDepth = 8;
// The GUI files' syntax: "${NAME}" references.
constexpr int kGuiSyntaxVersion = 2;

// One look-up of a titled element. Titles are compared with the variables of the "for" loops
// around them replaced, every pass of each loop in turn, so that an element a loop makes is found
// under the title it is built with.
class ElementSearch {
public:
    ElementSearch(const std::filesystem::path& resources, std::string_view section, std::string_view name)
        : mResources(resources), mSection(section), mName(name)
    {
        mShared.SetSyntaxVersion(kGuiSyntaxVersion);
    }

    std::optional<FoundElement> InFile(const std::string& file, int depth)
    {
        // rapidxml nodes point into the text buffer, so the document and its content must both
        // live until the search of this file, includes and all, has returned.
        xml_tools::Document document;
        std::string content;
        if (!xml_tools::LoadDocument((mResources / file).string(), document, content))
            return std::nullopt;
        const xml_tools::Node* root = document.first_node();
        if (root == nullptr)
            return std::nullopt;
        // An included file holds the section, or is the section's content itself.
        const xml_tools::Node* sectionNode = root->first_node(std::string(mSection).c_str());
        if (sectionNode == nullptr && depth == 0)
            return std::nullopt;
        return Below(sectionNode ? *sectionNode : *root, file, depth);
    }

private:
    // The element below `parent`, following the files that "predef-xml-file" and
    // "xmlfile_component" bring in.
    std::optional<FoundElement> Below(const xml_tools::Node& parent, const std::string& file, int depth)
    {
        for (const xml_tools::Node* child = parent.first_node(); child; child = child->next_sibling()) {
            if (child->type() != rapidxml::node_element)
                continue;
            const std::string_view element = xml_tools::NameOf(*child);
            const xml_tools::Attribute* included = child->first_attribute("filename");
            if (included && (element == "predef-xml-file" || element == "xmlfile_component") &&
                depth < kMaxIncludeDepth) {
                // The included file is searched in place of the element, at this point of the
                // order, with the loop variables around it still set. The including element is
                // never matched by its own title.
                if (auto found = InFile(std::string(xml_tools::ValueOf(*included)), depth + 1))
                    return found;
                continue;
            }
            std::optional<FoundElement> found = element == "for" ? InLoop(*child, file, depth)
                                                                 : AtOrBelow(*child, file, depth);
            if (found)
                return found;
        }
        return std::nullopt;
    }

    // The node is tested before its children, so an outer element wins over an inner one of the
    // same title. The loop values are copied at the hit, before the loops around it clean up.
    std::optional<FoundElement> AtOrBelow(const xml_tools::Node& node, const std::string& file, int depth)
    {
        if (ShortTitle(node) == mName)
            return FoundElement{xml_tools::NodeToString(&node), file, StyleReferenceOf(node), mLoopValues};
        return Below(node, file, depth);
    }

    // The loop's body searched once per pass; a loop that cannot run here (a bound naming a
    // template parameter) is left out.
    std::optional<FoundElement> InLoop(const xml_tools::Node& loop, const std::string& file, int depth)
    {
        std::vector<ForVariable> variables;
        std::optional<FoundElement> found;
        try {
            variables = ParseForNode(loop, mShared);
            // The hit is tested first, so the variables do not step on once something is found: a
            // search for "Pad 2" ends in the second pass.
            while (!found && AdvanceAll(variables))
                found = Below(loop, file, depth);
        } catch (const std::exception&) {
            // This also catches a title in the body that cannot be resolved, so such a loop is
            // skipped and the search goes on behind it; outside loops the same error ends the
            // whole file.
            found.reset();
        }
        // Runs after a hit, a normal end and an exception alike, since later elements share this
        // state and must not see the loop's variables.
        for (ForVariable& variable : variables) {
            variable.Stop(mShared, true);
            mLoopValues.erase(variable.name);
        }
        return found;
    }

    bool AdvanceAll(std::vector<ForVariable>& variables)
    {
        bool running = true;
        // Advance stands before "&& running" so that every variable steps in each pass, even after
        // another has ended; the first one to end stops the loop for all.
        for (ForVariable& variable : variables)
            running = variable.Advance(mShared, true) && running;
        for (const ForVariable& variable : variables)
            mLoopValues[variable.name] = variable.current;
        return running;
    }

    // The title is translated before it is cut, so a colon that comes out of a variable cuts as
    // well: "Pad ${N}:x" becomes "Pad 2" in the second pass. Without a colon the whole text is
    // kept.
    std::string ShortTitle(const xml_tools::Node& node) const
    {
        const xml_tools::Attribute* title = node.first_attribute("title");
        const std::string text = title ? mShared.Translate(xml_tools::ValueOf(*title)) : std::string();
        return text.substr(0, text.find(':'));
    }

    // This and the two views refer to the caller's arguments, so a search must not outlive the
    // call that made it.
    const std::filesystem::path& mResources;
    std::string_view mSection;
    std::string_view mName;
    DeclarativeUI::SShared mShared;
    std::map<std::string, std::string> mLoopValues;
};

}  // namespace

std::optional<FoundElement> FindTitledElement(const std::filesystem::path& resources,
                                              const std::vector<std::string>& files, std::string_view section,
                                              std::string_view name)
{
    // Each file gets a new ElementSearch, so no variables are carried over from a file whose
    // search was broken off by an exception.
    for (const std::string& file : files) {
        try {
            if (std::optional<FoundElement> found = ElementSearch(resources, section, name).InFile(file, 0))
                return found;
        } catch (const std::exception&) {
            // A title the file cannot resolve ends the search of that file.
        }
    }
    return std::nullopt;
}

std::vector<std::string> StyleReferencesIn(const std::string& elementText)
{
    // Parsing works in the buffer itself, hence the writable copy, which has to live as long as
    // the document.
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
