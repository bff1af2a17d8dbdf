#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

// Popup menus whose entries carry their own action, shown through PresentMenu: the entries are
// numbered when the menu is shown, and the chosen one's action is handed back to run once the menu
// has closed (JUCE would post it itself; here it runs exactly once, under a test's presenter too).
namespace Velmara::JuceVelmaraLib::ActionMenu {

// An entry with its action; an entry without one (action null) can never be chosen.
juce::PopupMenu::Item Entry(const std::string& text, std::function<void()> action, bool enabled = true,
                            bool ticked = false);

// Numbers every entry that carries an action, submenus' included, from 1 in menu order, takes the
// actions out of the menu and shows it. The chosen entry's action, empty when the menu was dismissed.
std::function<void()> Choose(juce::PopupMenu& menu, const juce::PopupMenu::Options& options);

}  // namespace Velmara::JuceVelmaraLib::ActionMenu
