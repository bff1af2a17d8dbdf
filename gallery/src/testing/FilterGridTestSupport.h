#pragma once

// Test support of the pages with filter grids: an item found by its text and the texts shown.

#include "jucevelmaralib/src/PresetWidgets/SimpleFilledComponent.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {

// The first item of that text; throws when the grid has none.
inline JuceVelmaraLib::EditableButton& GridItem(JuceVelmaraLib::SimpleFilledComponent& grid,
                                                const std::string& text)
{
    for (int i = 0; i < grid.GetItemCount(); ++i)
        if (grid.GetItem(i).GetText() == text)
            return grid.GetItem(i);
    throw std::runtime_error("no item " + text + " in " + grid.GetName());
}

// The texts of the visible items, in order.
inline std::vector<std::string> ShownItems(const JuceVelmaraLib::SimpleFilledComponent& grid)
{
    std::vector<std::string> texts;
    for (int i = 0; i < grid.GetItemCount(); ++i)
        if (grid.GetItem(i).isVisible())
            texts.push_back(grid.GetItem(i).GetText());
    return texts;
}

}  // namespace Velmara::Gallery::Testing
