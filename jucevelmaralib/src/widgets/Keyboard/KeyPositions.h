#pragma once

#include "jucevelmaralib/src/widgets/Keyboard/KeyPictures.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

inline constexpr int kKeyPositionCount = 8;

// The pictures of one key of an eight-position keyboard, by position 1 to 8 (slot position - 1):
// the upper and the lower part, and the x both share.
struct KeyPositions {
    std::array<std::string, kKeyPositionCount> upper{};
    std::array<std::string, kKeyPositionCount> lower{};
    std::array<int, kKeyPositionCount> x{};
};

// One sub-folder of the picture folder: its name and its files.
struct KeyPositionFolder {
    std::string name;
    std::vector<KeyPictureFile> files;
};

// Reads folders named key_<note> whose files are named [lower_|upper_]pos_<n>_x_<x> or
// pos_<n>_x_<x>; other folders are logged and skipped, positions outside 1 to 8 logged and
// ignored. A badly formed file name or a note that is not a number throws CException naming it,
// as do a count of notes other than the range's or a lowest note other than its first.
std::map<int, KeyPositions> ScanKeyPositions(const std::vector<KeyPositionFolder>& folders,
                                             const KeyRange& range);

// The picture slot of a key's state: pressed, plus 2 with the black key on its left pressed, plus
// 4 with the white key on its left pressed.
int KeyPositionIndex(bool pressed, bool leftBlackPressed, bool leftWhitePressed);

// The key whose picture follows this one's state: the next note, or for a white key followed by
// a black one the white key after it.
int RightNeighbour(int note);

}  // namespace Velmara::JuceVelmaraLib
