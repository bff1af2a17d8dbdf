#pragma once

// Test support of the gallery: what a multi-column browser's columns show.

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {

// The rows' texts of each column that has rows, the selected row in brackets.
inline std::vector<std::string> Columns(JuceVelmaraLib::IMCBBrowser& browser)
{
    std::vector<std::string> columns;
    for (const JuceVelmaraLib::MCBBrowserListContainer* list : browser.GetLists()) {
        std::string text;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            const JuceVelmaraLib::IMCBBrowserItem* item = list->GetRow(row);
            const std::string name = item != nullptr ? item->GetText() : "?";
            text += (text.empty() ? "" : " ") +
                    (item != nullptr && item->IsSelected() ? "[" + name + "]" : name);
        }
        if (!text.empty())
            columns.push_back(text);
    }
    return columns;
}

// The row of that text in the column; throws std::runtime_error when it has none.
inline JuceVelmaraLib::IMCBBrowserItem& ColumnRow(JuceVelmaraLib::IMCBBrowser& browser, std::size_t column,
                                                  const std::string& text)
{
    const JuceVelmaraLib::MCBBrowserListContainer& list = *browser.GetLists().at(column);
    for (int row = 0; row < list.GetRowCount(); ++row)
        if (JuceVelmaraLib::IMCBBrowserItem* item = list.GetRow(row);
            item != nullptr && item->GetText() == text)
            return *item;
    throw std::runtime_error("no row " + text + " in column " + std::to_string(column));
}

}  // namespace Velmara::Gallery::Testing
