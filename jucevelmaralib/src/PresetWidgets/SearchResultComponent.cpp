/*
 * Paints one suggestion button and turns a press into a call on the search bar. The button holds
 * no filter logic: it passes on its index, and its owner switches it between the selected and
 * unselected looks. SetLooks has to run before ShowSelected, which paints with the hover colour
 * stored there.
 */
#include "jucevelmaralib/src/PresetWidgets/SearchResultComponent.h"

#include "jucevelmaralib/src/PresetWidgets/SearchResultDialog.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBarPresetBrowser.h"

namespace Velmara::JuceVelmaraLib {

SearchResultComponent::SearchResultComponent(FilterCategory category, const std::string& name, int index,
                                             SmartSearchBarPresetBrowser* searchBar)
    : SmartComponent(FilterCategoryName(category) + " " + name + " Filter Result"),
      mCategory(category),
      mSuggestion(name),
      mIndex(index),
      mSearchBar(searchBar)
{
    SetText(name);
    Text().SetJustification(juce::Justification::centred);
    SetReturnKeyClicks(true);
    SetLayoutMode(DeclarativeUI::LayoutMode::none);  // the dialog places it
    setWantsKeyboardFocus(true);
}

void SearchResultComponent::SetLooks(const Looks& looks)
{
    mHover = looks.hover;
    if (looks.hover)
        HoverDrawable().Background().SetColour(*looks.hover);
    else
        HoverDrawable().Background().ClearColour();
    // Mouse repaints are needed only when there is a hover look to show.
    setRepaintsOnMouseActivity(looks.hover.has_value());
    SetFont(looks.font, true);
    SetRoundedCornersSize(looks.cornerSize);
    ShowUnselected(looks.background, looks.text);
}

// Changes the fill alone; the text keeps the colour that ShowUnselected last gave it.
void SearchResultComponent::ShowSelected()
{
    SetFillColour(mHover.value_or(juce::Colours::transparentBlack));
    repaint();
}

void SearchResultComponent::ShowUnselected(juce::Colour background, juce::Colour text)
{
    SetFillColour(background);
    SetTextColour(text);
    repaint();
}

// Return on the focused button arrives here too (the return key clicks).
void SearchResultComponent::mouseDown(const juce::MouseEvent&)
{
    Apply();
}

void SearchResultComponent::Apply()
{
    // The safe pointer turns null once the search bar is deleted, and a press then does nothing.
    if (mSearchBar != nullptr)
        mSearchBar->ApplySuggestion(mIndex);
}

std::unique_ptr<juce::AccessibilityHandler> SearchResultComponent::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(
        *this, juce::AccessibilityRole::button,
        juce::AccessibilityActions().addAction(juce::AccessibilityActionType::press, [this] { Apply(); }));
}

}  // namespace Velmara::JuceVelmaraLib
