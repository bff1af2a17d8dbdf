/*
 * Stands in where a preferences store is required but nothing is to be kept: changes are ignored,
 * and loading, saving and name checks all report false.
 */
#pragma once

#include "tscc/src/Controller/preferences/IPreferences.h"

namespace Velmara::Tessaro {

// A store that keeps nothing.
class NoPreferences final : public IPreferences {
public:
    std::string GetPreferenceFilePath() const override { return {}; }
    const PreferenceEntries& GetEntries() const override { return mEntries; }
    void Set(const std::string&, const std::string&, const std::optional<std::string>&) override {}
    void Remove(const std::string&, const std::optional<std::string>&) override {}
    bool Load() override { return false; }
    bool Save() override { return false; }
    bool IsValidName(const std::string&) const override { return false; }

private:
    // Gives GetEntries an object to refer to for as long as the store lives; being const, it stays
    // empty.
    const PreferenceEntries mEntries{};
};

}  // namespace Velmara::Tessaro
