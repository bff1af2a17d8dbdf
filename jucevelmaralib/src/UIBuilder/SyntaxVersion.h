#pragma once

#include "declarativecore/XmlAccess.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The "syntax_version" of a GUI file's root element, 1 when absent; a text that is not a 32-bit
// integer throws CException.
int SyntaxVersionOf(const XmlNode& root);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
