/*
 * Works out which groups the voices use, to build a menu of them and to find a free one. Voice
 * groups count from 0, while menu ids and labels count from 1.
 */
#include "jucevelmaralib/src/actions/GroupVoiceManager/GroupMenu.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

std::vector<bool> GroupsInUse(const std::vector<int>& voiceGroups, int groupCount)
{
    std::vector<bool> used(static_cast<std::size_t>(std::max(groupCount, 0)), false);
    for (int group : voiceGroups)
        if (group >= 0 && group < groupCount)
            used[static_cast<std::size_t>(group)] = true;
    return used;
}

}  // namespace

// With voice groups {0, 2} and four groups the menu lists ids 1 and 3, and the new group entry
// gets id 5, past all real groups.
GroupMenu BuildGroupMenu(const std::vector<int>& voiceGroups, int groupCount, const std::string& prefix)
{
    GroupMenu menu;
    const std::vector<bool> used = GroupsInUse(voiceGroups, groupCount);
    for (int group = 0; group < groupCount; ++group)
        if (used[static_cast<std::size_t>(group)])
            menu.groups.push_back({group + 1, prefix + std::to_string(group + 1)});
    menu.offersNewGroup = static_cast<int>(menu.groups.size()) < groupCount;
    menu.newGroupId = groupCount + 1;
    return menu;
}

// Answers a group counted from 0, or -1 when none is free.
int SmallestFreeGroup(const std::vector<int>& voiceGroups, int groupCount)
{
    const std::vector<bool> used = GroupsInUse(voiceGroups, groupCount);
    const auto free = std::find(used.begin(), used.end(), false);
    return free == used.end() ? -1 : static_cast<int>(free - used.begin());
}

}  // namespace Velmara::JuceVelmaraLib
