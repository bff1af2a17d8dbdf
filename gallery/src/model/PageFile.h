#pragma once

#include "declarativecore/XmlAccess.h"
#include "gallery/src/model/ParameterHost.h"

#include <string>
#include <vector>

namespace Velmara::Gallery {

// What a page file says of itself in its "gallery-page" element: the title in the page list, the
// one line under it and the parameters its widgets are bound to.
struct PageDescription {
    std::string title;
    std::string description;
    std::vector<ParameterSpec> parameters;
    // "compatibility-mode" is "1": the page is built as the older product's GUI files are.
    bool compatibilityMode = false;
    // "samples-folder": the folder below the gallery's files that is the page's sample root; empty
    // for the gallery's sample banks.
    std::string samplesFolder;
    // "preset-library" is "featured": the page's preset widgets browse the small featured library.
    bool featuredPresets = false;
};

// The "page" elements of the page list's root, in order: each "file" attribute, a path below the
// gallery folder. A page without a file throws std::invalid_argument.
std::vector<std::string> ReadPageList(const JuceVelmaraLib::XmlNode& root);

// The "gallery-page" element of a page file's root. A missing element, title or description, a
// parameter without a name, a number that does not read and an unknown preset library throw
// std::invalid_argument naming it.
PageDescription ReadPageDescription(const JuceVelmaraLib::XmlNode& root);

}  // namespace Velmara::Gallery
