#pragma once

#include <string>
#include <unordered_map>

// The item conversion file of the multi-column browsers' rows: one entry a line,
// "<entry name>;<image name>;<icon name>", which shows the entry with the images and the icon of
// other names.
namespace Velmara::JuceVelmaraLib {

// Names by entry key (an entry name in lower case, MCBItemKey); a key has no name of a kind its
// line left empty.
struct MCBItemConversions {
    std::unordered_map<std::string, std::string> imageNames;  // base name of the state images
    std::unordered_map<std::string, std::string> iconNames;   // name of the SVG icon
};

// An entry's key: its name with the ASCII letters in lower case.
std::string MCBItemKey(std::string name);

// The shared data folder (with its trailing "/"); empty when there is none.
std::string SharedFolderOrNone();

// The path of the file an item names: "${__SHARED__}" stands for the shared folder and
// "${IMG_SHARED_PATH_AN8}" for its "an8_images/" (both unknown without a shared folder); a name
// these leave unchanged is looked for in the resource folders, and stays as it is when none holds
// it. "\" is a separator like "/". Throws CException "Brackets mismatch in string: ..." for a
// reference without its "}".
std::string LocateItemConversionFile(const std::string& name, const std::string& sharedFolder);

// The file's entries: lines split at every ";" (empty fields kept, a trailing ";" adds none,
// "\r" dropped); a line of fewer than three fields or with an empty first field is skipped; the
// first field is the key as written (a key with capitals matches no entry) and the first line of a
// key wins. A missing file gives none, silently; a file
// that cannot be read logs the error "The item conversion file is not valid <path>" on "gui" and
// keeps the entries read before.
MCBItemConversions ReadItemConversionFile(const std::string& path);

}  // namespace Velmara::JuceVelmaraLib
