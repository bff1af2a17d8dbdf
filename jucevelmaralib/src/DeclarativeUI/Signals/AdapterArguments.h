#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The four argument types of signals and slots; const and reference do not count.
enum class ArgumentType { Int, Float, Double, String };

template <typename T>
inline constexpr ArgumentType kArgumentTypeOf = [] {
    using Value = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Value, int>)
        return ArgumentType::Int;
    else if constexpr (std::is_same_v<Value, float>)
        return ArgumentType::Float;
    else if constexpr (std::is_same_v<Value, double>)
        return ArgumentType::Double;
    else {
        static_assert(std::is_same_v<Value, std::string>, "not a signal or slot argument type");
        return ArgumentType::String;
    }
}();

template <typename Sig>
struct SignatureArguments;

// The argument types of a signature, in order.
template <typename... A>
struct SignatureArguments<void(A...)> {
    static constexpr std::array<ArgumentType, sizeof...(A)> types{kArgumentTypeOf<A>...};
};

// One slot argument's token with what its messages name.
struct ArgumentSite {
    int position;  // from 1
    const std::string& signalName;
    const std::string& slotName;
    std::string_view token;
};

// For a token "$1", "$2" or "$3": whether the signal's argument can feed the slot argument (its
// number then goes to sourceIndex), after a logged message when it cannot. Nothing for any other
// token.
std::optional<bool> ResolveSignalReference(int& sourceIndex, std::span<const ArgumentType> signalArguments,
                                           ArgumentType slotArgument, const ArgumentSite& site);

// The token as a constant of the slot argument's type; false after a logged message.
bool ConvertConstant(int& value, const ArgumentSite& site);
bool ConvertConstant(float& value, const ArgumentSite& site);
bool ConvertConstant(double& value, const ArgumentSite& site);
bool ConvertConstant(std::string& value, const ArgumentSite& site);

// Where a slot argument of type T comes from: a signal argument of exactly that type
// (sourceIndex 1 to 3, value untouched) or a constant (sourceIndex 0). False after a logged
// message, with sourceIndex 0 and value as it was.
template <typename SignalSig, typename T>
bool ConvertAdapterArg(T& value, int& sourceIndex, int argumentPosition, const std::string& signalName,
                       const std::string& slotName, std::string_view token)
{
    sourceIndex = 0;
    const ArgumentSite site{argumentPosition, signalName, slotName, token};
    const std::optional<bool> reference =
        ResolveSignalReference(sourceIndex, SignatureArguments<SignalSig>::types, kArgumentTypeOf<T>, site);
    if (reference)
        return *reference;
    return ConvertConstant(value, site);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
