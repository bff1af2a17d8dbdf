/*
 * Reads one end of a connection from an element and looks up the signal or slot registry it names.
 * Both functions follow the same rules: neither attribute gives null, just one of the pair is an
 * error, and so is a name without a registry. A null result therefore means only that the element
 * gives no such end.
 */
#include "declarativecore/ConnectorAttributes.h"

#include "declarativecore/XmlErrors.h"

namespace Velmara::JuceVelmaraLib {

DeclarativeUI::Signals* ReadSignalConnectorAttributes(BasicShared& shared, const XmlNode& element,
                                                      std::string& signalName, std::string& sourceName)
{
    // With an empty default, an absent attribute reads as an empty text. Both output strings are
    // written before the checks, so they are overwritten even when null is returned.
    signalName = shared.GetAttributeString(&element, nullptr, "signal", {});
    sourceName = shared.GetAttributeString(&element, nullptr, "src", {});
    if (signalName.empty() && sourceName.empty())
        return nullptr;
    if (sourceName.empty())
        THROW_XMLUTILS_ERROR(std::string(NameOf(element)) +
                             ": can't have attribute signal without attribute src.");
    if (signalName.empty())
        THROW_XMLUTILS_ERROR(std::string(NameOf(element)) +
                             ": can't have attribute src without attribute signal.");
    // Only the component or listener is looked up here; whether its registry holds signalName is
    // not checked.
    DeclarativeUI::Signals* signals = shared.GetSignalsByName(sourceName);
    if (!signals)
        THROW_XMLUTILS_ERROR(std::string(NameOf(element)) + ": Connector src (" + sourceName +
                             ") not found on component or listener");
    return signals;
}

DeclarativeUI::Slots* ReadSlotConnectorAttributes(BasicShared& shared, const XmlNode& element,
                                                  std::string& slotName, std::string& destName)
{
    destName = shared.GetAttributeString(&element, nullptr, "dest", {});
    slotName = shared.GetAttributeString(&element, nullptr, "slot", {});
    if (destName.empty() && slotName.empty())
        return nullptr;
    if (destName.empty())
        THROW_XMLUTILS_ERROR(std::string(NameOf(element)) +
                             ": can't have attribute slot without attribute dest.");
    if (slotName.empty())
        THROW_XMLUTILS_ERROR(std::string(NameOf(element)) +
                             ": can't have attribute dest without attribute slot.");
    DeclarativeUI::Slots* slots = shared.GetSlotsByName(destName);
    // Returning null here would look like an element without a destination, so an unknown name has
    // to throw.
    if (!slots)
        THROW_XMLUTILS_ERROR(std::string(NameOf(element)) + ": Connector dest (" + destName +
                             ") not found on component or listener");
    return slots;
}

}  // namespace Velmara::JuceVelmaraLib
