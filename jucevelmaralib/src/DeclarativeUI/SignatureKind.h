#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The call signature of a named signal or slot; the value is stored in every registry entry.
enum SignatureKind : int {
    e_void_void = 0,
    e_void_int = 1,
    e_void_int_int = 2,
    e_void_int_int_int = 3,
    e_void_int_float = 4,
    e_void_string = 5,
    e_void_string_string = 6,
    e_void_string_int = 7,
    e_void_string_int_int = 8,
    e_void_double = 9,
    e_void_double_double = 10,
    e_void_double_int = 11,
    e_void_string_double = 12,
    e_void_bytes = 13,  // named, but nothing can be registered or connected with it
    e_void_string_string_string = 14,
    e_void_string_string_int = 15,
    e_void_string_string_double = 16,
};

inline constexpr int kSignatureKindCount = 17;

// The kind's name as messages show it ("e_void_int"); "unknown" outside the table.
const char* SignatureKindName(int kind);

namespace Signatures {

using String = const std::string&;
// The signature of every kind, by value; the reserved kind holds void.
using Table =
    std::tuple<std::type_identity<void()>, std::type_identity<void(int)>, std::type_identity<void(int, int)>,
               std::type_identity<void(int, int, int)>, std::type_identity<void(int, float)>,
               std::type_identity<void(String)>, std::type_identity<void(String, String)>,
               std::type_identity<void(String, int)>, std::type_identity<void(String, int, int)>,
               std::type_identity<void(double)>, std::type_identity<void(double, double)>,
               std::type_identity<void(double, int)>, std::type_identity<void(String, double)>,
               std::type_identity<void>, std::type_identity<void(String, String, String)>,
               std::type_identity<void(String, String, int)>,
               std::type_identity<void(String, String, double)>>;

template <typename Sig, std::size_t... I>
constexpr int IndexOf(std::index_sequence<I...>)
{
    int found = -1;
    ((std::is_same_v<std::tuple_element_t<I, Table>, std::type_identity<Sig>> ? (found = int(I), 0) : 0),
     ...);
    return found;
}

template <std::size_t I, typename F>
bool CallAt(F& f, std::optional<bool>& result)
{
    if constexpr (I != e_void_bytes)
        result = f(std::tuple_element_t<I, Table>{});
    return true;
}

template <typename F, std::size_t... I>
std::optional<bool> Dispatch(int kind, F& f, std::index_sequence<I...>)
{
    std::optional<bool> result;
    (void)((kind == int(I) && CallAt<I>(f, result)) || ...);
    return result;
}

}  // namespace Signatures

// The kind of a signature, fixed at compile time; only the 16 connectable signatures have one.
template <typename Sig>
inline constexpr SignatureKind kKindOf = [] {
    constexpr int kind = Signatures::IndexOf<Sig>(std::make_index_sequence<kSignatureKindCount>());
    static_assert(kind >= 0 && kind != e_void_bytes, "not a signal or slot signature");
    return static_cast<SignatureKind>(kind);
}();

// Calls f(std::type_identity<Sig>) with the signature of the kind and gives its result; nothing
// for the reserved kind and for values outside the table.
template <typename F>
std::optional<bool> DispatchOnSignature(int kind, F&& f)
{
    return Signatures::Dispatch(kind, f, std::make_index_sequence<kSignatureKindCount>());
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
