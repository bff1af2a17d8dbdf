#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A value bound to one '?' of a statement.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

// A statement or a fragment of one: text with '?' placeholders and the values bound to them, in
// order. Fragments concatenate with their values, so a composed condition never splices a value
// into the text. Several statements in one text take the values one statement after the other.
struct Sql {
    Sql() = default;
    Sql(const char* text) : text(text) {}
    Sql(std::string text) : text(std::move(text)) {}
    Sql(std::string text, std::vector<SqlValue> values) : text(std::move(text)), values(std::move(values)) {}

    Sql& operator+=(const Sql& other);

    std::string text;
    std::vector<SqlValue> values;
};

Sql operator+(Sql left, const Sql& right);

// One placeholder bound to the value.
Sql Bound(SqlValue value);
// Placeholders for the values joined by "," (empty for none).
Sql BoundList(const std::vector<std::int64_t>& values);

}  // namespace Velmara::JuceVelmaraLib
