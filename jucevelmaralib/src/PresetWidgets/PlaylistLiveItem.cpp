/*
 * Styles, places and marks the buttons of the live playlist columns. ConfigureLiveItem runs once
 * for a new button, while PlaceLiveItem and FitLiveColumn can run again whenever the column's size
 * or scale changes. MarkSelection only repaints the background and leaves the toggle state alone.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveItem.h"

namespace Velmara::JuceVelmaraLib {

void PresetLiveComponent::MarkSelection(bool marked, const PlaylistLiveItemAttributes& attributes)
{
    mSelectionMarked = marked;
    const ButtonColours& colours = GetColours();
    // Read from the toggle state at the time of the call, so unmarking brings back the plain
    // background of that state.
    juce::Colour background = GetToggleState() ? colours.backgroundActive : colours.backgroundInactive;
    // A marked item that is off, with no hover colour set, keeps its inactive background.
    if (marked && GetToggleState())
        background = juce::Colour(attributes.backgroundActive);
    else if (marked && attributes.HasHoverColour())
        background = juce::Colour(attributes.hoverColour);
    Background().SetColour(background);
    repaint();
}

void ConfigureLiveItem(Button& item, DeclarativeUI::SmartComponent& column, const std::string& caption,
                       const PlaylistLiveItemAttributes& attributes)
{
    column.addAndMakeVisible(item);
    item.AttachToView();
    item.SetText(caption);
    item.Text().SetFontBase(column.Text().GetFontBase());
    item.Text().SetJustification(column.Text().GetJustification());
    item.Border().SetThickness(0.0f);
    item.SetTextColour(juce::Colour(attributes.textColourInactive));
    // Has to come before UpdateAfterChildrenLoading, as do the text colour and border, or the off
    // looks would miss them.
    item.Background().SetColour(column.Background().GetColour());
    // The off looks are taken from the item as it stands now.
    item.UpdateAfterChildrenLoading();
    ButtonToggleAttributes looks;
    looks.textColourActive = juce::Colour(attributes.textColourActive);
    looks.backgroundActive = juce::Colour(attributes.backgroundActive);
    item.SetToggleAttributes(looks);
    if (attributes.HasHoverColour())
        item.SetBackgroundColourHover(juce::Colour(attributes.hoverColour));
}

void PlaceLiveItem(Button& item, int index, int width, const LiveColumnGeometry& geometry)
{
    item.setBounds(0, geometry.ItemTop(index), width, geometry.itemHeight);
    item.Text().SetFontSize(geometry.fontHeight);
    // The text runs from textX to the item's right edge: width 200 and textX 15 leave 185 pixels.
    item.Text().SetRelativeBounds(
        juce::Rectangle<int>(geometry.textX, 0, width - geometry.textX, geometry.itemHeight).toFloat());
    // Comes last, once the bounds, font size and text area are all set.
    item.UpdateLabelLayout();
}

void FitLiveColumn(DeclarativeUI::SmartComponent& column, int count, const LiveColumnGeometry& geometry)
{
    column.setSize(column.getWidth(), geometry.ColumnHeight(count));
    // An empty column is hidden, so its 1 pixel of height does not show.
    column.setVisible(count > 0);
}

}  // namespace Velmara::JuceVelmaraLib
