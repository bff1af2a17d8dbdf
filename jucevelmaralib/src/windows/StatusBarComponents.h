#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// "statusbar", "progressbar" and "circularstatusbar", plain or bound to parameters.
void RegisterStatusBarComponents(DeclarativeUI::ComponentFactory& factory);

namespace XMLUtils {
// A required number on the node or its style, converted to float; missing or above the maximum
// throws CException.
float ReadRequiredFloat(const XmlNode* node, const XmlNode* style, BasicShared& shared,
                        const std::string& attribute, const std::string& componentName, float maximum);
}  // namespace XMLUtils

}  // namespace Velmara::JuceVelmaraLib
