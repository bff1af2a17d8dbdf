#pragma once

#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// A song row of the playlist view: a toggle button captioned with the song's name.
class SongDetailComponent : public Button {
public:
    SongDetailComponent(const std::string& name, PlaylistSong song);
    const PlaylistSong& GetSong() const { return mSong; }

private:
    PlaylistSong mSong;
};

// A preset row of the playlist view: the preset's number in its song, then its name in the first of
// three equal columns; a preset whose file is gone is drawn at half opacity with a warning glyph at
// the right end.
class PresetsDetailComponent : public Button {
public:
    PresetsDetailComponent(const std::string& name, PlaylistPresetEntry preset,
                           juce::Colour presetTextColour);
    const PlaylistPresetEntry& GetPreset() const { return mPreset; }
    // The width of the number column: four digits and 20 pixels times the scale.
    int GetNumberColumnWidth() const;

    void Draw(juce::Graphics& g) override;

private:
    void DrawText(juce::Graphics& g, const std::string& text, juce::Rectangle<int> area,
                  juce::Colour colour) const;
    void DrawUnavailableGlyph(juce::Graphics& g, int textWidth) const;
    float Opacity() const { return mPreset.available ? 1.0f : 0.5f; }

    PlaylistPresetEntry mPreset;
    juce::Colour mPresetTextColour;
};

}  // namespace Velmara::JuceVelmaraLib
