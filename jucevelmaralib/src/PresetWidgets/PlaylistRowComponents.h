#pragma once

#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A row of the playlist view that a drag of presets into fixed preset slots may mark: while marked
// it is drawn over a background of the marking colour.
class PlaylistRowButton : public Button {
public:
    using Button::Button;

    void SetSlotMark(std::optional<juce::Colour> colour);
    const std::optional<juce::Colour>& GetSlotMark() const { return mSlotMark; }

    void Draw(juce::Graphics& g) override;

private:
    std::optional<juce::Colour> mSlotMark;
};

// A song row of the playlist view: a toggle button captioned with the song's name.
class SongDetailComponent : public PlaylistRowButton {
public:
    SongDetailComponent(const std::string& name, PlaylistSong song);
    const PlaylistSong& GetSong() const { return mSong; }

private:
    PlaylistSong mSong;
};

// A preset row of the playlist view: the preset's number in its song, then three equal columns:
// its name, its second-column text and, with showInstrument, its instruments' names ("A / B" for a
// two-part preset). A preset whose name is locked is written in italics, its name in the preset
// text colour; a preset whose file is gone is drawn at half opacity with a warning glyph at the
// right end.
class PresetsDetailComponent : public PlaylistRowButton {
public:
    PresetsDetailComponent(const std::string& name, PlaylistPresetEntry preset, juce::Colour presetTextColour,
                           bool showInstrument);
    const PlaylistPresetEntry& GetPreset() const { return mPreset; }
    // The width of the number column: four digits and 20 pixels times the scale.
    int GetNumberColumnWidth() const;
    // The third column's text: empty without showInstrument.
    std::string GetInstrumentText() const;
    // Where a column's text is drawn (0 the number, 1 the name, 2 the type, 3 the instrument): its
    // share of the row, short of the next column by the row's text inset, so that a long text
    // shrinks or ends in "..." before it.
    juce::Rectangle<int> GetColumnArea(int column) const;

    void Draw(juce::Graphics& g) override;

private:
    void DrawText(juce::Graphics& g, const std::string& text, juce::Rectangle<int> area, juce::Colour colour,
                  bool italic) const;
    void DrawUnavailableGlyph(juce::Graphics& g, int textWidth) const;
    float Opacity() const { return mPreset.available ? 1.0f : 0.5f; }

    PlaylistPresetEntry mPreset;
    juce::Colour mPresetTextColour;
    bool mShowInstrument;
};

}  // namespace Velmara::JuceVelmaraLib
