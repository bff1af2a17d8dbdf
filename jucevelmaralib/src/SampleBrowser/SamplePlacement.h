#pragma once

#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib {

// What the browser knows of where samples live, to place a sample parameter's value.
struct SamplePlacementContext {
    std::string sampleRoot{};
    std::string bankSubfolder{};  // empty for none
    std::string defaultBank{};
    bool folderMode = false;
    std::uint32_t chosenDepth = 0;  // explorer depth of the last chosen row
    bool hasCue = false;
};

// The bank (a bank name, or in folder mode the added folder's generic path) and the bank root
// ("Factory" or "User" with the subfolder suffix; in folder mode the folder holding the bank)
// that hold a sample, and the sample's path with "/" separators.
struct SamplePlacement {
    std::string bank;
    std::string bankRoot;
    std::string samplePath;
};

// Places a non-empty value. The bank is the value's folder (in folder mode that many levels
// higher as the chosen depth); the bank root its parent's name, or the parent's parent's name and
// the suffix with a subfolder, or the parent itself in folder mode with a subfolder; without a
// subfolder but with a cue, previousBankRoot is kept. A value inside the sample root (compared by
// file identity, false when either does not exist) whose bank root is neither "Factory" nor "User"
// with the suffix falls back to the default bank of "Factory".
SamplePlacement PlaceSample(const std::string& value, const SamplePlacementContext& context,
                            const std::string& previousBankRoot);

}  // namespace Velmara::JuceVelmaraLib
