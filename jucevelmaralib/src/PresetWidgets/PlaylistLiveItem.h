#pragma once

#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveItemAttributes.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A song button of the live playlist panel.
class PlaylistLiveItem : public Button {
public:
    explicit PlaylistLiveItem(const std::string& name) : Button(name, true) {}
};

// A preset button of the live playlist's preset column: the song and the preset in it it stands
// for, and whether it is painted as the selected row.
class PresetLiveComponent : public Button {
public:
    PresetLiveComponent(const std::string& name, int songIndex, int presetIndex)
        : Button(name, true), mSongIndex(songIndex), mPresetIndex(presetIndex)
    {}

    int GetSongIndex() const { return mSongIndex; }
    int GetPresetIndex() const { return mPresetIndex; }
    bool IsSelectionMarked() const { return mSelectionMarked; }
    // The background of the toggle state, or with the mark the selection's: the active background
    // while toggled on, else the hover colour (the state's background when there is none).
    void MarkSelection(bool marked, const PlaylistLiveItemAttributes& attributes);

private:
    int mSongIndex;
    int mPresetIndex;
    bool mSelectionMarked = false;
};

// Makes the item a child of the column, showing the caption in the item colours; its off background
// is the column's fill.
void ConfigureLiveItem(Button& item, DeclarativeUI::SmartComponent& column, const std::string& caption,
                       const PlaylistLiveItemAttributes& attributes);
// Places the item at its position in a column of that width, its text and font at the geometry.
void PlaceLiveItem(Button& item, int index, int width, const LiveColumnGeometry& geometry);
// The column's height becomes that of its items, shown; with none 1 pixel, hidden.
void FitLiveColumn(DeclarativeUI::SmartComponent& column, int count, const LiveColumnGeometry& geometry);

// Places every item of the column in order and fits the column to them.
template <typename Item>
void StackLiveColumn(DeclarativeUI::SmartComponent& column, const std::vector<std::unique_ptr<Item>>& items,
                     const PlaylistLiveItemAttributes& attributes)
{
    const LiveColumnGeometry geometry = LiveColumnGeometry::At(attributes, column.GetScaleFactor());
    for (std::size_t i = 0; i < items.size(); ++i)
        PlaceLiveItem(*items[i], static_cast<int>(i), column.getWidth(), geometry);
    FitLiveColumn(column, static_cast<int>(items.size()), geometry);
}

}  // namespace Velmara::JuceVelmaraLib
