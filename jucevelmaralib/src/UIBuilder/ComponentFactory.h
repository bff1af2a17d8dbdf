#pragma once

#include "jucevelmaralib/src/UIBuilder/HashedNameTable.h"

#include "declarativecore/SShared.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class SmartComponent;
class UIBuilder;

// What a creation step receives: the element, its name and title (constants resolved), the build
// context and the builder.
struct ComponentCreation {
    XmlNode& node;
    const std::string& elementName;
    const std::string& title;
    SShared& shared;
    UIBuilder& builder;
};

// The element-name table of the component factory, keyed by the name's 64-bit hash. Every widget
// library registers its element names here; the builder copies the standard table when it is made.
class ComponentFactory {
public:
    using Creator = std::function<std::unique_ptr<SmartComponent>(const ComponentCreation&)>;

    struct Entry {
        std::string name;
        Creator create;
        // The widget reads or ignores its own children: the builder builds none.
        bool buildsOwnChildren = false;
    };

    // The table every new builder starts from, holding the element names of this library.
    static ComponentFactory& Standard();

    // Adds an element name. A name whose hash another name already has throws std::logic_error
    // (the same name again replaces its entry).
    void Register(std::string_view name, Creator create, bool buildsOwnChildren = false);
    // The entry of the name's hash; null when none.
    const Entry* Find(std::string_view name) const;
    // What reads the widgets' "fx" attributes into their effect stacks; a builder hands it to
    // its builds. Unset, an element with effects fails the build.
    void SetEffectsCreator(decltype(BasicShared::effectsCreator) creator)
    {
        mEffectsCreator = std::move(creator);
    }
    const decltype(BasicShared::effectsCreator)& GetEffectsCreator() const { return mEffectsCreator; }

private:
    HashedNameTable<Entry> mEntries;
    decltype(BasicShared::effectsCreator) mEffectsCreator;
};

// The element names whose classes this library and the smart component library hold:
// "smartcomponent", "label", "tuto_title", "logger_output", "smartcomponentmousegroup",
// "dropcomponentmousegroup" and "smartcomponentover".
void RegisterBuilderComponents(ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
