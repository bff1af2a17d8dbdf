/*
 * Keeps one set of names behind a shared mutex: Add and Remove lock it exclusively, while GetNames
 * lets several readers in at once.
 */
#include "jucevelmaralib/src/Preset/FactoryBankNameRegistry.h"

#include <mutex>
#include <set>
#include <shared_mutex>

namespace Velmara::JuceVelmaraLib {

namespace {

struct FactoryBankNames {
    std::shared_mutex mutex;
    std::set<std::string> names;
};

FactoryBankNames& TheFactoryBankNames()
{
    // Built on the first call, which the language makes thread-safe, so callers in other static
    // initialisers also find it ready.
    static FactoryBankNames names;
    return names;
}

}  // namespace

void FactoryBankNameRegistry::Add(const std::string& name)
{
    FactoryBankNames& registry = TheFactoryBankNames();
    const std::unique_lock lock(registry.mutex);
    registry.names.insert(name);
}

void FactoryBankNameRegistry::Remove(const std::string& name)
{
    FactoryBankNames& registry = TheFactoryBankNames();
    const std::unique_lock lock(registry.mutex);
    registry.names.erase(name);
}

std::vector<std::string> FactoryBankNameRegistry::GetNames()
{
    FactoryBankNames& registry = TheFactoryBankNames();
    const std::shared_lock lock(registry.mutex);
    // The copy is made while the lock is held, so callers can iterate it freely.
    return {registry.names.begin(), registry.names.end()};
}

}  // namespace Velmara::JuceVelmaraLib
