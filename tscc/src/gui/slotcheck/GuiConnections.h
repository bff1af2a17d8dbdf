#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {

// An element of a GUI file with a "title": what a connection's destination names. Its texts
// have in place of their "${...}" what the reading knows (see ReadGuiTexts); any other "${...}"
// (a numeric loop's variable, a constant of another file) stays.
struct TitledElement {
    std::string title{};
    std::string element{};  // the element's name; for a "component" element, its "component"
    std::string type{};     // "type" and "view": what composes a slider
    std::string view{};
    std::string file{};
};

// A slot a GUI file connects: the destination as written (its "${...}" replaced, as above) and
// the slot without its argument list. A broadcast reaches every component and action ("*") or,
// with "subname", every one whose title holds the destination's text.
struct GuiConnection {
    std::string destination{};
    bool broadcast = false;
    std::string slot{};
    std::string file{};
};

struct GuiContent {
    std::vector<TitledElement> elements{};
    std::vector<GuiConnection> connections{};
};

// A GUI file's name (as the files that include it write it, below the resources) and text.
struct GuiText {
    std::string file{};
    std::string text{};
};

// The titled elements and the connections of the files. Connections are the elements with a
// "slot" and a "dest" ("connect", "expression", the converters, a tutorial's signals), the
// "target" children with their "title" as destination, and "multi_connect" with a connection to
// each "dest" child's "name". A "${NAME}" stands for: the values of the list loop ("for" with
// "src"/"in") around it, one text each; the attribute of the template instance
// ("template:<id>", its "attribute" defaults) whose body holds it, the body read once per
// instance, in the instance's file; the file's string constants (its "constants" section and the
// constants files it includes there). A template without an instance is read once as it is. Both
// branches of an "if" are read. A text that does not parse throws.
GuiContent ReadGuiTexts(const std::vector<GuiText>& texts);

// ReadGuiTexts over files, each named by its path below `resources`.
GuiContent ReadGuiFiles(const std::filesystem::path& resources,
                        const std::vector<std::filesystem::path>& files);

}  // namespace Velmara::Tessaro::SlotCheck
