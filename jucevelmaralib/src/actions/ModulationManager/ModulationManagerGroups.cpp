/*
 * Lets the XML address groups of widgets instead of single ones. A slot child becomes a slot of
 * the manager that passes its call on to a named slot of each member; a signal child joins one int
 * signal of the members, by Or or And, into a signal of the manager. Both find the members through
 * ReadGroupMembers and leave the work to an internal SignalDispatcher. The manager keeps the
 * dispatchers and the declared signals, as the registered functions and pointers lead into them.
 */
#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/actions/ModulationManager/ModulationManager.h"
#include "jucevelmaralib/src/actions/SignalDispatcher/SignalDispatcher.h"

#include "basictools/core/CException.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

std::string RequiredText(DeclarativeUI::SShared& shared, XmlNode& child, const char* name,
                         const std::string& title)
{
    return XMLUtils::GetRequiredStringAttribute(shared, name, &child, nullptr, title);
}

// The slot's std::function in the registry, to be registered again under another name.
template <typename Sig>
std::function<Sig> SlotFunction(DeclarativeUI::Slots& slots, const std::string& name)
{
    // Sig must be the exact signature of the stored function, as any_cast throws on another type.
    // AddGroupSlot therefore picks the dispatcher's kind and Sig from the same type text.
    DeclarativeUI::SignalSlotEntry entry;
    if (!slots.GetSlot(entry, name))
        VELMARA_THROW("ModulationManager: dispatcher slot " + name + " missing");
    return boost::any_cast<std::function<Sig>>(entry.value);
}

}  // namespace

std::vector<DeclarativeUI::SmartComponent*> ModulationManager::ReadGroupMembers(
    XmlNode& child, DeclarativeUI::SShared& shared, const char* attribute) const
{
    std::vector<int> groups;
    const std::string text = RequiredText(shared, child, attribute, GetListenerName());
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        // Each piece is an expression over the numeric constants, rounded to the nearest whole
        // number; an empty piece is skipped, so "1,,2" gives groups 1 and 2.
        if (comma > start)
            groups.push_back(static_cast<int>(std::lround(DeclarativeUI::EvaluateExpression(
                &shared.numericConstants, text.substr(start, comma - start)))));
        start = comma + 1;
    }
    return mAttributes.GroupMembers(groups);
}

void ModulationManager::AddGroupSlot(XmlNode& child, DeclarativeUI::SShared& shared)
{
    const std::string& title = GetListenerName();
    const std::string name = RequiredText(shared, child, "title", title);
    const std::vector<DeclarativeUI::SmartComponent*> members =
        ReadGroupMembers(child, shared, "transfer-to-group");
    const std::string slot = RequiredText(shared, child, "slot", title);
    const std::string type = RequiredText(shared, child, "type", title);
    // An unknown type first falls to the void kind; the check below throws before it is used.
    const char* kind = type == "string" ? "SignalAllString"
                       : type == "int"  ? "SignalAllInt"
                                        : "SignalAllVoid";
    if (type != "string" && type != "int" && type != "void")
        VELMARA_THROW(title + R"(: slot "type" must be "string", "int" or "void".)");
    auto& dispatcher = *mDispatchers.emplace_back(std::make_unique<SignalDispatcher>(
        title + "_internal_dispatcher", kind, 0, std::vector<std::string>{}));
    for (DeclarativeUI::SmartComponent* member : members)
        dispatcher.AddTarget(member, member->GetName(), slot);
    dispatcher.Configure();
    if (type == "string")
        RegisterSlot<void(const std::string&)>(name,
                                               SlotFunction<void(const std::string&)>(dispatcher, kind));
    else if (type == "int")
        RegisterSlot<void(int)>(name, SlotFunction<void(int)>(dispatcher, kind));
    else
        RegisterSlot<void()>(name, SlotFunction<void()>(dispatcher, kind));
}

void ModulationManager::AddGroupSignal(XmlNode& child, DeclarativeUI::SShared& shared)
{
    const std::string& title = GetListenerName();
    const std::string name = RequiredText(shared, child, "title", title);
    const std::vector<DeclarativeUI::SmartComponent*> members = ReadGroupMembers(child, shared, "from-group");
    const std::string signal = RequiredText(shared, child, "signal", title);
    if (RequiredText(shared, child, "type", title) != "int")
        VELMARA_THROW(title + R"(: signal "type" only supports "int".)");
    const std::string combine = RequiredText(shared, child, "combine", title);
    if (combine != "Or" && combine != "And")
        VELMARA_THROW(title + R"(: signal "combine" method must be "Or" or "And".)");
    // Signal and slot share the name: the dispatcher calls the slot, whose function emits the
    // signal. The lambda holds the raw pointer, which mDeclaredSignals keeps alive.
    auto& declared = mDeclaredSignals[name];
    declared = std::make_unique<boost::signals2::signal<void(int)>>();
    RegisterSignal(name, declared.get());
    RegisterSlot<void(int)>(name, [emit = declared.get()](int value) { (*emit)(value); });
    auto& dispatcher = *mDispatchers.emplace_back(std::make_unique<SignalDispatcher>(
        title + "_internal_dispatcher", combine, static_cast<std::uint32_t>(members.size()),
        std::vector<std::string>{}));
    dispatcher.AddTarget(this, title, name);
    dispatcher.Configure();
    // Input k belongs to member k: with And over S0, S2 and P0 the member signals go to And_0,
    // And_1 and And_2. The dispatcher was given members.size() as its count, so the two must
    // agree. A member without an int signal of that name fails the build.
    for (std::size_t k = 0; k < members.size(); ++k)
        if (!DeclarativeUI::SignalConnector(members[k], &dispatcher)
                 .Connect(signal, combine + "_" + std::to_string(k)))
            VELMARA_THROW(title + ": signal " + name + ": " + members[k]->GetName() + " has no int signal " +
                          signal);
}

}  // namespace Velmara::JuceVelmaraLib
