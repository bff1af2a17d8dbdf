#pragma once

#include "basictools/xml/xml_tools.h"

#include <cctype>
#include <string>
#include <string_view>

// Access to the elements of parsed GUI XML.
namespace Velmara::JuceVelmaraLib {

using XmlNode = rapidxml::xml_node<char>;
using XmlAttribute = rapidxml::xml_attribute<char>;

using xml_tools::NameOf;
using xml_tools::ValueOf;

// The element's first attribute of that name; null when it has none.
inline const XmlAttribute* Attribute(const XmlNode& element, std::string_view name)
{
    return element.first_attribute(name.data(), name.size());
}

// The name of the k-th attribute of a numbered kind: "src" for k = 1, then "src2", "src3", ...
inline std::string NumberedName(std::string_view word, int k)
{
    return k == 1 ? std::string(word) : std::string(word) + std::to_string(k);
}

// A text of one letter: a bound of a letter range.
inline bool IsOneLetter(std::string_view text)
{
    return text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]));
}

}  // namespace Velmara::JuceVelmaraLib
