/*
 * Draws the rows of the playlist view on top of the ordinary button. The marking background goes
 * down first, then the button, then a preset row's own columns, whose places all derive from the
 * row's width, its text inset and the width of the number column. Fonts and scale are read anew at
 * each drawing, so the columns follow a change of either.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistRowComponents.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kWarningGlyph = "\xEF\x81\xB1";  // U+F071
constexpr const char* kWarningFont = "fontawesome-webfont.ttf";

}  // namespace

void PlaylistRowButton::SetSlotMark(std::optional<juce::Colour> colour)
{
    // A drag may set the same mark again and again; only a change costs a repaint.
    if (colour == mSlotMark)
        return;
    mSlotMark = colour;
    repaint();
}

void PlaylistRowButton::Draw(juce::Graphics& g)
{
    // Filled before the button draws, otherwise the mark would cover the caption.
    if (mSlotMark)
        g.fillAll(*mSlotMark);
    Button::Draw(g);
}

SongDetailComponent::SongDetailComponent(const std::string& name, PlaylistSong song)
    : PlaylistRowButton(name, true), mSong(std::move(song))
{
    // Reads the member, since the parameter has been moved from.
    SetText(mSong.name);
}

PresetsDetailComponent::PresetsDetailComponent(const std::string& name, PlaylistPresetEntry preset,
                                               juce::Colour presetTextColour, bool showInstrument)
    : PlaylistRowButton(name, true),
      mPreset(std::move(preset)),
      mPresetTextColour(presetTextColour),
      mShowInstrument(showInstrument)
{}

int PresetsDetailComponent::GetNumberColumnWidth() const
{
    // Rounded up so that the column is never narrower than its digits need: 31.2 for the digits at
    // scale 1.5 gives 61.2, hence 62.
    const float width = Text().GetFont().getStringWidthFloat("9999") + 20.0f * GetScaleFactor();
    return static_cast<int>(std::ceil(width));
}

std::string PresetsDetailComponent::GetInstrumentText() const
{
    if (!mShowInstrument)
        return {};
    // Instrument 0 stands for none and is not looked up.
    const std::string first = mPreset.instrument != 0
                                  ? InstrumentRegistry::GetDisplayNameOrEmpty(mPreset.instrument)
                                  : std::string();
    const std::string second = mPreset.secondInstrument != 0
                                   ? InstrumentRegistry::GetDisplayNameOrEmpty(mPreset.secondInstrument)
                                   : std::string();
    // Decided by the ids and not by the names, so the separator also appears when a name comes
    // back empty.
    if (mPreset.instrument != 0 && mPreset.secondInstrument != 0)
        return first + " / " + second;
    return mPreset.instrument != 0 ? first : second;
}

juce::Rectangle<int> PresetsDetailComponent::GetColumnArea(int column) const
{
    const int inset = static_cast<int>(Text().GetBounds().getX());
    const int numbers = GetNumberColumnWidth();
    // With width 400, inset 10 and numbers 50, the share is 330 / 3 = 110. The columns start at
    // 10, 60, 170 and 280, and the last three are 100 wide. A row too narrow for the numbers gets
    // a share of 0 instead of a negative one.
    const int share = std::max(0, getWidth() - 2 * inset - numbers) / 3;
    const int x = column == 0 ? inset : inset + numbers + (column - 1) * share;
    const int width = column == 0 ? numbers : share;
    return {x, 0, std::max(0, width - inset), getHeight()};
}

void PresetsDetailComponent::Draw(juce::Graphics& g)
{
    PlaylistRowButton::Draw(g);
    const bool locked = mPreset.nameLocked;
    // The index counts from 0, the number shown from 1.
    DrawText(g, std::to_string(mPreset.index + 1), GetColumnArea(0), mPresetTextColour, false);
    DrawText(g, mPreset.name, GetColumnArea(1), locked ? mPresetTextColour : Text().GetTextColour(), locked);
    DrawText(g, mPreset.secondColumn, GetColumnArea(2), mPresetTextColour, locked);
    DrawText(g, GetInstrumentText(), GetColumnArea(3), mPresetTextColour, locked);
    if (!mPreset.available)
        DrawUnavailableGlyph(g, getWidth() - 2 * static_cast<int>(Text().GetBounds().getX()));
}

void PresetsDetailComponent::DrawText(juce::Graphics& g, const std::string& text, juce::Rectangle<int> area,
                                      juce::Colour colour, bool italic) const
{
    if (text.empty())
        return;
    g.setColour(colour.withMultipliedAlpha(Opacity()));
    // Italics are set on a copy, so the button's own font stays upright.
    juce::Font font = Text().GetFont();
    font.setItalic(italic);
    g.setFont(font);
    g.drawFittedText(juce::String::fromUTF8(text.c_str()), area,
                     juce::Justification(Text().GetJustification()), 1);
}

void PresetsDetailComponent::DrawUnavailableGlyph(juce::Graphics& g, int textWidth) const
{
    const int side = getHeight();
    g.setColour(Text().GetTextColour().withMultipliedAlpha(Opacity()));
    g.setFont(AFont::GetInstance()->GetFont(kWarningFont).withHeight(Text().GetFont().getHeight() * 1.2f));
    // The glyph's square ends where the last column ends: with width 400, inset 10 and height 30
    // it spans 350 to 380.
    g.drawText(juce::String::fromUTF8(kWarningGlyph), juce::Rectangle<int>(textWidth - side, 0, side, side),
               juce::Justification::centredLeft, false);
}

}  // namespace Velmara::JuceVelmaraLib
