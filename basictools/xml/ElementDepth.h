#pragma once

#include <cstddef>

namespace xml_tools {

// The start ('<') of the first element, empty or not, more than maxDepth elements deep in the
// zero-terminated text, read the way rapidxml reads it (with the flags of ParseContent's
// keepAllNodes), or null. Stops at the first place rapidxml would refuse.
const char* FindElementDeeperThan(const char* text, std::size_t maxDepth, bool keepAllNodes);

}  // namespace xml_tools
