#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignatureKind.h"

#include <tsl/robin_map.h>
#include <boost/any.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class Signals;
class Slots;
class SmartComponent;

// One registered name. A signal's value is a non-owning pointer to the owner's
// boost::signals2::signal<Sig>; a slot's value is its own std::function<Sig>.
struct SignalSlotEntry {
    std::string name;
    int kind = e_void_void;
    boost::any value;
};

// One live connection, kept in its source's registry.
struct ConnectionKey {
    Signals* source = nullptr;
    std::string signalName;
    Slots* destination = nullptr;
    std::string slotName;  // the slot text as written, argument list included

    // Ordered by destination, then signal name, then slot name (the source is the map's owner).
    bool operator<(const ConnectionKey& other) const;
    // Disconnects and forgets the connection; false (logged) when the source does not hold it.
    bool Disconnect() const;
};

// What a widget asks its parameter binding for names it does not know itself.
class IRegisterSignalSlotListener {
public:
    virtual ~IRegisterSignalSlotListener() = default;
    virtual bool RegisterSignalOnDemand(SmartComponent* asker, const std::string& name) = 0;
    virtual bool RegisterSlotOnDemand(SmartComponent* asker, const std::string& name) = 0;
};

// The named signals of a component or action, and the connections made from them. The signal
// objects belong to the owner; this registry only points at them.
class Signals {
public:
    Signals() = default;
    // Tells every destination that the connections from here are gone.
    virtual ~Signals();
    Signals(const Signals&) = delete;
    Signals& operator=(const Signals&) = delete;

    // Creates a built-in signal the first time it is asked for; true when it registered it.
    virtual bool RegisterSignalOnDemand(const std::string& /*name*/) { return false; }

    // A second registration of a name keeps the first and logs a warning.
    template <typename Sig>
    void RegisterSignal(const std::string& name, boost::signals2::signal<Sig>* signal)
    {
        Register(SignalSlotEntry{name, kKindOf<Sig>, boost::any(signal)});
    }

    // A copy of the entry, creating it on demand; false (logged) when there is none.
    bool GetSignal(SignalSlotEntry& entry, const std::string& name);

    // The connection stored under the key, or null.
    boost::signals2::connection* FindConnection(const ConnectionKey& key);
    void StoreConnection(const ConnectionKey& key, const boost::signals2::connection& connection);
    // Removes the key; false when it was not stored.
    bool EraseConnection(const ConnectionKey& key);
    std::vector<ConnectionKey> ConnectionKeys() const;

private:
    void Register(SignalSlotEntry entry);

    tsl::robin_map<std::string, SignalSlotEntry> mSignals;
    std::map<ConnectionKey, boost::signals2::connection> mConnections;
};

// The named slots of a component or action, and how many connections each source holds into
// them.
class Slots {
public:
    Slots() = default;
    // Cuts every connection into this registry.
    virtual ~Slots();
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    virtual bool RegisterSlotOnDemand(const std::string& /*name*/) { return false; }

    // A second registration of a name keeps the first and logs a warning.
    template <typename Sig>
    void RegisterSlot(const std::string& name, std::function<Sig> slot)
    {
        Register(SignalSlotEntry{name, kKindOf<Sig>, boost::any(std::move(slot))});
    }

    bool GetSlot(SignalSlotEntry& entry, const std::string& name);
    // Whether the name is registered; neither creates it nor logs.
    bool HasSlot(const std::string& name) const { return mSlots.contains(name); }

    // One more live connection from the source.
    void CountConnection(Signals* source) { ++mSourceCounts[source]; }
    // One connection from the source ended.
    void UnregisterConnection(Signals* source);
    int ConnectionCount(Signals* source) const;

private:
    void Register(SignalSlotEntry entry);

    std::map<Signals*, int> mSourceCounts;
    tsl::robin_map<std::string, SignalSlotEntry> mSlots;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
