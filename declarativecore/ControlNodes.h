#pragma once

#include "declarativecore/BasicShared.h"
#include "declarativecore/ChildWalk.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The constants a <with> element defines for its children.
struct WithValues {
    std::vector<std::pair<std::string, std::string>> strings;
    std::vector<std::pair<std::string, double>> numbers;
    std::vector<std::pair<std::string, std::uint32_t>> colours;
};

// Reads "src"/"string"/"double"/"color" (then "src2", "string2", ...) of a <with> element.
WithValues ParseWithNode(const XmlNode& with, BasicShared& shared);

// Expands the control elements among the node's children (<for>, <if>/<elseif>/<else>, <with>,
// "message", "template:<id>", "replace"/"group"/"array") and calls the callback, in document
// order, with every ordinary child that passes the filter (empty: every child), with the
// constants of the enclosing control elements in force.
void ProcessChildNodes(XmlNode& node, BasicShared& shared, std::string_view filter,
                       const ChildNodeCallback& callback, ControlNodeFlags flags);

// ProcessChildNodes without a filter.
void ForEachChildNode(XmlNode& node, BasicShared& shared, ControlNodeFlags flags,
                      const ChildNodeCallback& callback);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
