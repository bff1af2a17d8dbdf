#pragma once

// Test support: what a popup menu lists, and the id of an entry found by its texts.

#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// One line per entry: "---" for a separator, "[x] " before a ticked text, "(off) " before a disabled
// one; a submenu's entries follow it, indented by two blanks.
inline std::vector<std::string> MenuLines(const juce::PopupMenu& menu, const std::string& indent = {})
{
    std::vector<std::string> lines;
    for (juce::PopupMenu::MenuItemIterator entries(menu); entries.next();) {
        const juce::PopupMenu::Item& item = entries.getItem();
        if (item.isSeparator) {
            lines.push_back(indent + "---");
            continue;
        }
        const std::string marks = std::string(item.isTicked ? "[x] " : "") + (item.isEnabled ? "" : "(off) ");
        lines.push_back(indent + marks + item.text.toStdString());
        if (item.subMenu != nullptr)
            for (std::string& line : MenuLines(*item.subMenu, indent + "  "))
                lines.push_back(std::move(line));
    }
    return lines;
}

// The top-level texts of the menu, separators left out.
inline std::vector<std::string> MenuTexts(const juce::PopupMenu& menu)
{
    std::vector<std::string> texts;
    for (juce::PopupMenu::MenuItemIterator entries(menu); entries.next();)
        if (!entries.getItem().isSeparator)
            texts.push_back(entries.getItem().text.toStdString());
    return texts;
}

// The entry at the path of texts (submenus first); null when there is none.
inline const juce::PopupMenu::Item* FindMenuItem(const juce::PopupMenu& menu,
                                                 const std::vector<std::string>& path)
{
    const juce::PopupMenu* level = &menu;
    const juce::PopupMenu::Item* found = nullptr;
    for (const std::string& text : path) {
        found = nullptr;
        if (level == nullptr)
            return nullptr;
        for (juce::PopupMenu::MenuItemIterator entries(*level); entries.next();)
            if (entries.getItem().text.toStdString() == text) {
                found = &entries.getItem();
                break;
            }
        if (found == nullptr)
            return nullptr;
        level = found->subMenu.get();
    }
    return found;
}

// Shows every menu to the test: `shown` keeps a copy of the last one, and the entry at `path` (when
// enabled) is chosen; an empty path, a missing or a disabled entry dismisses the menu.
class MenuChooser {
public:
    MenuChooser() = default;
    void Choose(std::vector<std::string> path) { mPath = std::move(path); }

    juce::PopupMenu shown;
    juce::PopupMenu::Options options;
    int menusShown = 0;

private:
    std::vector<std::string> mPath;
    ScopedMenuPresenter mPresenter{[this](juce::PopupMenu& menu, const juce::PopupMenu::Options& given) {
        shown = menu;
        options = given;
        ++menusShown;
        const juce::PopupMenu::Item* item = mPath.empty() ? nullptr : FindMenuItem(menu, mPath);
        return item != nullptr && item->isEnabled ? item->itemID : 0;
    }};
};

}  // namespace Velmara::JuceVelmaraLib::Testing
