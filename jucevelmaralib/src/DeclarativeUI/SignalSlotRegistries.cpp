#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include "basictools/log/CLog.h"

#include <set>
#include <tuple>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

enum class LookUpResult { Found, NotCreated, Missing };

// The lookup shared by both registries: the entry, else the owner's on-demand hook.
template <typename Hook>
LookUpResult LookUp(const tsl::robin_map<std::string, SignalSlotEntry>& entries, SignalSlotEntry& entry,
                    const std::string& name, Hook&& registerOnDemand)
{
    auto found = entries.find(name);
    if (found == entries.end()) {
        if (!registerOnDemand(name))
            return LookUpResult::NotCreated;
        found = entries.find(name);
        if (found == entries.end())
            return LookUpResult::Missing;
    }
    entry = found->second;
    return LookUpResult::Found;
}

}  // namespace

bool ConnectionKey::operator<(const ConnectionKey& other) const
{
    if (destination != other.destination)
        return std::less<Slots*>()(destination, other.destination);
    return std::tie(signalName, slotName) < std::tie(other.signalName, other.slotName);
}

Signals::~Signals()
{
    for (const auto& [key, connection] : mConnections)
        if (key.destination)
            key.destination->UnregisterConnection(key.source);
}

void Signals::Register(SignalSlotEntry entry)
{
    const std::string name = entry.name;
    if (!mSignals.emplace(name, std::move(entry)).second)
        LOG_WARNING("internal", "[RegisterSignal] signal is registered for the second time : ", name);
}

bool Signals::GetSignal(SignalSlotEntry& entry, const std::string& name)
{
    switch (
        LookUp(mSignals, entry, name, [this](const std::string& n) { return RegisterSignalOnDemand(n); })) {
        case LookUpResult::Found:
            return true;
        case LookUpResult::NotCreated:
            LOG_LOCATED(::ELogLevel::warning, "internal", "this signal has not been created: ", name);
            return false;
        case LookUpResult::Missing:
            LOG_LOCATED(::ELogLevel::error, "internal",
                        "SHOULD NEVER HAPPEN - this signal is not registered: ", name);
            return false;
    }
    return false;
}

boost::signals2::connection* Signals::FindConnection(const ConnectionKey& key)
{
    const auto found = mConnections.find(key);
    return found == mConnections.end() ? nullptr : &found->second;
}

void Signals::StoreConnection(const ConnectionKey& key, const boost::signals2::connection& connection)
{
    mConnections[key] = connection;
}

bool Signals::EraseConnection(const ConnectionKey& key)
{
    return mConnections.erase(key) > 0;
}

std::vector<ConnectionKey> Signals::ConnectionKeys() const
{
    std::vector<ConnectionKey> keys;
    keys.reserve(mConnections.size());
    for (const auto& [key, connection] : mConnections)
        keys.push_back(key);
    return keys;
}

Slots::~Slots()
{
    // Copies: the disconnections below edit both maps.
    const std::map<Signals*, int> counts = mSourceCounts;
    for (const auto& [source, count] : counts) {
        if (count == 0)
            continue;
        const std::vector<ConnectionKey> keys = source->ConnectionKeys();
        const std::set<ConnectionKey> ordered(keys.begin(), keys.end());
        for (const ConnectionKey& key : ordered)
            if (key.destination == this && key.source == source)
                key.Disconnect();
    }
}

void Slots::Register(SignalSlotEntry entry)
{
    const std::string name = entry.name;
    if (!mSlots.emplace(name, std::move(entry)).second)
        LOG_WARNING("internal", "[RegisterSlot] slot is registered for the second time : ", name);
}

bool Slots::GetSlot(SignalSlotEntry& entry, const std::string& name)
{
    switch (LookUp(mSlots, entry, name, [this](const std::string& n) { return RegisterSlotOnDemand(n); })) {
        case LookUpResult::Found:
            return true;
        case LookUpResult::NotCreated:
            LOG_LOCATED(::ELogLevel::warning, "internal", "this slot has not been created: ", name);
            return false;
        case LookUpResult::Missing:
            LOG_LOCATED(::ELogLevel::error, "internal",
                        "SHOULD NEVER HAPPEN - this slot is not registered: ", name);
            return false;
    }
    return false;
}

void Slots::UnregisterConnection(Signals* source)
{
    const auto found = mSourceCounts.find(source);
    if (found == mSourceCounts.end() || found->second == 0) {
        LOG_ERROR("gui", "Unregistering an inexistent connection.");
        return;
    }
    if (found->second == 1)
        mSourceCounts.erase(found);
    else
        --found->second;
}

int Slots::ConnectionCount(Signals* source) const
{
    const auto found = mSourceCounts.find(source);
    return found == mSourceCounts.end() ? 0 : found->second;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
