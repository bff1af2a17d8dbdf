#pragma once

#include <tsl/robin_map.h>

#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

// The build context's named numeric constants: the variables of every arithmetic expression in
// attribute values.
class ConstantTable {
public:
    using Map = tsl::robin_map<std::string, double>;
    using const_iterator = Map::const_iterator;

    const_iterator Find(std::string_view name) const { return mValues.find(std::string(name)); }
    const_iterator end() const { return mValues.end(); }
    const_iterator begin() const { return mValues.begin(); }
    bool Contains(std::string_view name) const { return Find(name) != end(); }
    // The value slot of a name, created as 0 when absent.
    double& GetDouble(const std::string& name) { return mValues[name]; }
    // Inserts unless present; false (old value kept) when the name exists.
    bool Insert(const std::string& name, double value) { return mValues.emplace(name, value).second; }
    void Set(const std::string& name, double value) { mValues[name] = value; }
    void Erase(const std::string& name) { mValues.erase(name); }
    std::size_t Size() const { return mValues.size(); }

private:
    Map mValues;
};

}  // namespace Velmara::JuceVelmaraLib
