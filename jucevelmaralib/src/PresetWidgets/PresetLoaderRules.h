#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::PresetLoaderRules {

// A type menu entry made of characteristics: its text (characteristics joined by "+") and the
// texts of its sub-entries.
struct CharacteristicMenu {
    std::string characteristics;
    std::vector<std::string> subEntries;
    bool operator==(const CharacteristicMenu&) const = default;
};

// The pieces of the text between separators; empty pieces are dropped, nothing is trimmed.
std::vector<std::string> SplitNonEmpty(const std::string& text, char separator);
// "entry[sub[sub;entry|default;default": entries split at ";", sub-entries after "[", and the
// default sub-entries after "|" for the entries without their own.
std::vector<CharacteristicMenu> ParseCharacteristicMenus(const std::string& text);
// The submenu name of a characteristics text: every "+" shown as a space.
std::string MenuLabel(std::string text);

// The entry a step lands on from entry `from` of `count`: the next one (or the one before), the
// other end with circular, none past an end without it.
std::optional<std::size_t> StepFrom(std::size_t from, std::size_t count, bool forward, bool circular);

// The group of each voice: all 0 for a single edited preset; otherwise a voice with a group label
// takes the group of the first earlier voice of the same preset name, a new one else; a voice
// without a label always a new one.
std::vector<int> GroupVoices(const std::vector<std::string>& names, const std::vector<bool>& hasLabel,
                             bool editedIsMulti);
// The first voice of each group, by ascending group; a voice of group -1 leads none.
std::vector<std::size_t> GroupLeaders(const std::vector<int>& groups);
// The smallest group number that no voice holds.
int FirstFreeGroup(const std::vector<int>& groups);
// Searching from the group `current` among the groups in order (backwards or forwards, wrapping
// around), the first other group whose flag in `free` is set; none when there is none. A current
// group not among them starts the search at the first (or the last) group.
std::optional<int> OtherFreeGroup(const std::vector<int>& groupsInOrder, const std::vector<bool>& free,
                                  int current, bool forward);
// The name with the group suffix " (<group>)" in place of the suffix it carried before (none the
// first time), whatever their lengths.
std::string WithGroupSuffix(const std::string& name, const std::string& previousSuffix, int group);
std::string GroupSuffix(int group);
// (pack, preset name) of "pack/name": the last component, extension included, and what is before
// its separator ('/' or '\\').
std::pair<std::string, std::string> SplitPackAndName(const std::string& path);

}  // namespace Velmara::JuceVelmaraLib::PresetLoaderRules
