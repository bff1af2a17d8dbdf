// The actions section: actions created by element name and registered by title, and the
// connections between signals and slots.
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/IResendsSignals.h"

#include "basictools/log/CLog.h"
#include "declarativecore/ConnectorAttributes.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <chrono>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

std::string CannotConnectText(const std::string& signal, const std::string& source, const std::string& slot,
                              const std::string& destination)
{
    return "Cannot connect signal " + signal + " from component  (" + source + ") to slot " + slot +
           " for component (" + destination + ")";
}

// The slot's name without the argument list of an adapted connection.
std::string SlotNameOf(const std::string& slotText)
{
    // With no parenthesis, find gives npos and substr returns the whole text, so "SetValue(x)" and
    // "SetValue" both yield "SetValue".
    return slotText.substr(0, slotText.find('('));
}

// A destination other than "*" matches as a substring at any position: "osc" takes in "osc1" and
// "myosc". An empty destination would match every name.
bool MatchesBroadcast(const std::string& name, const std::string& destination)
{
    return destination == "*" || name.find(destination) != std::string::npos;
}

// Ends a walk that runs waiting actions once the last of them has run.
struct LastWaitingActionRun {};

}  // namespace

// Runs the section once and keeps a record of the walk only if some leaf has to be run again
// later. Failures leave as exceptions, so the result is always true.
bool UIBuilder::BuildActionsNode(XmlNode& actions)
{
    // The constants only while children may still wait: after the build, when none do, a walk
    // (a template built at run time) keeps nothing.
    const bool mayWait = mDeferChildren && (!mLoadHooksRun || !mDeferred.Empty());
    // The walk is known by its index, which stays valid when further walks are pushed while this
    // one runs. Waiting leaves are registered under the same index.
    const std::size_t walk = mActionWalks.size();
    mActionWalks.push_back(
        {&actions, mayWait ? BuildConstants::Take(mShared) : BuildConstants{}, mActionLeaves});
    WalkActions(actions, walk, nullptr);
    // The record goes only if nothing waits on it and it is still the last one. Popping with later
    // walks above it would remove one of theirs, and erasing from the middle would shift the
    // indices that waiting leaves refer to.
    if (!mActionWalks[walk].waited && walk + 1 == mActionWalks.size())
        mActionWalks.pop_back();
    return true;
}

// Numbers the leaves in the order the walk meets them; a nested "actions" element takes no number
// itself. A null set runs them all. With a set, the walk repeats the numbering but runs just the
// chosen leaves: if the first leaf is 10 and the set is {11}, 10 is counted and skipped, 11 runs,
// and the exception ends the walk before 12.
void UIBuilder::WalkActions(XmlNode& actions, std::size_t walk, const std::set<std::size_t>* only)
{
    ForEachChildNode(actions, mShared, NumericLoopVariables | TimingLogs, [&](XmlNode* element) {
        if (NameOf(*element) == "actions") {
            WalkActions(*element, walk, only);
            return;
        }
        // The number is taken before the filter, because skipped leaves must count too for a
        // repeated walk to arrive at the same numbers.
        const std::size_t leaf = mActionLeaves++;
        if (only && !only->contains(leaf))
            return;
        RunActionLeaf(*element, walk, leaf);
        // What follows runs nothing: it is not expanded again.
        if (only && leaf == *only->rbegin())
            throw LastWaitingActionRun{};
    });
}

// Repeats a recorded walk for the leaves whose wait is over. This relies on the nodes expanding to
// the same sequence as the first time, hence the recorded constants and the reset counter. An
// empty set runs nothing, as the filter returns before the set's last element is read.
void UIBuilder::RunWaitingLeaves(std::size_t walk, const std::set<std::size_t>& leaves)
{
    const std::size_t position = mActionLeaves;
    const ScopedBuildConstants constants(mShared, mActionWalks[walk].constants);
    mActionLeaves = mActionWalks[walk].firstLeaf;
    try {
        WalkActions(*mActionWalks[walk].actions, walk, &leaves);
    } catch (const LastWaitingActionRun&) {
    }
    // Puts the counter back, so that leaves met after this replay go on from where numbering stood
    // and do not reuse numbers already given.
    mActionLeaves = position;
}

// Builds one leaf or, if it needs a child that is still deferred, registers it to be run again.
// The need shows either in the check up front or as a WaitForChildren thrown in the middle of the
// build; in both cases the leaf later starts again from its beginning.
void UIBuilder::RunActionLeaf(XmlNode& element, std::size_t walk, std::size_t leaf)
{
    DeferredChildren::Entry* waitFor = FirstLookupWaitingFor(element);
    if (!waitFor) {
        try {
            // The mode lasts for this try block only. It makes a lookup of a deferred child report
            // the wait by throwing.
            const DeferredChildren::LookupMode waiting(mDeferred, true);
            BuildActionElement(element);
        } catch (const WaitForChildren& wait) {
            waitFor = wait.entry;
        }
    }
    if (!waitFor)
        return;
    const XmlAttribute* title = Attribute(element, "title");
    mDeferred.Wait(*waitFor, walk, leaf,
                   title ? mShared.BasicShared::ResolveConstants(ValueOf(*title)) : std::string());
    // Keeps BuildActionsNode from dropping the walk record that the registered index points to.
    mActionWalks[walk].waited = true;
}

// Finds the wait without starting the build. Null does not mean the element is valid: with a
// missing name or connector attribute, or a component that already exists, the normal build goes
// ahead and reports any error itself.
DeferredChildren::Entry* UIBuilder::FirstLookupWaitingFor(XmlNode& element)
{
    // A connection looks its source up first, an expression the destination of its result.
    const std::string_view kind = NameOf(element);
    const bool connection = kind == "connect";
    if (!connection && kind != "expression")
        return nullptr;
    const char* target = connection ? "src" : "dest";
    const char* member = connection ? "signal" : "slot";
    const std::string name = mShared.GetAttributeString(&element, nullptr, target, {});
    const std::string connector = mShared.GetAttributeString(&element, nullptr, member, {});
    if (connector.empty() || name.empty() || mShared.components.contains(name))
        return nullptr;
    return mDeferred.Holding(name);
}

// Dispatches on the element name. Everything other than "actions", "connect" and "multi_connect"
// needs a title, under which the result is registered.
void UIBuilder::BuildActionElement(XmlNode& element)
{
    const std::string name(NameOf(element));
    if (name == "actions") {
        BuildActionsNode(element);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    if (name == "connect") {
        BuildConnectNode(element);
    } else if (name == "multi_connect") {
        BuildMultiConnectNode(element);
    } else {
        const std::string title =
            XMLUtils::GetRequiredStringAttribute(mShared, "title", &element, nullptr, name);
        LOG_NOTICE("gui", "[XML] Add actions ", name, " (", title, ")");
        if (name == "accessibilitylayer")
            ReadAccessibilityLayer(element, title);
        else
            RegisterAction(name, title, CreateAction(element, name, title));
    }
    // Reached only when the build completes, so an attempt that ends in a wait or an error adds no
    // time. Times add up per element name: two connects of 300 and 200 microseconds make 500 under
    // "connect".
    mActionTimes[name] +=
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count();
}

void UIBuilder::ReadAccessibilityLayer(XmlNode& element, const std::string& title)
{
    // Created at the first accessibility layer and reused for the later ones. Without a hook to
    // make it, the layer is logged and skipped, and the build goes on.
    if (!mAccessibilityLayers) {
        const SharedServiceHooks& hooks = mFactory.GetSharedServiceHooks();
        if (!hooks.makeAccessibilityLayers) {
            LOG_ERROR("gui", "No accessibility layers available for the accessibilitylayer ", title);
            return;
        }
        mAccessibilityLayers = hooks.makeAccessibilityLayers(*this);
    }
    mAccessibilityLayers->ReadTopLevelLayer(element, title, mShared);
}

// Takes over the action and keeps its title unique across both components and listeners, since
// FindSignals searches the two by the same name.
void UIBuilder::RegisterAction(const std::string& elementName, const std::string& title,
                               RegisteredListener action)
{
    if (!action.listener)
        THROW_UIBUILDER_ERROR("Actions - Node not existing " + elementName + " title = " + title);
    if (mShared.components.contains(title))
        THROW_UIBUILDER_ERROR("Name already used for component " + title + ".");
    // Fetched before the move below, which hands ownership to the map; the pointer kept in
    // mAddedListeners does not own the listener.
    ISmartComponentListener* listener = action.listener.get();
    if (!mShared.listeners.emplace(title, std::move(action)).second)
        THROW_UIBUILDER_ERROR("ComponentListener " + title + " already found.");
    if (mLateBuilds > 0)
        mAddedListeners.push_back(listener);
}

RegisteredListener UIBuilder::CreateAction(XmlNode& node, const std::string& elementName,
                                           const std::string& title)
{
    if (const ActionFactory::Creator* create = mActionFactory.Find(elementName))
        return (*create)(ActionCreation{node, elementName, title, mShared, *this});
    return CreateCustomAction(node, title);
}

RegisteredListener UIBuilder::CreateCustomAction(XmlNode&, const std::string&)
{
    // An empty listener makes RegisterAction throw, so an element name the factory does not know
    // ends as an error there.
    return {};
}

bool UIBuilder::BuildConnectNode(XmlNode& element)
{
    std::string signal;
    std::string source;
    Signals* signals = ReadSignalConnectorAttributes(mShared, element, signal, source);
    const std::string slot =
        XMLUtils::GetRequiredStringAttribute(mShared, "slot", &element, nullptr, "connect");
    const std::string destination =
        XMLUtils::GetRequiredStringAttribute(mShared, "dest", &element, nullptr, "connect");
    if (!signals)
        THROW_UIBUILDER_ERROR("connect: Attribute (src) required not defined");
    const XmlAttribute* subname = Attribute(element, "subname");
    // Without subname, or with it false, the destination is one exact name; "*" broadcasts
    // regardless of subname.
    if (destination == "*" || (subname && xml_tools::GetAttributeBool("connect", subname))) {
        const DeferredChildren::LookupMode building(mDeferred, false);
        BroadcastConnection(signals, signal, source, slot, destination);
        return true;
    }
    if (ConnectWhenBuilt(signals, signal, source, slot, destination))
        return true;
    // A source built already may send at once: what it reaches is built now.
    const DeferredChildren::LookupMode building(mDeferred, false);
    if (!SignalConnector(signals, mShared.GetSlotsByName(destination)).Connect(signal, slot))
        THROW_UIBUILDER_ERROR(CannotConnectText(signal, source, slot, destination));
    return true;
}

// Returns true if the connection was left for later, false if the caller must make it now. It is
// postponed only when the source is a listener that can resend and the destination is still
// deferred, because signals sent before the connection exists have to be repeated.
bool UIBuilder::ConnectWhenBuilt(Signals* signals, const std::string& signal, const std::string& source,
                                 const std::string& slot, const std::string& destination)
{
    const auto listener = mShared.listeners.find(source);
    if (listener == mShared.listeners.end() || !mDeferred.Holds(destination))
        return false;
    auto* resends = dynamic_cast<IResendsSignals*>(listener->second.listener.get());
    if (resends == nullptr)
        return false;
    // The names are captured by value because this call's arguments are gone when the callback
    // runs. The two raw pointers are used only after the source's signals are found to be the same
    // as before.
    WhenBuilt(destination,
              [this, signals, resends, signal, source, slot, destination](SmartComponent& built) {
                  // The source may have gone with a later build that failed.
                  if (FindSignals(source) != signals)
                      return;
                  // Unlike an immediate connection, a failure here is logged and not thrown.
                  if (!SignalConnector(signals, &built.GetSlots()).Connect(signal, slot)) {
                      LOG_ERROR("gui", CannotConnectText(signal, source, slot, destination));
                      return;
                  }
                  resends->ResendSignals();
              });
    return true;
}

void UIBuilder::BroadcastConnection(Signals* signals, const std::string& signal, const std::string& source,
                                    const std::string& slot, const std::string& destination)
{
    // The loops below see registered entries only, so children still deferred must be built first
    // or the broadcast would miss them.
    mDeferred.BuildAll();
    for (const auto& [name, entry] : mShared.components)
        if (entry.slots && MatchesBroadcast(name, destination) &&
            !SignalConnector(signals, entry.slots).Connect(signal, slot))
            THROW_UIBUILDER_ERROR(CannotConnectText(signal, source, slot, name));
    // HasSlot is asked for the bare name, while Connect gets the full text with its arguments.
    // Listeners lacking the slot are passed over, whereas a matching component that refuses the
    // connection is an error.
    const std::string slotName = SlotNameOf(slot);
    for (const auto& [name, entry] : mShared.listeners)
        if (entry.slots && entry.slots->HasSlot(slotName) && MatchesBroadcast(name, destination))
            SignalConnector(signals, entry.slots).Connect(signal, slot);
}

// Connects every source with every destination. With a and b on both sides that makes four
// connections, or just a to b and b to a when self_connection is false; leaving the attribute out
// counts as true.
bool UIBuilder::BuildMultiConnectNode(XmlNode& element)
{
    const std::string signal =
        XMLUtils::GetRequiredStringAttribute(mShared, "signal", &element, nullptr, "multi_connect");
    const std::string slot =
        XMLUtils::GetRequiredStringAttribute(mShared, "slot", &element, nullptr, "multi_connect");
    const XmlAttribute* selfAttribute = Attribute(element, "self_connection");
    const bool selfConnection = !selfAttribute || xml_tools::GetAttributeBool("multi_connect", selfAttribute);
    std::vector<std::string> sources;
    std::vector<std::string> destinations;
    for (XmlNode* child = element.first_node(); child; child = child->next_sibling()) {
        const std::string_view childName = NameOf(*child);
        const XmlAttribute* name = Attribute(*child, "name");
        if (!name || (childName != "src" && childName != "dest"))
            THROW_UIBUILDER_ERROR("[multi_connect] Unknown node " + std::string(childName) +
                                  ", or missing name attribute");
        (childName == "src" ? sources : destinations).push_back(mShared.ResolveConstants(ValueOf(*name)));
    }
    // Checked before the first connection, so an incomplete element connects nothing.
    if (sources.empty() || destinations.empty())
        THROW_UIBUILDER_ERROR("[multi_connect] Missing sources or destinations");
    // Connected one by one: what they name is built now, so that none is connected twice.
    const DeferredChildren::LookupMode building(mDeferred, false);
    for (const std::string& source : sources)
        for (const std::string& destination : destinations) {
            if (!selfConnection && source == destination)
                continue;
            Signals* signals = FindSignals(source);
            if (!signals)
                THROW_UIBUILDER_ERROR("[multi_connect] Connector src (" + source +
                                      ") not found on component or listener");
            if (!SignalConnector(signals, mShared.GetSlotsByName(destination)).Connect(signal, slot))
                THROW_UIBUILDER_ERROR("[multi_connect] " +
                                      CannotConnectText(signal, source, slot, destination));
        }
    return true;
}

// Components come before listeners, and a component found ends the search even if its signals are
// null. Null can therefore also mean a known name without signals.
Signals* UIBuilder::FindSignals(const std::string& name) const
{
    if (const RegisteredComponent* component = mShared.FindRegisteredComponent(name))
        return component->signals;
    if (const auto listener = mShared.listeners.find(name); listener != mShared.listeners.end())
        return listener->second.signals;
    return nullptr;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
