#pragma once

#include <string>

// The names of the guideline issue codes and the geometry of the validator tab, apart from drawing.
namespace Velmara::JuceVelmaraLib::SoundDesignManager::Validator {

inline constexpr int kRowHeight = 25;
inline constexpr int kHeaderHeight = 20;
inline constexpr int kIndent = 12;
inline constexpr int kExportHeight = 40;

// The name of an issue code (0 to 47) as group headers and the CSV show it; empty for others.
std::string IssueTypeName(int code);
// A group's header: "<name> (<count>) ".
std::string GroupHeader(int code, int issueCount);

// A group of n issues built for a section of the given height: n rows plus header and margin, or
// half the height plus the margin when the rows need the whole height (its list then scrolls).
int GroupHeight(int issueCount, float sectionHeight);
// The height of a group's list in a group of that height.
int ListHeight(int issueCount, int groupHeight);

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};
// The frame of the errors or the warnings section in a tab W x H: the whole tab above the Export
// button when the other section is empty; else side by side when wide, errors above warnings when
// narrow.
Box SectionFrame(bool errors, bool otherEmpty, bool wide, int width, int height);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager::Validator
