#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A combobox menu row drawn as a component ("uses-icon"): the combobox's font and text colour, its
// hover background, and the active background on the row of the current value.
class ComboboxIconItem : public DeclarativeUI::SmartComponent {
public:
    ComboboxIconItem(const std::string& text, DeclarativeUI::SmartComponent& combobox, bool selected,
                     juce::Colour activeColour);

    bool IsSelected() const { return mSelected; }

    // The row as the menu holds it: a custom menu component that owns and shows the row.
    class MenuRow : public juce::PopupMenu::CustomComponent {
    public:
        explicit MenuRow(std::unique_ptr<ComboboxIconItem> row);
        void getIdealSize(int& width, int& height) override;
        void resized() override;
        void paint(juce::Graphics& /*g*/) override {}

    private:
        std::unique_ptr<ComboboxIconItem> mRow;
    };

private:
    bool mSelected = false;
};

}  // namespace Velmara::JuceVelmaraLib
