/*
 * Finds the element that declares a component by its title, in a GUI file and the files it
 * includes. Each file is loaded, searched as written, then searched again while its "for" loops
 * run, so that titles built from loop variables can match; includes come last. Running a loop
 * changes the constants in the shared context, and they must be cleared again on each way out. The
 * result node points into the document owned by the holder, so the two must be kept together.
 */
#include "declarativecore/ComponentSearch.h"

#include "declarativecore/ForLoop.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// Includes of includes are followed this deep; a file that includes itself ends there.
constexpr int kMaxIncludeDepth = 16;

// Parents are visited before their children and siblings in order, which gives the document order.
// Text and comment nodes are skipped.
template <typename Visit>
void ForEachElement(XmlNode* element, Visit&& visit)
{
    visit(element);
    for (XmlNode* child = element->first_node(); child; child = child->next_sibling())
        if (child->type() == rapidxml::node_element)
            ForEachElement(child, visit);
}

// Runs the loop's variables together and looks for the title at every step.
bool SearchInLoop(XmlNode& loop, XmlNode* start, std::string_view title, BasicShared& shared,
                  ComponentNodeSearchResult& result)
{
    std::vector<ForVariable> variables = ParseForNode(loop, shared);
    const auto stopAll = [&] {
        for (ForVariable& variable : variables)
            variable.Stop(shared, true);
    };
    try {
        for (;;) {
            bool running = true;
            // Advance stands left of && so that each variable takes its step even when an earlier
            // one has ended. The first variable to run out ends the loop.
            for (ForVariable& variable : variables)
                running = variable.Advance(shared, true) && running;
            if (!running)
                break;
            // The search covers the whole start element, not just the loop's body, with this
            // step's values in the constants.
            if (XmlNode* found = FindNodeByTitle(start, title, shared)) {
                result.node = found;
                // The values must be copied before stopAll ends the variables.
                for (const ForVariable& variable : variables)
                    result.loopValues[variable.name] = variable.current;
                break;
            }
        }
    } catch (...) {
        // The shared context outlives the search, so loop variables must not stay in it when a
        // title fails to resolve.
        stopAll();
        throw;
    }
    stopAll();
    return result.node != nullptr;
}

void Search(ComponentNodeSearchResult& result, const std::string& folder, const std::string& fileName,
            std::string_view title, const std::string& section,
            std::unique_ptr<DeclarativeUI::ParsedXmlFile>& holder, BasicShared& shared, bool skipDirectSearch,
            bool followIncludes, int depth)
{
    // Clears the node before its document can go away below, and makes each early return mean "not
    // found".
    result.Reset();
    std::unique_ptr<DeclarativeUI::ParsedXmlFile> parsed =
        DeclarativeUI::LoadParsedXmlFile(folder + fileName);
    if (!parsed)
        return;
    // This frees the document of the previous search and with it the nodes found there. A file
    // that could not be loaded leaves the holder as it was.
    holder = std::move(parsed);
    XmlNode* root = holder->GetDocument().first_node("rootnode");
    if (!root)
        return;
    XmlNode* sectionNode = root->first_node(section.c_str(), section.size());
    XmlNode* start = sectionNode ? sectionNode : root;

    if (!skipDirectSearch) {
        result.node = FindNodeByTitle(start, title, shared);
        // Loops are run only when the plain search found nothing, and the first loop with a match
        // wins.
        for (XmlNode* loop : CollectNodesByName(start, "for")) {
            if (result.node)
                break;
            SearchInLoop(*loop, start, title, shared, result);
        }
        if (result.node) {
            result.fileName = fileName;
            return;
        }
    }
    if (!followIncludes || depth >= kMaxIncludeDepth)
        return;
    // Includes are read from "components" even when another section is searched. If it is missing,
    // the null pointer gives an empty list.
    XmlNode* components = section == "components" ? start : root->first_node("components");
    std::vector<std::string> includes;  // copied: each nested search replaces the held document
    for (XmlNode* include : CollectNodesByName(components, "xmlfile_component"))
        if (const XmlAttribute* name = Attribute(*include, "filename"))
            includes.emplace_back(ValueOf(*name));
    for (const bool secondPass : {false, true})
        for (const std::string& include : includes) {
            // The first pass looks only at the included files themselves, the second only at what
            // they include in turn. A title in a later include is therefore found before one
            // nested inside an earlier include. All names are taken relative to the same folder.
            Search(result, folder, include, title, section, holder, shared, secondPass, secondPass,
                   depth + 1);
            if (result.node)
                return;
        }
}

}  // namespace

XmlNode* FindNodeByTitle(XmlNode* element, std::string_view title, const BasicShared& shared)
{
    if (!element)
        return nullptr;
    const XmlAttribute* attribute = Attribute(*element, "title");
    // Translate keeps unknown references, so "Knob${i}" outside its running loop simply fails to
    // match instead of throwing.
    const std::string resolved = attribute ? shared.Translate(ValueOf(*attribute)) : std::string();
    // "Knob:3" matches "Knob"; without a colon the whole text is compared. An element without a
    // title counts as having an empty one.
    if (std::string_view(resolved).substr(0, resolved.find(':')) == title)
        return element;
    for (XmlNode* child = element->first_node(); child; child = child->next_sibling())
        if (child->type() == rapidxml::node_element)
            if (XmlNode* found = FindNodeByTitle(child, title, shared))
                return found;
    return nullptr;
}

std::vector<XmlNode*> CollectNodesByName(XmlNode* element, std::string_view name)
{
    std::vector<XmlNode*> found;
    if (element)
        ForEachElement(element, [&](XmlNode* node) {
            if (NameOf(*node) == name)
                found.push_back(node);
        });
    return found;
}

ComponentNodeSearchResult& FindComponentNodeInFiles(ComponentNodeSearchResult& result,
                                                    const std::string& folder, const std::string& fileName,
                                                    std::string_view title, const std::string& section,
                                                    std::unique_ptr<DeclarativeUI::ParsedXmlFile>& holder,
                                                    BasicShared& shared, bool skipDirectSearch,
                                                    bool followIncludes)
{
    Search(result, folder, fileName, title, section, holder, shared, skipDirectSearch, followIncludes, 0);
    return result;
}

}  // namespace Velmara::JuceVelmaraLib
