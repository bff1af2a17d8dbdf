/*
 * Fills the table that maps element names to widget creators, and wraps creators whose widgets
 * take MIDI assignments. Standard() fills one shared table on its first call. Register stores a
 * creator with its name and child flag, and Find gives that entry back, or null for an unknown
 * name.
 */
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/NameHash.h"
#include "jucevelmaralib/src/SmartComponent/MouseGroups.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/LoggerOutputView.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/UIBuilder/widgets/CpuMeter.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

ComponentFactory& ComponentFactory::Standard()
{
    static ComponentFactory standard = [] {
        ComponentFactory table;
        RegisterBuilderComponents(table);
        return table;
    }();
    return standard;
}

void ComponentFactory::Register(std::string_view name, Creator create, bool buildsOwnChildren)
{
    mEntries.Register(name, Entry{std::string(name), std::move(create), buildsOwnChildren});
}

const ComponentFactory::Entry* ComponentFactory::Find(std::string_view name) const
{
    return mEntries.Find(name);
}

// The returned creator holds the wrapped one by value, so it does not depend on the caller's copy.
ComponentFactory::Creator WithMidiAssignment(ComponentFactory::Creator create)
{
    return [create = std::move(create)](const ComponentCreation& creation) {
        std::unique_ptr<SmartComponent> widget = create(creation);
        // The cast gives null both for a widget of another class and for a creator that built
        // nothing, so either result passes through unchanged.
        if (auto* bound = dynamic_cast<IViewControlled*>(widget.get()))
            bound->InitMidiAssignables(creation.builder.GetMidiAssignmentManager(), widget.get());
        return widget;
    };
}

void RegisterBuilderComponents(ComponentFactory& factory)
{
    const auto plain = [](const ComponentCreation& creation) {
        return std::make_unique<SmartComponent>(creation.title);
    };
    for (const char* name : {"smartcomponent", "label", "tuto_title"})
        factory.Register(name, plain);
    // Widget appears in no parameter and cannot be deduced, hence the explicit operator() calls
    // below.
    const auto named = []<typename Widget>() {
        return [](const ComponentCreation& creation) -> std::unique_ptr<SmartComponent> {
            return std::make_unique<Widget>(creation.title);
        };
    };
    factory.Register("smartcomponentmousegroup", named.operator()<SmartComponentMouseGroup>());
    factory.Register("dropcomponentmousegroup", named.operator()<DropComponentMouseGroup>());
    factory.Register("smartcomponentover", named.operator()<SmartComponentOver>());
    factory.Register("cpumeter", CpuMeter::Create);
    factory.Register("logger_output",
                     [](const ComponentCreation& creation) -> std::unique_ptr<SmartComponent> {
                         auto view = std::make_unique<LoggerOutputView>(creation.title);
                         // Creating this element reaches beyond the GUI: from here on the view is
                         // the log's output, in place of a view installed earlier.
                         view->InstallAsLogOutput();
                         return view;
                     });
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
