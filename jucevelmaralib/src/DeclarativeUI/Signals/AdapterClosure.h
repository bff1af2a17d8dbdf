#pragma once

#include "jucevelmaralib/src/DeclarativeUI/Signals/SignalAdapter.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

template <typename SignalSig, typename SlotSig>
class AdapterClosure;

// Connected to a signal in place of a slot of another signature: picks each slot argument from
// the signal's arguments or the adapter's constants and calls the slot. A call converts
// nothing, copies no string and allocates nothing.
template <typename... S, typename... A>
class AdapterClosure<void(S...), void(A...)> {
public:
    using Adapter = SignalAdapter<void(A...)>;

    AdapterClosure(std::function<void(A...)> slot, Adapter adapter)
        : mSlot(std::move(slot)), mAdapter(std::move(adapter))
    {}

    void operator()(S... arguments) const { Call(std::tie(arguments...), std::index_sequence_for<A...>()); }

private:
    template <std::size_t I>
    using Value = std::tuple_element_t<I, typename Adapter::Constants>;

    template <typename Signal, std::size_t... I>
    void Call(const Signal& signal, std::index_sequence<I...>) const
    {
        mSlot(Pick<I>(signal, std::index_sequence_for<S...>())...);
    }

    // The signal argument that the source index names when it has the slot argument's type,
    // otherwise the constant.
    template <std::size_t I, typename Signal, std::size_t... K>
    const Value<I>& Pick(const Signal& signal, std::index_sequence<K...>) const
    {
        const Value<I>* chosen = &std::get<I>(mAdapter.constants);
        (Offer<K>(signal, mAdapter.sourceIndices[I], chosen), ...);
        return *chosen;
    }

    template <std::size_t K, typename Signal, typename V>
    static void Offer(const Signal& signal, int sourceIndex, const V*& chosen)
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<std::tuple_element_t<K, Signal>>, V>) {
            if (sourceIndex == static_cast<int>(K) + 1)
                chosen = &std::get<K>(signal);
        }
    }

    std::function<void(A...)> mSlot;
    Adapter mAdapter;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
