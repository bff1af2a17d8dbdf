#pragma once

#include "jucevelmaralib/src/DeclarativeUI/NameHash.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Element names and what they create, keyed by the name's 64-bit hash (equal hashes are one entry).
template <typename Value>
class HashedNameTable {
public:
    // A name whose hash another name already has throws std::logic_error; the same name again
    // replaces its entry.
    void Register(std::string_view name, Value value)
    {
        const std::uint64_t hash = ComputeNameHash(name);
        const auto found = mEntries.find(hash);
        if (found != mEntries.end() && found->second.first != name)
            throw std::logic_error("Element name " + std::string(name) + " has the hash of " +
                                   found->second.first);
        mEntries[hash] = {std::string(name), std::move(value)};
    }

    // The value of the name's hash; null when none.
    const Value* Find(std::string_view name) const
    {
        const auto found = mEntries.find(ComputeNameHash(name));
        return found == mEntries.end() ? nullptr : &found->second.second;
    }

    // Every name registered, in no particular order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        names.reserve(mEntries.size());
        for (const auto& [hash, entry] : mEntries)
            names.push_back(entry.first);
        return names;
    }

private:
    std::unordered_map<std::uint64_t, std::pair<std::string, Value>> mEntries;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
