/*
 * Builds menu entries that carry a callback and, once a menu has been shown, returns the chosen
 * callback without running it. Ids and callbacks are matched by position: id n belongs to index n
 * - 1.
 */
#include "jucevelmaralib/src/PresetWidgets/ActionMenu.h"

#include "jucevelmaralib/src/graphics/MenuPresenter.h"

#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::ActionMenu {

juce::PopupMenu::Item Entry(const std::string& text, std::function<void()> action, bool enabled, bool ticked)
{
    juce::PopupMenu::Item item(juce::String::fromUTF8(text.c_str()));
    item.itemID = 1;  // numbered again when shown; JUCE asks for an id other than 0
    item.action = std::move(action);
    item.isEnabled = enabled;
    item.isTicked = ticked;
    return item;
}

std::function<void()> Choose(juce::PopupMenu& menu, const juce::PopupMenu::Options& options)
{
    std::vector<std::function<void()>> actions;
    for (juce::PopupMenu::MenuItemIterator entries(menu, true); entries.next();) {
        juce::PopupMenu::Item& item = entries.getItem();
        // Entries without an action, such as a submenu's heading, are passed over and use up no
        // number.
        if (item.action == nullptr)
            continue;
        actions.push_back(std::exchange(item.action, nullptr));
        item.itemID = static_cast<int>(actions.size());
    }
    const int chosen = PresentMenu(menu, options);
    // With three actions, 2 returns actions[1], while 0 or 4 returns an empty function.
    if (chosen < 1 || chosen > static_cast<int>(actions.size()))
        return {};
    return actions[static_cast<std::size_t>(chosen) - 1];
}

}  // namespace Velmara::JuceVelmaraLib::ActionMenu
