#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "jucevelmaralib/src/DeclarativeUI/NameHash.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/LoggerOutputView.h"

#include <stdexcept>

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
    const std::uint64_t hash = ComputeNameHash(name);
    const auto found = mEntries.find(hash);
    if (found != mEntries.end() && found->second.name != name)
        throw std::logic_error("Element name " + std::string(name) + " has the hash of " +
                               found->second.name);
    mEntries[hash] = Entry{std::string(name), std::move(create), buildsOwnChildren};
}

const ComponentFactory::Entry* ComponentFactory::Find(std::string_view name) const
{
    const auto found = mEntries.find(ComputeNameHash(name));
    return found == mEntries.end() ? nullptr : &found->second;
}

void RegisterBuilderComponents(ComponentFactory& factory)
{
    const auto plain = [](const ComponentCreation& creation) {
        return std::make_unique<SmartComponent>(creation.title);
    };
    for (const char* name : {"smartcomponent", "label", "tuto_title"})
        factory.Register(name, plain);
    factory.Register("logger_output",
                     [](const ComponentCreation& creation) -> std::unique_ptr<SmartComponent> {
                         auto view = std::make_unique<LoggerOutputView>(creation.title);
                         view->InstallAsLogOutput();
                         return view;
                     });
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
