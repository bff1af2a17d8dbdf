#pragma once

// Test support: what JUCE's popup menus ask a look and feel for.

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::GraphicsTest {

// The height JUCE gives a popup menu item of text when the menu sets no standard item height.
inline int IdealPopupMenuItemHeight(juce::LookAndFeel& lookAndFeel)
{
    int width = 0;
    int height = 0;
    lookAndFeel.getIdealPopupMenuItemSize("Item", false, 0, width, height);
    return height;
}

}  // namespace Velmara::JuceVelmaraLib::GraphicsTest
