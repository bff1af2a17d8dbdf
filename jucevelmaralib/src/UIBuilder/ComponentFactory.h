#pragma once

#include "jucevelmaralib/src/UIBuilder/HashedNameTable.h"

#include "declarativecore/SShared.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace juce {
class Component;
}

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class SmartComponent;
class ISmartComponentListener;
class IAccessibilityLayers;
class UIBuilder;

// The services of the "sharedcomponents" section that widget libraries above the builder make.
// Each maker publishes what it made in the build context; an unset maker leaves its element
// unavailable (logged).
struct SharedServiceHooks {
    // "messagemanager": the element's message manager, published as shared.messageManager.
    std::function<std::unique_ptr<SmartComponent>(XmlNode& element, const std::string& name, SShared& shared)>
        makeMessageManager;
    // The parameter tooltip manager that shows through the display, published as
    // shared.paramTooltipManager.
    std::function<std::unique_ptr<ISmartComponentListener>(juce::Component& display, SShared& shared)>
        makeParamTooltipManager;
    // The text tooltip manager that shows through the display, or for a null display through a
    // tooltip bubble of its own; published as shared.textTooltipManager.
    std::function<std::unique_ptr<ISmartComponentListener>(juce::Component* display, SShared& shared)>
        makeTextTooltipManager;
    // Registers a widget that has a tooltip text with shared.textTooltipManager (not null).
    std::function<void(SmartComponent& widget, SShared& shared)> addTextTooltip;
    // "multi_sample_memory" and "swappable_sample_memory": the element's memory under its title, for
    // shared.sampleMemories.
    std::function<RegisteredSampleMemory(XmlNode& element, const std::string& elementName,
                                         const std::string& title, SShared& shared)>
        makeSampleMemory;
    // The keyboard-access layers of a build, made at its first "accessibilitylayer" element.
    std::function<std::unique_ptr<IAccessibilityLayers>(UIBuilder& builder)> makeAccessibilityLayers;
};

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
    // Every element name registered, in no particular order.
    std::vector<std::string> Names() const { return mEntries.Names(); }
    // What reads the widgets' "fx" attributes into their effect stacks; a builder hands it to
    // its builds. Unset, an element with effects fails the build.
    void SetEffectsCreator(decltype(BasicShared::effectsCreator) creator)
    {
        mEffectsCreator = std::move(creator);
    }
    const decltype(BasicShared::effectsCreator)& GetEffectsCreator() const { return mEffectsCreator; }

    SharedServiceHooks& GetSharedServiceHooks() { return mSharedServices; }
    const SharedServiceHooks& GetSharedServiceHooks() const { return mSharedServices; }

    // Whether the component has the class of the preset toolbar's part of that title (the builder's
    // ConnectPresetToolbar); the preset widget library sets it. Unset, no component is a part.
    using PresetToolbarPartCheck =
        std::function<bool(std::string_view title, const SmartComponent& component)>;
    void SetPresetToolbarPartCheck(PresetToolbarPartCheck check) { mPresetToolbarPart = std::move(check); }
    const PresetToolbarPartCheck& GetPresetToolbarPartCheck() const { return mPresetToolbarPart; }

private:
    HashedNameTable<Entry> mEntries;
    decltype(BasicShared::effectsCreator) mEffectsCreator;
    SharedServiceHooks mSharedServices;
    PresetToolbarPartCheck mPresetToolbarPart;
};

// The creator of an element whose widget's parameters may be assigned to MIDI controllers: after
// `create`, every bound parameter of the widget gets the builder's MIDI assignment manager.
ComponentFactory::Creator WithMidiAssignment(ComponentFactory::Creator create);

// The element names whose classes this library and the smart component library hold:
// "smartcomponent", "label", "tuto_title", "cpumeter", "logger_output", "smartcomponentmousegroup",
// "dropcomponentmousegroup" and "smartcomponentover".
void RegisterBuilderComponents(ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
