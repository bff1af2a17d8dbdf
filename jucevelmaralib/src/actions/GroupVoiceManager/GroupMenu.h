#pragma once

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct GroupMenuItem {
    int resultId = 0;  // the group + 1
    std::string text;
};

// The groups a voice can be assigned to: those in use, and a new one while one is free.
struct GroupMenu {
    std::vector<GroupMenuItem> groups;  // ascending
    bool offersNewGroup = false;
    int newGroupId = 0;  // the result id of "Create New group": groupCount + 1
};

// The menu over the voices' groups (each in 0..groupCount - 1): one item per group in use, named
// prefix + (group + 1), and "Create New group" when fewer than groupCount groups are in use.
GroupMenu BuildGroupMenu(const std::vector<int>& voiceGroups, int groupCount, const std::string& prefix);

// The smallest group in 0..groupCount - 1 that no voice is in; -1 when all are in use.
int SmallestFreeGroup(const std::vector<int>& voiceGroups, int groupCount);

}  // namespace Velmara::JuceVelmaraLib
