/*
 * Reads the version attribute of a root element; AsBuildError reports what std::stoi throws, on
 * text without a number or out of range, as a build error with this place.
 */
#include "jucevelmaralib/src/UIBuilder/SyntaxVersion.h"

#include "declarativecore/XmlErrors.h"

#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

int SyntaxVersionOf(const XmlNode& root)
{
    const XmlAttribute* version = Attribute(root, "syntax_version");
    if (!version)
        return 1;
    return AsBuildError(kUIBuilderUtilsOrigin, __LINE__,
                        [&] { return std::stoi(std::string(ValueOf(*version))); });
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
