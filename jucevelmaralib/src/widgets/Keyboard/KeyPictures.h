#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The pictures of one key of a bitmap keyboard, by state; the bottom parts only when the pictures
// are split in two. x positions come from the file names, times the keyboard's x scale.
struct KeyPictures {
    std::string down;
    std::string downBottom;
    int downX = 0;
    std::string up;
    std::string upBottom;
    int upX = 0;
};

// A picture folder read into notes: ascending notes, and whether the pictures are split.
struct KeyPictureTable {
    std::map<int, KeyPictures> keys;
    bool split = false;
};

// The notes a keyboard shows and the factor on the names' x positions.
struct KeyRange {
    int first = 0;
    int count = 0;
    float xScale = 1.0f;
};

// One file of the folder: its name without extension, the path to store and the full path that
// messages name.
struct KeyPictureFile {
    std::string stem;
    std::string storedPath;
    std::string fullPath;
};

// Reads files named key_<up|down>_<note>_bounds_<x start>[_<x end>[_<top|bottom>]] in order (a
// later file for the same note and role wins). Names of fewer than five parts and notes outside the
// range are ignored. A badly formed name, or a note or x that is not a number, throws CException
// naming the file; so does a table whose notes are not exactly first .. first + count - 1.
KeyPictureTable ScanKeyPictures(const std::vector<KeyPictureFile>& files, const KeyRange& range);

// The parts of a picture or folder name between '_', empty parts kept.
std::vector<std::string> SplitKeyName(const std::string& name);
// The part read as std::stoi reads it; a part that is not a number throws CException(message).
int KeyNameNumber(const std::string& part, const std::string& message);
// Throws CException unless `found` notes were found, the lowest being the range's first.
void CheckFoundNotes(int found, int lowest, const KeyRange& range);

// A key's place along the row after layout, for the even-gap pass.
struct LaidOutKey {
    int note = 0;
    int downX = 0;
    int downWidth = 0;
    int upWidth = 0;
};

// Widens each white key so that the gap to the next white key is the smallest gap found (at least
// minimalSpacing). Keys are in ascending notes; a white key whose previous white note is absent is
// left alone. Returns whether any key changed.
bool EqualiseWhiteGaps(std::vector<LaidOutKey>& keys, int minimalSpacing);

// The order in which split keys are brought to the front so that each part overlaps its
// neighbours as drawn: (note, bottom part) pairs for keys first .. first + count - 1.
std::vector<std::pair<int, bool>> SplitKeyStacking(int first, int count);

}  // namespace Velmara::JuceVelmaraLib
