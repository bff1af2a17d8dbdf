#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Simulator {

// A value of the units file with the path that names it in errors ("units[2].screen.width"; the
// whole document has the empty path).
// Every read checks the value's type and bounds and throws SimUnitsError naming the field.
class SimJsonField {
public:
    SimJsonField(const nlohmann::json& value, std::string path) : mValue(value), mPath(std::move(path)) {}

    bool Has(const char* key) const;
    // The member, which must be there.
    SimJsonField Member(const char* key) const;
    // The members of an array of at most maxCount values.
    std::vector<SimJsonField> Items(std::size_t maxCount) const;

    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    // A number, whole or not.
    double Number(std::int64_t min, std::int64_t max) const;
    bool Flag() const;
    std::string Text(std::size_t maxLength) const;

    // The member's value, or fallback when it is left out.
    std::int64_t Integer(const char* key, std::int64_t min, std::int64_t max, std::int64_t fallback) const;
    double Number(const char* key, std::int64_t min, std::int64_t max, double fallback) const;
    bool Flag(const char* key, bool fallback) const;
    std::string Text(const char* key, std::size_t maxLength, const std::string& fallback) const;

    const std::string& Path() const { return mPath; }
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    [[noreturn]] void FailOutside(std::int64_t min, std::int64_t max) const;

    const nlohmann::json& mValue;
    std::string mPath;
};

}  // namespace Velmara::Simulator
