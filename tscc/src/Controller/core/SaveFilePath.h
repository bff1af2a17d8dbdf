#pragma once

#include <string>

namespace Velmara::Tessaro {

class IUserPrompts;

// The extension a chooser's pattern names ("*.tsloft" gives "tsloft"); empty when the pattern is
// not a single "*.<extension>".
std::string PatternExtension(const std::string& pattern);

// The file a save chooser's answer names: the chosen path, with ".<extension>" added when it has
// no extension of its own. A file that only the added extension names is replaced when the user
// agrees (asked under title); empty when not, when nothing was chosen, or the extension is empty
// and the chosen path is returned as it is.
std::string SaveFilePath(IUserPrompts& prompts, const std::string& chosen, const std::string& extension,
                         const std::string& title);

}  // namespace Velmara::Tessaro
