#pragma once

#include "declarativecore/SShared.h"

#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The keyboard-access layers of one build: the builder hands them every "accessibilitylayer"
// element of its actions sections, then builds them once the GUI is loaded. Both throw CException
// on a faulty declaration.
class IAccessibilityLayers {
public:
    virtual ~IAccessibilityLayers() = default;
    virtual void ReadTopLevelLayer(const XmlNode& element, const std::string& title, SShared& shared) = 0;
    virtual void BuildLayers() = 0;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
