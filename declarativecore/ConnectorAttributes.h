#pragma once

#include "declarativecore/BasicShared.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The source of a connection: "signal" and "src" (constants resolved). Null when the element
// names neither; otherwise the signal registry of the component or action named by "src".
DeclarativeUI::Signals* ReadSignalConnectorAttributes(BasicShared& shared, const XmlNode& element,
                                                      std::string& signalName, std::string& sourceName);

// The destination of a connection: "dest" and "slot", the same way.
DeclarativeUI::Slots* ReadSlotConnectorAttributes(BasicShared& shared, const XmlNode& element,
                                                  std::string& slotName, std::string& destName);

}  // namespace Velmara::JuceVelmaraLib
