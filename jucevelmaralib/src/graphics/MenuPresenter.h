#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Velmara::JuceVelmaraLib {

// Shows a built popup menu and answers the chosen item id, 0 when dismissed.
using MenuPresenter = std::function<int(juce::PopupMenu& menu, const juce::PopupMenu::Options& options)>;

// Shows the menu through the process's presenter: JUCE's modal menu unless one was set. Every
// popup menu of the widgets goes through here, so tests choose items without a modal loop.
int PresentMenu(juce::PopupMenu& menu, const juce::PopupMenu::Options& options);

// Replaces the process's presenter; null restores JUCE's menu. Message thread only.
void SetMenuPresenter(MenuPresenter presenter);

}  // namespace Velmara::JuceVelmaraLib
