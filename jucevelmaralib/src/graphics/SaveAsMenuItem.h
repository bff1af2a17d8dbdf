#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>

namespace Velmara::JuceVelmaraLib {

// A child widget that lends its owner's popup menu a save-as item and runs it itself: the owner
// adds the item under an id of its choosing and, when the menu answers that id, hands it back
// here. The function editor's "Save as..." comes from its file browser child.
class ISaveAsMenuItem {
public:
    virtual ~ISaveAsMenuItem() = default;

    virtual void AddSaveAsItem(juce::PopupMenu& menu, int id, const std::string& text) = 0;
    // Asks for a name and saves under the extension (".xml").
    virtual void SaveAs(const std::string& extension) = 0;
};

}  // namespace Velmara::JuceVelmaraLib
