#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/HashedNameTable.h"

#include "declarativecore/SShared.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class UIBuilder;

// What an action creator receives: the element, its name and title (constants resolved), the
// build context and the builder.
struct ActionCreation {
    XmlNode& node;
    const std::string& elementName;
    const std::string& title;
    SShared& shared;
    UIBuilder& builder;
};

// An action ready for the build context's registry, with the registries it exposes.
template <typename Action>
RegisteredListener MakeRegisteredListener(std::unique_ptr<Action> action)
{
    RegisteredListener entry;
    if (!action)
        return entry;
    if constexpr (std::is_base_of_v<Signals, Action>)
        entry.signals = action.get();
    if constexpr (std::is_base_of_v<Slots, Action>)
        entry.slots = action.get();
    entry.listener = {action.release(), [](ISmartComponentListener* listener) { delete listener; }};
    return entry;
}

// The element-name table of the actions section, keyed like the component table by the name's
// hash. A creator answers an empty entry when it builds nothing.
class ActionFactory {
public:
    using Creator = std::function<RegisteredListener(const ActionCreation&)>;

    // The table every new builder starts from, holding the action names of this library.
    static ActionFactory& Standard();

    // A name whose hash another name already has throws std::logic_error.
    void Register(std::string_view name, Creator create) { mEntries.Register(name, std::move(create)); }
    const Creator* Find(std::string_view name) const { return mEntries.Find(name); }
    // Every action name registered, in no particular order.
    std::vector<std::string> Names() const { return mEntries.Names(); }

private:
    HashedNameTable<Creator> mEntries;
};

// The action names whose classes this library holds: "expression", "file-path-formatter" and
// "param_changed_notifier".
void RegisterBuilderActions(ActionFactory& factory);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
