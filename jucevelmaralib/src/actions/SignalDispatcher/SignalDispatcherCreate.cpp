/*
 * Builds a ready-to-use dispatcher from its XML element. Create reads the attributes, constructs
 * the object, adds one target for each child in document order, then calls Configure, and only
 * then connects the source signal, because the slot it connects to is registered by Configure. The
 * helpers report a fault by throwing, and the half-built dispatcher is then destroyed by its
 * unique_ptr.
 */
#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/actions/SignalDispatcher/SignalDispatcher.h"

#include "basictools/core/CException.h"
#include "declarativecore/ConnectorAttributes.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace Velmara::JuceVelmaraLib {

namespace {

// The kind: the slot text before its argument list, when it has one.
std::string KindOfSlotText(const std::string& slotText)
{
    // "TransfertIntToChildren($1, 1)" yields "TransfertIntToChildren". The test looks at the last
    // character, so a text that does not end in ")" is taken whole as the kind.
    if (!slotText.empty() && slotText.back() == ')')
        return slotText.substr(0, slotText.find('('));
    return slotText;
}

// A negative count or one past 32 bits is refused rather than wrapped into billions of slots.
std::uint32_t ReadGeneratedSlotCount(const DeclarativeUI::ActionCreation& creation)
{
    const std::optional<double> count = GetStyledNumberAttribute(&creation.node, "nb-generated-slots",
                                                                 nullptr, creation.shared.numericConstants);
    if (!count)
        return 0;
    const double whole = std::trunc(*count);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The fraction is already cut off, so 2.9 counts as 2 and -0.5 as 0, while -1 throws. The
    // check must stay ahead of the cast, since converting an out-of-range double to an integer is
    // undefined.
    if (!(whole >= 0.0 && whole <= std::numeric_limits<std::uint32_t>::max())) {
        std::ostringstream message;
        message << "SignalDispatcher " << creation.title
                << ": 'nb-generated-slots' must be a count from 0 to 4294967295, not " << *count;
        VELMARA_THROW(message.str());
    }
    return static_cast<std::uint32_t>(whole);
}

// The "arguments" pieces, split at every "," and not trimmed; none when absent or empty.
std::vector<std::string> ReadArguments(const DeclarativeUI::ActionCreation& creation)
{
    const std::string text =
        XMLUtils::GetAttributeString(creation.shared, "arguments", &creation.node, nullptr, "");
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    // Empty pieces are kept, so a piece's position always equals its place in the text: "2,_,0"
    // gives three pieces, and "1," gives "1" and "". Configure then refuses the empty one for a
    // reindex kind.
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// The registry of the component of that name, else of the action of that name.
DeclarativeUI::Slots* FindTargetSlots(DeclarativeUI::SShared& shared, const std::string& title)
{
    // A component that exists but has no slots does not end the search; an action of the same
    // title may still supply them. The function never returns null, so a null registry in a target
    // always means a placeholder.
    if (const DeclarativeUI::RegisteredComponent* component = shared.FindRegisteredComponent(title);
        component && component->slots)
        return component->slots;
    if (const auto action = shared.listeners.find(title);
        action != shared.listeners.end() && action->second.slots)
        return action->second.slots;
    VELMARA_THROW("The SignalDispatcher target component \"" + title +
                  "\" has not been found or has no slots.");
}

void AddTargetOf(SignalDispatcher& dispatcher, XmlNode& child, DeclarativeUI::SShared& shared)
{
    const std::string element(child.name(), child.name_size());
    if (element != "target")
        VELMARA_THROW("[SIGNAL DISPATCHER] Unknown node " + element);
    // The presence of the attribute decides, not its value: title="" is still looked up as a name.
    if (!child.first_attribute("title")) {
        // Without this check, a target with a slot but a forgotten title would silently become a
        // placeholder.
        if (child.first_attribute())
            VELMARA_THROW("SignalDispatcher : a child with no title can't have any attributes");
        // The placeholder takes up an index, so the targets after it keep the positions they have
        // in the XML.
        dispatcher.AddTarget(nullptr, "", "");
        return;
    }
    const std::string title = XMLUtils::GetAttributeString(shared, "title", &child, nullptr, "");
    const std::string slot =
        XMLUtils::GetRequiredStringAttribute(shared, "slot", &child, nullptr, dispatcher.GetListenerName());
    dispatcher.AddTarget(FindTargetSlots(shared, title), title, slot);
}

void ConnectSource(SignalDispatcher& dispatcher, const DeclarativeUI::ActionCreation& creation,
                   const std::string& slotText)
{
    std::string signal;
    std::string source;
    // With no signals object the dispatcher is left without a source and no error is raised here.
    DeclarativeUI::Signals* signals =
        ReadSignalConnectorAttributes(creation.shared, creation.node, signal, source);
    // The whole text is passed, argument list included, because the connection needs it to adapt
    // the arguments; the bare kind would lose them.
    if (signals && !DeclarativeUI::SignalConnector(signals, &dispatcher).Connect(signal, slotText))
        VELMARA_THROW("SignalDispatcher " + creation.title + ": cannot connect signal " + signal + " of " +
                      source + " to slot " + slotText);
}

}  // namespace

std::unique_ptr<SignalDispatcher> SignalDispatcher::Create(const DeclarativeUI::ActionCreation& creation)
{
    const std::string slotText = XMLUtils::GetRequiredStringAttribute(
        creation.shared, "slot_transfered", &creation.node, nullptr, creation.title);
    auto dispatcher = std::make_unique<SignalDispatcher>(
        creation.title, KindOfSlotText(slotText), ReadGeneratedSlotCount(creation), ReadArguments(creation));
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    dispatcher->SetAlwaysEvaluateAndSignal(GetStyledBoolAttribute(
        &creation.node, style, "always-evaluate-and-signal", false, creation.shared.numericConstants));
    DeclarativeUI::ForEachChildNode(
        creation.node, creation.shared, DeclarativeUI::kNoControlNodeFlags,
        [&](XmlNode* child) { AddTargetOf(*dispatcher, *child, creation.shared); });
    // Must follow the last AddTarget, as the targets are checked and connected here, and precede
    // ConnectSource.
    dispatcher->Configure();
    ConnectSource(*dispatcher, creation, slotText);
    return dispatcher;
}

}  // namespace Velmara::JuceVelmaraLib
