#pragma once

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib {

using NameTaken = std::function<bool(const std::string& name)>;

// The name, or when it is taken the first free "<name>_<n>" (n from 1, no upper bound), cut so
// that it fits a configuration's 127 characters.
std::string NumberedFreeName(const std::string& name, const NameTaken& taken);

// The name of an imported configuration: "_1" appended while taken; when the name grows too long
// for that, the first free numbered name of it.
std::string ImportedName(const std::string& name, const NameTaken& taken);

}  // namespace Velmara::JuceVelmaraLib
