#pragma once

#include "declarativecore/BasicShared.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Alias name -> value text for one copy of a replace array's content.
using AliasMap = std::map<std::string, std::string>;
// One copy: its aliases and the element (the container or one of its "group" children) whose
// children it repeats.
using ReplaceInstance = std::pair<AliasMap, XmlNode*>;

// The text of a counter value: mode 0 decimal, 1 the lower-case letter 'a' + value, 2 the
// upper-case letter 'A' + value.
std::string FormatArrayIndex(std::int64_t value, int mode);

// The copies described by the "replace" children (and "group" children) of an element.
std::vector<ReplaceInstance> ReplaceNodeGetListOfAliasMap(XmlNode& element, BasicShared& shared);

// For each copy: writes its aliases into their (already defined) string constants, with
// alsoDoubles also into numeric constants for values that read wholly as numbers, then calls
// onChild with every child of the copy's element that passes the filter (empty: all), except
// "replace" and "group" children.
void ExpandReplaceNode(BasicShared& shared, XmlNode& element, std::string_view filter,
                       const DeclarativeUI::ChildNodeCallback& onChild, bool alsoDoubles);

}  // namespace Velmara::JuceVelmaraLib
