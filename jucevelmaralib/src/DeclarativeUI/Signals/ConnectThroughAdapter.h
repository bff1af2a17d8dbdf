#pragma once

// The adapted connection of every pair of signatures; included only by the files that
// instantiate it (AdaptersFrom*.cpp), so that each compiles a share of the pairs.

#include "jucevelmaralib/src/DeclarativeUI/Signals/AdapterClosure.h"
#include "jucevelmaralib/src/DeclarativeUI/Signals/SignalAdapters.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Tokenizes the argument list, fills an adapter of the slot's signature from it and connects a
// closure of the signal's signature under the slot text as written. False after a logged message.
template <typename SignalSig, typename SlotSig>
bool ConnectThroughAdapter(const AdaptedConnection& request)
{
    SignalConnector::Tokens tokens;
    if (!SignalConnector::TokenizeAdapterArgs(tokens, request.arguments, request.slot.name))
        return false;
    const std::function<SlotSig>* slot = SignalConnector::SlotFunction<SlotSig>(request.slot);
    if (!slot)
        return false;
    SignalAdapter<SlotSig> adapter;
    if (!adapter.template ParseAdapterArgs<SignalSig>(tokens, request.signal, request.slot))
        return false;
    const std::function<SignalSig> closure = AdapterClosure<SignalSig, SlotSig>(*slot, std::move(adapter));
    const SignalConnector& connector = request.connector;
    return SignalConnector::Connect<SignalSig>(connector.GetSource(), connector.GetDestination(),
                                               request.signal, request.signalName, request.slotText, closure);
}

template <typename SignalSig>
bool ConnectFromSignal(const AdaptedConnection& request)
{
    const std::optional<bool> connected =
        DispatchOnSignature(request.slot.kind, [&]<typename SlotSig>(std::type_identity<SlotSig>) {
            return ConnectThroughAdapter<SignalSig, SlotSig>(request);
        });
    if (!connected)
        LOG_LOCATED(::ELogLevel::error, "description", "This signal type does not exist");
    return connected.value_or(false);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
