/*
 * Calls a slot chosen by name at run time, turning a text value into typed arguments. AnySignature
 * walks the Signatures list to turn a run-time match into a compile-time index, which picks the
 * argument types, the signal's name and the held signal. Send wraps SendToSlots and turns its
 * exceptions into a logged false. SendToSlots finds the slot, splits and converts the value,
 * connects and emits; the owner is expected to answer the connector's request for an unknown
 * signal name by calling Register.
 */
#include "jucevelmaralib/src/Tutorials/PreActionSignals.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"
#include "declarativecore/BasicShared.h"

#include <boost/signals2/signal.hpp>

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace {

using Text = const std::string&;

// Values drops references, so a const std::string& argument is held as a string of its own until
// the signal is emitted.
template <typename... Args>
struct Signature {
    using Sig = void(Args...);
    using Values = std::tuple<std::decay_t<Args>...>;
    static constexpr std::size_t kArgs = sizeof...(Args);
};

using Signatures =
    std::tuple<Signature<>, Signature<int>, Signature<int, int>, Signature<int, float>, Signature<Text>,
               Signature<Text, Text>, Signature<Text, int>, Signature<Text, int, int>, Signature<double>,
               Signature<double, double>, Signature<double, int>>;
constexpr std::size_t kSignatureCount = std::tuple_size_v<Signatures>;
// Same order as Signatures, since one index is used for both: index 2 is Signature<int, int> and
// "int_int". A new signature needs its name at the same position.
constexpr std::array<std::string_view, kSignatureCount> kNames{
    "void",           "int",    "int_int",       "int_float", "string", "string_string", "string_int",
    "string_int_int", "double", "double_double", "double_int"};

std::string FullName(std::size_t index)
{
    return "__Internal_PreAction" + std::string(kNames[index]);
}

// The std::stoi, std::stof and std::stod rules, with messages that name the conversion.
template <typename T>
T Convert(const std::string& token, const char* name, T (*convert)(const std::string&, std::size_t*))
{
    try {
        return convert(token, nullptr);
    } catch (const std::invalid_argument&) {
        // Thrown again with the same type, so Send logs "invalid stoi argument" for "x" sent to an
        // int slot.
        throw std::invalid_argument(std::string("invalid ") + name + " argument");
    } catch (const std::out_of_range&) {
        throw std::out_of_range(std::string(name) + " argument out of range");
    }
}

template <typename T>
T FromToken(const std::string& token)
{
    if constexpr (std::is_same_v<T, int>)
        return Convert<int>(token, "stoi",
                            [](const std::string& t, std::size_t* at) { return std::stoi(t, at); });
    else if constexpr (std::is_same_v<T, float>)
        return Convert<float>(token, "stof",
                              [](const std::string& t, std::size_t* at) { return std::stof(t, at); });
    else if constexpr (std::is_same_v<T, double>)
        return Convert<double>(token, "stod",
                               [](const std::string& t, std::size_t* at) { return std::stod(t, at); });
    else
        return token;
}

template <typename... Args, std::size_t... I>
std::tuple<std::decay_t<Args>...> ValuesOf(Signature<Args...>, const std::vector<std::string>& tokens,
                                           std::index_sequence<I...>)
{
    // The braces fix left-to-right evaluation, so with two bad tokens the first one throws.
    return std::tuple<std::decay_t<Args>...>{FromToken<std::decay_t<Args>>(tokens[I])...};
}

// Calls f with each signature index in turn until it answers true.
template <typename F>
bool AnySignature(F&& f)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        // The index travels as a type, which lets f use it as a template argument. The fold stops
        // at the first true.
        return (f(std::integral_constant<std::size_t, I>{}) || ...);
    }
    (std::make_index_sequence<kSignatureCount>());
}

template <typename S>
using SignalOf = std::unique_ptr<boost::signals2::signal<typename S::Sig>>;

template <typename Tuple>
struct HeldSignals;
template <typename... S>
struct HeldSignals<std::tuple<S...>> {
    using Type = std::tuple<SignalOf<S>...>;
};

// Disconnects the pair when the send ends, also when the slot throws.
struct ScopedDisconnect {
    DeclarativeUI::SignalConnector& connector;
    const std::string& signal;
    const std::string& slot;
    ~ScopedDisconnect() { connector.Disconnect(signal, slot); }
};

}  // namespace

struct PreActionSignals::Held {
    HeldSignals<Signatures>::Type signals;
};

PreActionSignals::PreActionSignals(DeclarativeUI::Signals& owner)
    : mOwner(owner), mHeld(std::make_unique<Held>())
{}

// Defined here, where Held is complete, because unique_ptr needs the full type to delete it.
PreActionSignals::~PreActionSignals() = default;

bool PreActionSignals::Register(const std::string& name)
{
    return AnySignature([&](auto index) {
        constexpr std::size_t I = decltype(index)::value;
        if (name != FullName(I))
            return false;
        // Kept once registered: the registry points at it.
        auto& signal = std::get<I>(mHeld->signals);
        // A repeated call keeps the existing signal and still answers true.
        if (!signal) {
            signal = std::make_unique<typename SignalOf<std::tuple_element_t<I, Signatures>>::element_type>();
            mOwner.RegisterSignal(name, signal.get());
        }
        return true;
    });
}

bool PreActionSignals::Send(const TutoPreSignal& signal, BasicShared& shared)
{
    try {
        return SendToSlots(signal, shared);
    } catch (const std::exception& error) {
        LOG_ERROR("gui", "Tutorials - [SendPreSignal] Slot destination doesn't exist ", error.what());
    }
    return false;
}

bool PreActionSignals::SendToSlots(const TutoPreSignal& signal, BasicShared& shared)
{
    DeclarativeUI::Slots* slots = shared.GetSlotsByName(signal.dest);
    if (!slots)
        throw std::runtime_error("'" + signal.dest + "' can't receive signals.");
    std::vector<std::string> tokens;
    stlutils::split(tokens, false, signal.value, "|");
    DeclarativeUI::SignalSlotEntry slot;
    if (!slots->GetSlot(slot, signal.slot)) {
        LOG_ERROR("gui", "Tutorials - [SendPreSignal] slot doesn't exist : ", signal.slot);
        return false;
    }
    // Stays empty when no signature matches the slot's kind, which the end of the method counts as
    // success.
    std::optional<bool> sent;
    AnySignature([&](auto index) {
        constexpr std::size_t I = decltype(index)::value;
        using S = std::tuple_element_t<I, Signatures>;
        if (slot.kind != DeclarativeUI::kKindOf<typename S::Sig>)
            return false;
        // Two or more arguments need the exact token count. With one argument extra tokens are
        // ignored, so "first|second" sends "first"; with none, whatever was split is ignored.
        if ((S::kArgs >= 2 && tokens.size() != S::kArgs) || tokens.size() < S::kArgs) {
            sent = false;
            return true;
        }
        // Converted before connecting, so a bad token throws while nothing is connected yet.
        const typename S::Values values = ValuesOf(S{}, tokens, std::make_index_sequence<S::kArgs>());
        const std::string name = FullName(I);
        DeclarativeUI::SignalConnector connector(&mOwner, slots);
        sent = connector.Connect(name, signal.slot);
        if (!*sent) {
            LOG_ERROR("gui", "Tutorials - [SendPreSignal] Couldn't connect signal ", name);
            return true;
        }
        // Declared after connector and name, which it refers to, so it is destroyed before them.
        const ScopedDisconnect disconnect{connector, name, signal.slot};
        // The held signal is dereferenced without a check: a successful Connect by this name
        // relies on Register having created it.
        std::apply(*std::get<I>(mHeld->signals), values);
        return true;
    });
    if (sent && !*sent)
        LOG_ERROR("gui", "Tutorials - [SendPreSignal] Couldn't send signal to",
                  slot.kind == DeclarativeUI::e_void_void ? " : " : "", signal.dest);
    return sent.value_or(true);
}

}  // namespace Velmara::JuceVelmaraLib
