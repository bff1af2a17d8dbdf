#pragma once

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The parts of a text between the separators, empty ones kept.
std::vector<std::string> SplitAt(const std::string& text, char separator);

// A "display-order" text ("7_0-2_5": indices and ranges joined by "_") as parameter indices in
// display order, for a parameter of `count` values. Throws CException naming the component and
// `location`: a range whose text does not read back the same, runs backwards or starts below 0
// is "not well formed", more entries than values "not well formed (idxVstX_idxVstY_...)", a token
// that is no number "invalid stoi argument" or "stoi argument out of range".
std::vector<int> ParseDisplayOrder(const std::string& text, int count, const std::string& componentName,
                                   const char* location);

// Which parameter index each display position of a combobox shows, and back (-1: none).
// Positions [0, menuItems) are the menu's own items, [menuItems, displayEntries) submenu items.
struct DisplayMapping {
    std::vector<int> paramToDisplay;
    std::vector<int> displayToParam;
    int displayEntries = 0;
    int menuItems = 0;

    // The identity over `count` values.
    void Reset(int count);
    // The listed parameter indices in display order; the others are not displayed. Throws
    // "out of order for indexParam <p>" or "... for indexDisplay <i>".
    void SetOrder(const std::vector<int>& params, const std::string& componentName);
    // Appends the parameter indices at the next free display positions and returns those
    // positions. Throws "display-order <text> ... out of order for indexParam <n>" when no
    // position is free or an index is not a value of the parameter.
    std::vector<int> AddSubMenu(const std::vector<int>& params, const std::string& text,
                                const std::string& componentName);
    int Count() const { return static_cast<int>(paramToDisplay.size()); }
};

}  // namespace Velmara::JuceVelmaraLib
