/*
 * Builds a menu row that copies its look from the combobox, and wraps it in a menu component that
 * owns it and stretches it to its own bounds.
 */
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxIconItem.h"

namespace Velmara::JuceVelmaraLib {

ComboboxIconItem::ComboboxIconItem(const std::string& text, DeclarativeUI::SmartComponent& combobox,
                                   bool selected, juce::Colour activeColour)
    : SmartComponent(text), mSelected(selected)
{
    SetText(text);
    SetFont(combobox.Text().GetFont(), true);
    SetTextColour(combobox.Text().GetTextColour());
    const juce::Colour hover = combobox.HoverDrawable().Background().GetColour();
    // An unset or fully transparent hover colour is not copied, so the row keeps its own default.
    if (hover.getARGB() != 0x00FFFFFFu && !hover.isTransparent())
        HoverDrawable().SetFillColour(hover);
    if (selected)
        SetFillColour(activeColour);
    // Clicks go to the menu item under the row, which repaints it on hover.
    setInterceptsMouseClicks(false, false);
}

ComboboxIconItem::MenuRow::MenuRow(std::unique_ptr<ComboboxIconItem> row) : mRow(std::move(row))
{
    addAndMakeVisible(*mRow);
}

// Reports the row's current size, so the row must be given its size before the menu asks for it.
void ComboboxIconItem::MenuRow::getIdealSize(int& width, int& height)
{
    width = mRow->getWidth();
    height = mRow->getHeight();
}

void ComboboxIconItem::MenuRow::resized()
{
    mRow->setBounds(getLocalBounds());
}

}  // namespace Velmara::JuceVelmaraLib
