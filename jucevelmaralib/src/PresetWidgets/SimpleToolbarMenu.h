#pragma once

#include <string>
#include <vector>

// The reduced preset toolbar's filter menu as data, without JUCE: what it lists and ticks, and what
// a chosen result stands for.
namespace Velmara::JuceVelmaraLib::SimpleToolbarMenu {

// What the menu is built from. The filter mode is the toolbar's own: 0 all, 1 one bank, 2 one type.
// The selected names are the first selected of the controller's banks and types filter sets, or "".
struct Input {
    std::vector<std::string> banks{};
    std::vector<std::string> types{};
    int filterMode = 0;
    std::string selectedBank{};
    std::string selectedType{};
    bool inlineDelete = false;
};

constexpr int kAllResult = 1;
constexpr int kDeleteResult = -1;

// One entry; a submenu holds its items in `children`, a separator only its kind.
struct Item {
    enum class Kind { item, separator, submenu };
    Kind kind = Kind::item;
    std::string text{};
    int result = 0;
    bool ticked = false;
    std::vector<Item> children{};
    bool operator==(const Item&) const = default;
};

// "ALL" (kAllResult, ticked in mode 0 or when both lists are empty), a separator, submenu "Banks"
// (results 2 to banks + 1, in list order), submenu "Types" (results after the banks); a bank or a
// type is ticked when the mode is its own and its name is the selected one. With inline delete,
// "Delete current" (kDeleteResult) and a separator close the menu. Empty lists give empty submenus.
std::vector<Item> Build(const Input& input);

// What a result of the menu built from `input` chooses: every preset, a bank or a type (its name),
// deleting the displayed preset (any negative result), or nothing (0 and results beyond the types).
struct Choice {
    enum class Kind { all, bank, type, deleteCurrent, dismissed };
    Kind kind = Kind::dismissed;
    std::string name{};
    bool operator==(const Choice&) const = default;
};
Choice ChoiceFor(const Input& input, int result);

// The filter mode after a choice: 0 for all, 1 for a bank, 2 for a type; `mode` for the others.
int FilterModeAfter(const Choice& choice, int mode);

}  // namespace Velmara::JuceVelmaraLib::SimpleToolbarMenu
