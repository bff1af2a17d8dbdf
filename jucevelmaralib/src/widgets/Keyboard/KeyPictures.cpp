#include "jucevelmaralib/src/widgets/Keyboard/KeyPictures.h"

#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kPictureSource = "Velmara::JuceVelmaraLib::Keyboard::FillKeyTable";
constexpr const char* kBadName =
    "Keyboard bitmap name not well formed : key_up_MIDI_bounds_POSXSTART_POSXEND ";
constexpr const char* kBadPart =
    "Keyboard bitmap name not well formed : key_up_MIDI_bounds_POSXSTART_POSXEND_top ";

[[noreturn]] void FailPicture(const char* message, const KeyPictureFile& file, int line)
{
    throw CException(message + file.fullPath, kPictureSource, line);
}

int ToNumber(const std::string& token, const KeyPictureFile& file)
{
    return KeyNameNumber(token, kBadName + file.fullPath);
}

void AddPicture(KeyPictureTable& table, const KeyPictureFile& file, const KeyRange& range)
{
    const std::vector<std::string> tokens = SplitKeyName(file.stem);
    if (tokens.size() < 5)
        return;
    if (tokens[0] != "key" || tokens[3] != "bounds")
        FailPicture(kBadName, file, __LINE__);
    const int note = ToNumber(tokens[2], file);
    if (note < range.first || note >= range.first + range.count)
        return;
    const bool up = tokens[1] == "up";
    if (!up && tokens[1] != "down")
        FailPicture(kBadName, file, __LINE__);
    bool bottom = false;
    if (tokens.size() == 7) {
        table.split = table.split || up;
        if (tokens[6] != "top" && tokens[6] != "bottom")
            FailPicture(kBadPart, file, __LINE__);
        bottom = tokens[6] == "bottom";
    }
    const int x = static_cast<int>(static_cast<float>(ToNumber(tokens[4], file)) * range.xScale);
    KeyPictures& key = table.keys[note];
    (up ? (bottom ? key.upBottom : key.up) : (bottom ? key.downBottom : key.down)) = file.storedPath;
    (up ? key.upX : key.downX) = x;
}

// The distance from a white note down to the white note before it.
int PreviousWhiteDistance(int note)
{
    const int pitch = ((note % 12) + 12) % 12;
    return pitch == 0 || pitch == 5 ? 1 : 2;
}

}  // namespace

std::vector<std::string> SplitKeyName(const std::string& name)
{
    std::vector<std::string> tokens(1);
    for (const char c : name) {
        if (c == '_')
            tokens.emplace_back();
        else
            tokens.back() += c;
    }
    return tokens;
}

int KeyNameNumber(const std::string& part, const std::string& message)
{
    try {
        return std::stoi(part);
    } catch (const std::logic_error&) {
        throw CException(message, kPictureSource, __LINE__);
    }
}

void CheckFoundNotes(int found, int lowest, const KeyRange& range)
{
    if (found != range.count)
        throw CException("Nb keys in xml (" + std::to_string(range.count) +
                             ") is different of nb resources files (" + std::to_string(found) + ")",
                         kPictureSource, __LINE__);
    if (found > 0 && lowest != range.first)
        throw CException("Midi Note found in xml (" + std::to_string(range.first) + ") is not in the file (" +
                             std::to_string(lowest) + ")",
                         kPictureSource, __LINE__);
}

KeyPictureTable ScanKeyPictures(const std::vector<KeyPictureFile>& files, const KeyRange& range)
{
    KeyPictureTable table;
    for (const KeyPictureFile& file : files)
        AddPicture(table, file, range);
    CheckFoundNotes(static_cast<int>(table.keys.size()),
                    table.keys.empty() ? range.first : table.keys.begin()->first, range);
    return table;
}

bool EqualiseWhiteGaps(std::vector<LaidOutKey>& keys, int minimalSpacing)
{
    const auto previousOf = [&](const LaidOutKey& key) -> LaidOutKey* {
        if (IsBlackNote(key.note))
            return nullptr;
        const int previous = key.note - PreviousWhiteDistance(key.note);
        const auto found =
            std::find_if(keys.begin(), keys.end(), [&](const LaidOutKey& k) { return k.note == previous; });
        return found == keys.end() ? nullptr : &*found;
    };
    const auto gapTo = [](const LaidOutKey& key, const LaidOutKey& previous) {
        return key.downX - (previous.downX + previous.downWidth);
    };
    int smallest = 1000;
    for (const LaidOutKey& key : keys)
        if (const LaidOutKey* previous = previousOf(key))
            smallest = std::min(smallest, gapTo(key, *previous));
    const int target = std::max(smallest, minimalSpacing);
    bool changed = false;
    for (LaidOutKey& key : keys) {
        LaidOutKey* previous = previousOf(key);
        if (previous == nullptr || gapTo(key, *previous) == target)
            continue;
        const int extra = gapTo(key, *previous) - target;
        previous->downWidth += extra;
        previous->upWidth += extra;
        changed = true;
    }
    return changed;
}

std::vector<std::pair<int, bool>> SplitKeyStacking(int first, int count)
{
    const auto white = [](int note) { return !IsBlackNote(note); };
    std::vector<std::pair<int, bool>> order;
    for (int i = 0; i < count / 2; ++i) {
        const int low = first + i;
        const int high = first + count - 1 - i;
        order.insert(order.end(), {{low + 1, false}, {high - 1, false}, {low, true}, {high, true}});
        if (white(low) && white(low + 1))
            order.emplace_back(low + 1, false);
        if (white(high) && white(high - 1))
            order.emplace_back(high - 1, false);
    }
    if (white(first + count / 2))
        order.emplace_back(first + count / 2, true);
    return order;
}

}  // namespace Velmara::JuceVelmaraLib
