#pragma once

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A combobox menu as data: built first, then shown (or inspected by tests). Item ids start at 1;
// 0 means dismissed.
struct ComboboxMenu {
    struct Item {
        int id = 0;
        std::string text;
        bool ticked = false;
        bool enabled = true;
        bool iconRow = false;  // shown as a ComboboxIconItem row
        bool separatorBefore = false;
    };
    struct SubMenu {
        std::string title;
        std::vector<Item> items;
    };

    std::string header;  // empty: no section header
    std::vector<Item> items;
    std::vector<SubMenu> subMenus;
    // The extra item toggling the second parameter; id 0 when there is none.
    Item additional;
};

}  // namespace Velmara::JuceVelmaraLib
