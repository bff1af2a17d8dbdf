// Fuzz target of the preferences file: any file loads or is refused without fault, and what was
// loaded is saved and loads back the same.
#include "FuzzFile.h"

#include "tscc/src/Controller/preferences/Preferences.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using Velmara::Tessaro::Preferences;

namespace {

bool Same(const Velmara::Tessaro::PreferenceEntries& a, const Velmara::Tessaro::PreferenceEntries& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.name == y.name && x.value == y.value && x.device == y.device;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto& folder = Velmara::Fuzzing::Folder();
    Velmara::Fuzzing::WriteInput("prefs/preferences.xml", data, size);
    Preferences preferences("prefs/preferences.xml", folder.Path().string());
    if (!preferences.Load() || !preferences.Save())
        return 0;
    Preferences again("prefs/preferences.xml", folder.Path().string());
    if (!again.Load() || !Same(again.GetEntries(), preferences.GetEntries()))
        std::abort();
    return 0;
}
