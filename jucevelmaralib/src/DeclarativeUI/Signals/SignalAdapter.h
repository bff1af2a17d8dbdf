#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/DeclarativeUI/Signals/AdapterArguments.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

template <typename Slot>
class SignalAdapter;

// Where each argument of a slot comes from when an adapted signal fires: sourceIndices[i] is 0
// for constant i, or the number of the signal argument that feeds slot argument i.
template <typename... A>
class SignalAdapter<void(A...)> {
public:
    static constexpr int kArgumentCount = static_cast<int>(sizeof...(A));
    using Constants = std::tuple<std::remove_cvref_t<A>...>;

    Constants constants{};
    std::array<int, sizeof...(A)> sourceIndices{};

    // Fills the record from one token per slot argument; false after one logged message (later
    // tokens are then not converted).
    template <typename SignalSig>
    bool ParseAdapterArgs(const SignalConnector::Tokens& tokens, const SignalSlotEntry& signal,
                          const SignalSlotEntry& slot)
    {
        if (tokens.size() != sizeof...(A)) {
            LOG_LOCATED(::ELogLevel::error, "description", "Bad number of arguments for slot ", slot.name,
                        ". Expected ", kArgumentCount, ", got ", tokens.size(), ".");
            return false;
        }
        return ConvertEach<SignalSig>(tokens, signal.name, slot.name, std::index_sequence_for<A...>());
    }

private:
    template <typename SignalSig, std::size_t... I>
    bool ConvertEach(const SignalConnector::Tokens& tokens, const std::string& signalName,
                     const std::string& slotName, std::index_sequence<I...>)
    {
        return (ConvertAdapterArg<SignalSig>(std::get<I>(constants), sourceIndices[I],
                                             static_cast<int>(I) + 1, signalName, slotName, tokens[I]) &&
                ...);
    }
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
