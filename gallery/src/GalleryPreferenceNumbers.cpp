/*
 * Keeps named numbers as formatted text in the preferences store when there is one, and in a map
 * otherwise.
 */
#include "gallery/src/GalleryPreferenceNumbers.h"

#include "tscc/src/Controller/preferences/IPreferences.h"
#include "tscc/src/Controller/preferences/PreferenceNumbers.h"

#include <algorithm>

namespace Velmara::Gallery {

void GalleryPreferenceNumbers::Set(const std::string& name, double number)
{
    if (mStore == nullptr) {
        mKept[name] = number;
        return;
    }
    // Narrowed to float before formatting, so precision beyond a float is lost here, as it is in
    // Get's cast for numbers held in the map.
    mStore->Set(name, Tessaro::FormatPreferenceFloat(static_cast<float>(number)));
    mStore->Save();
}

bool GalleryPreferenceNumbers::Get(const std::string& name, float& number) const
{
    if (mStore == nullptr) {
        const auto found = mKept.find(name);
        if (found == mKept.end())
            return false;
        number = static_cast<float>(found->second);
        return true;
    }
    const Tessaro::PreferenceEntries& entries = mStore->GetEntries();
    const auto found = std::find_if(
        entries.begin(), entries.end(),
        [&](const Tessaro::PreferenceEntry& entry) { return entry.name == name && !entry.device; });
    // An entry with empty text counts as not kept, just like a missing one.
    if (found == entries.end() || found->value.empty())
        return false;
    number = Tessaro::ReadPreferenceFloat(found->value);
    return true;
}

}  // namespace Velmara::Gallery
