#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Debug {

// A predefined style found in a GUI file: its printed element, the file (relative to the
// resources folder) and its own reference (its title, such as "A:B").
struct FoundStyle {
    std::string text;
    std::string file;
    std::string reference;
};

// Finds the style whose title (cut at its first ":") is the name.
using StyleLookup = std::function<std::optional<FoundStyle>(const std::string& name)>;

// The styles a reference brings in, in order: the style it names, then, for a reference "A:B",
// those of "B", and so on up the chain. A name not found adds nothing and the chain goes on with
// the part after its ":". A name looked up before ends the chain, so a looping chain stops at its
// first repeat.
std::vector<FoundStyle> CollectStyleChain(const std::string& reference, const StyleLookup& lookup);

}  // namespace Velmara::JuceVelmaraLib::Debug
