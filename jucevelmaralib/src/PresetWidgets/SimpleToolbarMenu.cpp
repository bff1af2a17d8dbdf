/*
 * Turns lists of banks and types into numbered menu entries, and a picked number back into the
 * choice it stands for. Build and ChoiceFor hold no state and share one numbering, so both must be
 * given the same lists: the types' numbers shift with the number of banks. FilterModeAfter then
 * gives the mode to build the next menu with.
 */
#include "jucevelmaralib/src/PresetWidgets/SimpleToolbarMenu.h"

namespace Velmara::JuceVelmaraLib::SimpleToolbarMenu {
namespace {

constexpr int kFirstBankResult = kAllResult + 1;

// Numbers rise in list order. A name that occurs twice gets two results, and both entries are
// ticked if it is the selected one.
Item NamesSubmenu(const std::string& title, const std::vector<std::string>& names, int firstResult,
                  bool modeIsOwn, const std::string& selected)
{
    Item submenu{.kind = Item::Kind::submenu, .text = title};
    int result = firstResult;
    for (const std::string& name : names)
        submenu.children.push_back(
            {.text = name, .result = result++, .ticked = modeIsOwn && name == selected});
    return submenu;
}

int FirstTypeResult(const Input& input)
{
    return kFirstBankResult + static_cast<int>(input.banks.size());
}

}  // namespace

std::vector<Item> Build(const Input& input)
{
    const bool nothingListed = input.banks.empty() && input.types.empty();
    std::vector<Item> items{
        {.text = "ALL", .result = kAllResult, .ticked = input.filterMode == 0 || nothingListed},
        {.kind = Item::Kind::separator},
        NamesSubmenu("Banks", input.banks, kFirstBankResult, input.filterMode == 1, input.selectedBank),
        NamesSubmenu("Types", input.types, FirstTypeResult(input), input.filterMode == 2, input.selectedType),
    };
    if (input.inlineDelete) {
        items.push_back({.text = "Delete current", .result = kDeleteResult});
        items.push_back({.kind = Item::Kind::separator});
    }
    return items;
}

Choice ChoiceFor(const Input& input, int result)
{
    // Negative results are taken out before any index is computed from them.
    if (result < 0)
        return {.kind = Choice::Kind::deleteCurrent};
    if (result == kAllResult)
        return {.kind = Choice::Kind::all};
    // Each index is valid only inside its own list. With 3 banks, result 6 gives bank index 4,
    // which is too large, and then type index 1; result 0 gives negative indexes and ends as
    // dismissed.
    const int bankIndex = result - kFirstBankResult;
    if (bankIndex >= 0 && bankIndex < static_cast<int>(input.banks.size()))
        return {.kind = Choice::Kind::bank, .name = input.banks[static_cast<size_t>(bankIndex)]};
    const int typeIndex = result - FirstTypeResult(input);
    if (typeIndex >= 0 && typeIndex < static_cast<int>(input.types.size()))
        return {.kind = Choice::Kind::type, .name = input.types[static_cast<size_t>(typeIndex)]};
    return {};
}

int FilterModeAfter(const Choice& choice, int mode)
{
    switch (choice.kind) {
        case Choice::Kind::all:
            return 0;
        case Choice::Kind::bank:
            return 1;
        case Choice::Kind::type:
            return 2;
        // Deleting or dismissing leaves the filter as it was.
        default:
            return mode;
    }
}

}  // namespace Velmara::JuceVelmaraLib::SimpleToolbarMenu
