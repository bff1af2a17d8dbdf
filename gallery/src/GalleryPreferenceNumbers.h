#pragma once

#include <map>
#include <string>

namespace Velmara::Tessaro {
class IPreferences;
}

namespace Velmara::Gallery {

// The preference numbers of the gallery's preset manager, by name: kept in the preferences store as
// the control center keeps its own (global entries, six decimals), the store saved at each change so
// that the next start finds them; without a store, in memory. The store (not owned) outlives this.
class GalleryPreferenceNumbers {
public:
    explicit GalleryPreferenceNumbers(Tessaro::IPreferences* store) : mStore(store) {}

    void Set(const std::string& name, double number);
    // False, `number` unchanged, when none of that name is kept.
    bool Get(const std::string& name, float& number) const;

private:
    Tessaro::IPreferences* mStore;
    std::map<std::string, double> mKept;
};

}  // namespace Velmara::Gallery
