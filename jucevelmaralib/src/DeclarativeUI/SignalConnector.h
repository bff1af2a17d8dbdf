#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include "basictools/log/CLog.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class SignalConnector;

// A connection through an argument list ("Slot($1, 'text')"), handed to the signal adapters.
struct AdaptedConnection {
    SignalConnector& connector;
    const SignalSlotEntry& signal;
    const SignalSlotEntry& slot;
    const std::string& signalName;
    std::string_view arguments;   // between the parentheses
    const std::string& slotText;  // as written: the key of the connection
};

// The signal adapters (one per pair of signatures); they tokenize the arguments with
// SignalConnector::TokenizeAdapterArgs and connect through SignalConnector::Connect<Sig>.
class ISignalAdapters {
public:
    virtual ~ISignalAdapters() = default;
    virtual bool ConnectAdapted(const AdaptedConnection& request) const = 0;
};

// The adapters of every pair of connectable signatures (Signals/SignalAdapters.cpp).
const ISignalAdapters& DefaultSignalAdapters();

// Joins a named signal of one registry to a named slot of another. The connections live in the
// registries; the connector only points at them. Failures are logged and answered false.
class SignalConnector {
public:
    using Tokens = std::vector<std::string_view>;

    // The adapters serve the slot texts with an argument list.
    SignalConnector(Signals* source, Slots* destination,
                    const ISignalAdapters& adapters = DefaultSignalAdapters());
    virtual ~SignalConnector() = default;

    // True when a new connection was made. A slot text ending in ")" goes through the adapters.
    bool Connect(const std::string& signalName, const std::string& slotText);
    // Both names exist and have the same signature.
    bool CheckConnection(const std::string& signalName, const std::string& slotName, SignalSlotEntry& signal,
                         SignalSlotEntry& slot);
    bool ConnectWithAdapter(const std::string& signalName, const std::string& slotText);
    bool Disconnect(const std::string& signalName, const std::string& slotText);
    bool IsConnected(const std::string& signalName, const std::string& slotText) const;

    // Splits an adapter's argument list at its commas; quoted tokens (' or `) keep their quotes.
    // The slot name serves the messages only.
    static bool TokenizeAdapterArgs(Tokens& tokens, std::string_view arguments, std::string_view slotName);

    // Connects the slot function to the signal of the entry and records the connection under
    // {source, signal name, destination, slot name}; a key is counted once in the destination,
    // also when a connection that ended is made again.
    template <typename Sig>
    static bool Connect(Signals* source, Slots* destination, const SignalSlotEntry& signalEntry,
                        const std::string& signalName, const std::string& slotName,
                        const std::function<Sig>& slot);

    // The slot's function of the signature; null (logged) when the entry holds none or an empty one.
    template <typename Sig>
    static const std::function<Sig>* SlotFunction(const SignalSlotEntry& slotEntry);

    Signals* GetSource() const { return mSource; }
    Slots* GetDestination() const { return mDestination; }

private:
    bool FindSignal(SignalSlotEntry& signal, const std::string& signalName) const;
    bool FindSlot(SignalSlotEntry& slot, const std::string& slotName) const;
    ConnectionKey KeyOf(const std::string& signalName, const std::string& slotText) const;

    Signals* mSource;
    Slots* mDestination;
    const ISignalAdapters* mAdapters;
};

template <typename Sig>
const std::function<Sig>* SignalConnector::SlotFunction(const SignalSlotEntry& slotEntry)
{
    const auto* function = boost::any_cast<std::function<Sig>>(&slotEntry.value);
    if (function && *function)
        return function;
    Velmara::LogError("internal", "[SignalConnector::Connect] any_cast<boost::signals2::slot<??? *> failed ");
    return nullptr;
}

template <typename Sig>
bool SignalConnector::Connect(Signals* source, Slots* destination, const SignalSlotEntry& signalEntry,
                              const std::string& signalName, const std::string& slotName,
                              const std::function<Sig>& slot)
{
    auto* const* signal = boost::any_cast<boost::signals2::signal<Sig>*>(&signalEntry.value);
    if (!signal || !*signal) {
        Velmara::LogError("internal",
                          "[SignalConnector::Connect] any_cast<boost::signals2::signal<??? *> failed ");
        return false;
    }
    const ConnectionKey key{source, signalName, destination, slotName};
    boost::signals2::connection* stored = source->FindConnection(key);
    if (stored && stored->connected()) {
        Velmara::LogError("internal", "[SignalConnector::Connect] connection already exists " + signalName);
        return false;
    }
    const boost::signals2::connection connection = (*signal)->connect(slot);
    if (stored) {
        *stored = connection;
        return true;
    }
    source->StoreConnection(key, connection);
    destination->CountConnection(source);
    return true;
}

// The connection of each signature is compiled once, beside the adapters from its signals
// (Signals/AdaptersFrom*.cpp).
#define VELMARA_SIGNAL_CONNECT(...)                                                                          \
    bool SignalConnector::Connect<__VA_ARGS__>(Signals*, Slots*, const SignalSlotEntry&, const std::string&, \
                                               const std::string&, const std::function<__VA_ARGS__>&)
extern template VELMARA_SIGNAL_CONNECT(void());
extern template VELMARA_SIGNAL_CONNECT(void(int));
extern template VELMARA_SIGNAL_CONNECT(void(int, int));
extern template VELMARA_SIGNAL_CONNECT(void(int, int, int));
extern template VELMARA_SIGNAL_CONNECT(void(int, float));
extern template VELMARA_SIGNAL_CONNECT(void(Signatures::String));
extern template VELMARA_SIGNAL_CONNECT(void(Signatures::String, Signatures::String));
extern template VELMARA_SIGNAL_CONNECT(void(Signatures::String, int));
extern template VELMARA_SIGNAL_CONNECT(void(Signatures::String, int, int));
extern template VELMARA_SIGNAL_CONNECT(void(double));
extern template VELMARA_SIGNAL_CONNECT(void(double, double));
extern template VELMARA_SIGNAL_CONNECT(void(double, int));
extern template VELMARA_SIGNAL_CONNECT(void(Signatures::String, double));
extern template VELMARA_SIGNAL_CONNECT(void(Signatures::String, Signatures::String, Signatures::String));
extern template VELMARA_SIGNAL_CONNECT(void(Signatures::String, Signatures::String, int));
extern template VELMARA_SIGNAL_CONNECT(void(Signatures::String, Signatures::String, double));

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
