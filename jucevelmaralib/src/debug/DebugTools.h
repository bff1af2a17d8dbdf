#pragma once

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {
class Button;
}

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class SmartComponent;
class ISmartComponentListener;
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

namespace Velmara::JuceVelmaraLib::Debug {

// A button of the debug tools showing `text`: the menu colours ("popupmenu-bg", "popupmenu-text")
// when off, 0xFF00BCFA behind it when on; the listener hears it; visible and a JUCE child of
// `parent`, which keeps the returned button.
std::unique_ptr<Button> CreateDebugToolButton(DeclarativeUI::SmartComponent& parent,
                                              DeclarativeUI::ISmartComponentListener& listener,
                                              const std::string& name, const std::string& text,
                                              bool toggleable = false);

// Shows `text` in the title component (menu text colour, left justified, size 16) and makes it a
// visible JUCE child of `parent`.
void SetDebugToolTitle(DeclarativeUI::SmartComponent& title, DeclarativeUI::SmartComponent& parent,
                       const std::string& text);

}  // namespace Velmara::JuceVelmaraLib::Debug
