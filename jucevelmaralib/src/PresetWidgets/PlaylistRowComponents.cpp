#include "jucevelmaralib/src/PresetWidgets/PlaylistRowComponents.h"

#include "jucevelmaralib/src/graphics/AFont.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kWarningGlyph = "\xEF\x81\xB1";  // U+F071
constexpr const char* kWarningFont = "fontawesome-webfont.ttf";

}  // namespace

SongDetailComponent::SongDetailComponent(const std::string& name, PlaylistSong song)
    : Button(name, true), mSong(std::move(song))
{
    SetText(mSong.name);
}

PresetsDetailComponent::PresetsDetailComponent(const std::string& name, PlaylistPresetEntry preset,
                                               juce::Colour presetTextColour)
    : Button(name, true), mPreset(std::move(preset)), mPresetTextColour(presetTextColour)
{}

int PresetsDetailComponent::GetNumberColumnWidth() const
{
    const float width = Text().GetFont().getStringWidthFloat("9999") + 20.0f * GetScaleFactor();
    return static_cast<int>(std::ceil(width));
}

void PresetsDetailComponent::Draw(juce::Graphics& g)
{
    Button::Draw(g);
    const int inset = static_cast<int>(Text().GetBounds().getX());
    const int width = getWidth() - 2 * inset;
    const int numbers = GetNumberColumnWidth();
    const int column = std::max(0, width - numbers) / 3;
    DrawText(g, std::to_string(mPreset.index + 1), {inset, 0, numbers, getHeight()}, mPresetTextColour);
    DrawText(g, mPreset.name, {inset + numbers, 0, column, getHeight()}, Text().GetTextColour());
    if (!mPreset.available)
        DrawUnavailableGlyph(g, width);
}

void PresetsDetailComponent::DrawText(juce::Graphics& g, const std::string& text, juce::Rectangle<int> area,
                                      juce::Colour colour) const
{
    g.setColour(colour.withMultipliedAlpha(Opacity()));
    g.setFont(Text().GetFont());
    g.drawFittedText(juce::String::fromUTF8(text.c_str()), area,
                     juce::Justification(Text().GetJustification()), 1);
}

void PresetsDetailComponent::DrawUnavailableGlyph(juce::Graphics& g, int textWidth) const
{
    const int side = getHeight();
    g.setColour(Text().GetTextColour().withMultipliedAlpha(Opacity()));
    g.setFont(AFont::GetInstance()->GetFont(kWarningFont).withHeight(Text().GetFont().getHeight() * 1.2f));
    g.drawText(juce::String::fromUTF8(kWarningGlyph), juce::Rectangle<int>(textWidth - side, 0, side, side),
               juce::Justification::centredLeft, false);
}

}  // namespace Velmara::JuceVelmaraLib
