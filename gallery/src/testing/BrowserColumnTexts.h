#pragma once

// Test support of the gallery: what a column browser ("filebrowser") shows.

#include "jucevelmaralib/src/Browser/Browser.h"
#include "jucevelmaralib/src/Browser/BrowserAdapter.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {

// The row of that name in the column; throws std::runtime_error when it has none.
inline JuceVelmaraLib::DeclarativeUI::SmartComponent& BrowserRow(JuceVelmaraLib::Browser& browser,
                                                                 std::size_t column, const std::string& name)
{
    for (const auto& [node, item] : browser.GetAdapter().GetLists().at(column)->items)
        if (node->name == name)
            return *item.component;
    throw std::runtime_error("no row " + name + " in column " + std::to_string(column));
}

// The rows' texts of the visible columns, "*" after a selected one and "+" after a focused one.
inline std::vector<std::string> BrowserColumns(JuceVelmaraLib::Browser& browser)
{
    std::vector<std::string> columns;
    for (const auto& list : browser.GetAdapter().GetLists()) {
        if (!list->container->isVisible())
            continue;
        std::string text;
        for (std::size_t at = 0; at < list->container->GetOwnedChildCount(); ++at) {
            JuceVelmaraLib::DeclarativeUI::SmartComponent& row = *list->container->GetOwnedChildAt(at);
            const std::string& state = row.GetCurrentState();
            text += (text.empty() ? "" : " ") + row.GetOwnedChildAt(0)->GetText() +
                    (state == "selected"  ? "*"
                     : state == "focused" ? "+"
                                          : "");
        }
        columns.push_back(text);
    }
    return columns;
}

}  // namespace Velmara::Gallery::Testing
