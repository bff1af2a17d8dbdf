/*
 * Keeps three drop-downs and a text line in step with a page look. Show and ShowDrawing put state
 * in without notifying, while a choice in any box runs Chosen, which reads all three boxes and
 * hands a whole PageLook to onLookChosen. The item texts are themselves the look's values, so
 * nothing has to map them back.
 */
#include "gallery/src/GalleryLookBar.h"

#include <algorithm>

namespace Velmara::Gallery {
namespace {

const std::vector<std::string> kLanguageCodes = {"en", "fr", "de"};

// Replaces the box's items with the texts (ids from 1) and selects the chosen one, else the first.
void Fill(juce::ComboBox& box, const std::vector<std::string>& texts, const std::string& chosen)
{
    // Silent, like the selection below: a notification would run Chosen and report a look the user
    // did not pick.
    box.clear(juce::dontSendNotification);
    for (std::size_t index = 0; index < texts.size(); ++index)
        box.addItem(texts[index], static_cast<int>(index + 1));
    // A text missing from the list falls back to item 0 without a callback; the next choice in any
    // box then reports that fallback too.
    const auto found = std::find(texts.begin(), texts.end(), chosen);
    box.setSelectedItemIndex(found == texts.end() ? 0 : static_cast<int>(found - texts.begin()),
                             juce::dontSendNotification);
}

}  // namespace

GalleryLookBar::GalleryLookBar()
{
    for (juce::ComboBox* box : {&mSize, &mSkin, &mLanguage}) {
        box->onChange = [this] { Chosen(); };
        addAndMakeVisible(box);
    }
    mSize.setTooltip("Size");
    mSkin.setTooltip("Skin");
    mLanguage.setTooltip("Language");
    mDrawing.setFont(juce::Font(13.0f));
    mDrawing.setMinimumHorizontalScale(0.6f);
    addAndMakeVisible(mDrawing);
    SetChrome({});
}

void GalleryLookBar::SetChrome(const GalleryChrome& chrome)
{
    for (juce::ComboBox* box : {&mSize, &mSkin, &mLanguage}) {
        box->setColour(juce::ComboBox::backgroundColourId, chrome.control);
        box->setColour(juce::ComboBox::textColourId, chrome.text);
        box->setColour(juce::ComboBox::arrowColourId, chrome.dimText);
        box->setColour(juce::ComboBox::outlineColourId, chrome.border);
    }
    mDrawing.setColour(juce::Label::textColourId, chrome.dimText);
}

void GalleryLookBar::Show(const PageLook& look, const std::vector<std::string>& skins)
{
    Fill(mSize, PageSizes(), look.size);
    Fill(mSkin, skins, look.skin);
    Fill(mLanguage, kLanguageCodes, look.language);
}

void GalleryLookBar::ShowDrawing(bool openGL, const std::string& reason)
{
    const std::string software = reason.empty() ? "Drawn in software" : "Drawn in software (" + reason + ")";
    mDrawing.setText(openGL ? "Drawn through OpenGL" : software, juce::dontSendNotification);
    // A long reason is squeezed in the label and may still be cut, so the tooltip repeats it
    // whole.
    mDrawing.setTooltip(mDrawing.getText());
}

void GalleryLookBar::Chosen()
{
    PageLook look;
    look.size = mSize.getText().toStdString();
    look.skin = mSkin.getText().toStdString();
    look.language = mLanguage.getText().toStdString();
    if (onLookChosen)
        onLookChosen(look);
}

void GalleryLookBar::resized()
{
    // At kHeight, 128, taking 4 off top and bottom leaves 120: exactly four rows of 30.
    juce::Rectangle<int> area = getLocalBounds().reduced(8, 4);
    for (juce::ComboBox* box : {&mSize, &mSkin, &mLanguage})
        box->setBounds(area.removeFromTop(30).reduced(0, 2));
    mDrawing.setBounds(area.removeFromTop(30));
}

}  // namespace Velmara::Gallery
