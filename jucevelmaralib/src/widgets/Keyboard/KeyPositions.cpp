#include "jucevelmaralib/src/widgets/Keyboard/KeyPositions.h"

#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kPositionSource = "Velmara::JuceVelmaraLib::EightPositionsKeyboard::FillMapKeysInfos";
constexpr const char* kBadPositionName =
    "EightPositionsKeyboard bitmap name not well formed : key_up_MIDI_bounds_POSXSTART_POSXEND ";

int NumberIn(const std::string& token, const std::string& path)
{
    return KeyNameNumber(token, kBadPositionName + path);
}

void AddPosition(KeyPositions& key, const KeyPictureFile& file)
{
    const std::vector<std::string> t = SplitKeyName(file.stem);
    const bool parted = t.size() >= 5 && t[1] == "pos" && t[3] == "x";
    if (!parted && !(t.size() >= 4 && t[0] == "pos" && t[2] == "x"))
        throw CException(kBadPositionName + file.fullPath, kPositionSource, __LINE__);
    const std::size_t first = parted ? 1 : 0;
    const int position = NumberIn(t[first + 1], file.fullPath);
    const int x = NumberIn(t[first + 3], file.fullPath);
    if (position < 1 || position > kKeyPositionCount) {
        LOG_ERROR("gui", "[EightPositionsKeyboard] Position out of 1 to 8 ignored : ", file.fullPath);
        return;
    }
    const auto slot = static_cast<std::size_t>(position - 1);
    (parted && t[0] == "lower" ? key.lower : key.upper)[slot] = file.storedPath;
    key.x[slot] = x;
}

}  // namespace

std::map<int, KeyPositions> ScanKeyPositions(const std::vector<KeyPositionFolder>& folders,
                                             const KeyRange& range)
{
    std::map<int, KeyPositions> keys;
    for (const KeyPositionFolder& folder : folders) {
        const std::vector<std::string> tokens = SplitKeyName(folder.name);
        if (folder.name.empty())
            continue;
        if (tokens[0] != "key" || tokens.size() < 2) {
            LOG_ERROR("gui", "Folder found in EightPositionsKeyboard path is not a key : ", folder.name);
            continue;
        }
        const int note = NumberIn(tokens[1], folder.name);
        if (note < range.first || note >= range.first + range.count)
            continue;
        for (const KeyPictureFile& file : folder.files)
            AddPosition(keys[note], file);
    }
    CheckFoundNotes(static_cast<int>(keys.size()), keys.empty() ? range.first : keys.begin()->first, range);
    return keys;
}

int KeyPositionIndex(bool pressed, bool leftBlackPressed, bool leftWhitePressed)
{
    return (pressed ? 1 : 0) + (leftBlackPressed ? 2 : 0) + (leftWhitePressed ? 4 : 0);
}

int RightNeighbour(int note)
{
    if (IsBlackNote(note))
        return note + 1;
    return IsBlackNote(note + 1) ? note + 2 : note + 1;
}

}  // namespace Velmara::JuceVelmaraLib
