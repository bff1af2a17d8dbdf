#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmara {

using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

// The attributes, in file order, of the element reached through the names of the path (the first
// top-level element of the first name, then its first child of the second name, and so on), read
// from the head of the file up to that element's start tag and no further. None when the file
// ends before it or holds, on the way, what this reader leaves to a full parse: a document type,
// an entity reference in the element's attributes, a zero byte or broken markup.
std::optional<XmlAttributes> ReadElementAttributesFromHead(const std::string& path,
                                                           const std::vector<std::string_view>& elementPath);

// The value of the first attribute of that name; null when there is none.
const std::string* FindXmlAttribute(const XmlAttributes& attributes, std::string_view name);

}  // namespace Velmara
