#pragma once

#include "declarativecore/BasicShared.h"
#include "declarativecore/ParsedXmlFile.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Where a component is declared: its element, the file, and the values the loop variables had
// when a loop produced it (empty outside loops).
struct ComponentNodeSearchResult {
    XmlNode* node = nullptr;
    std::string fileName;
    std::map<std::string, std::string> loopValues;

    void Reset() { *this = ComponentNodeSearchResult(); }
};

// The first element of the subtree, the element itself first, whose "title" (constants
// resolved, the part before the first ":") is the title; null when none.
XmlNode* FindNodeByTitle(XmlNode* element, std::string_view title, const BasicShared& shared);

// The elements of the subtree named `name`, in document order, the element itself first.
std::vector<XmlNode*> CollectNodesByName(XmlNode* element, std::string_view name);

// Finds the declaration of the component titled `title` in the GUI file folder + fileName (in its
// `section`, else anywhere under "rootnode"), inside its "for" loops too, then with
// followIncludes in the files its "xmlfile_component" elements include. The holder keeps the
// parsed file of the result, so the node stays valid until the next search.
ComponentNodeSearchResult& FindComponentNodeInFiles(ComponentNodeSearchResult& result,
                                                    const std::string& folder, const std::string& fileName,
                                                    std::string_view title, const std::string& section,
                                                    std::unique_ptr<DeclarativeUI::ParsedXmlFile>& holder,
                                                    BasicShared& shared, bool skipDirectSearch,
                                                    bool followIncludes);

}  // namespace Velmara::JuceVelmaraLib
