#pragma once

#include "basictools/math/mapping/PotardMapping.h"

#include <concepts>
#include <type_traits>
#include <utility>
#include <variant>

namespace Velmara::MappingTools {

// Holds one tagged mapping kind in place (no heap), a pointer to another mapping that it does not
// own, or nothing.
class MappingHolder {
public:
    MappingHolder() = default;
    template <typename Kind>
    requires std::derived_from<Kind, IPotardMapping> MappingHolder(Kind kind)
        : mHeld(std::move(kind))  // implicit: factories return kinds
    {}
    // Refers to a mapping owned elsewhere; it must outlive the holder and its copies.
    explicit MappingHolder(IPotardMapping* external) : mHeld(external) {}

    // The held or referred mapping; null when the holder is empty.
    IPotardMapping* Get() { return const_cast<IPotardMapping*>(std::as_const(*this).Get()); }
    const IPotardMapping* Get() const
    {
        return std::visit(
            [](const auto& held) -> const IPotardMapping* {
                using Held = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<Held, std::monostate>)
                    return nullptr;
                else if constexpr (std::is_same_v<Held, IPotardMapping*>)
                    return held;
                else
                    return &held;
            },
            mHeld);
    }
    bool IsEmpty() const { return Get() == nullptr; }

private:
    std::variant<std::monostate, LinearPotardMapping, ReversePotardMapping, PolynomialPotardMapping,
                 InvPolynomialPotardMapping, ExponentialPotardMapping, BipolarExpPotardMapping,
                 BipolarPolynomialPotardMapping, BipolarVariableCenterInvPowPotardMapping,
                 EnveloppeTimeMapping, MixerTimeMapping, VuMeterMapping, HarmonicMapping,
                 PiecewiseLinearPotardMapping, InversePotardMapping, SemiToneToFreqMapping, IPotardMapping*>
        mHeld;
};

}  // namespace Velmara::MappingTools
