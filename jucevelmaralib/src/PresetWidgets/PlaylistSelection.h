#pragma once

#include <set>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What a row of the playlist view shows; a selection holds rows of one kind.
enum class PlaylistRowKind { none = 0, preset = 1, song = 2 };

// The keys and button of a click on a row.
struct PlaylistClick {
    bool shift = false;
    bool command = false;
    bool right = false;
};

// The selection of the playlist view, without drawing: the selected rows, the anchor of range
// selections (the row last clicked, -1 for none) and the kind of the selected rows.
struct PlaylistSelection {
    enum class Outcome { none, load, unavailable };

    // A click on row `index` (its kind from kinds; available false for a preset whose file is
    // gone). Shift with an anchor extends from the anchor over the rows of the selection's kind
    // (command keeps what was selected); command toggles the row (a right click only adds it); a
    // right click selects the row when nothing is; a plain click selects the row alone. Answers
    // load for a plain left click that left an available preset row selected, unavailable for a
    // plain click on an unavailable one (which is not selected).
    Outcome Click(const std::vector<PlaylistRowKind>& kinds, int index, PlaylistClick click, bool available);
    // The row alone (its kind), anchored; an index outside the rows empties the selection.
    void Select(const std::vector<PlaylistRowKind>& kinds, int index);
    void Clear();
    bool AnchorIsSelected() const { return anchor >= 0 && rows.contains(anchor); }
    // The rows an action takes: all when the anchor is selected, else the anchor alone.
    std::set<int> ActedOn() const;

    std::set<int> rows;
    int anchor = -1;
    PlaylistRowKind kind = PlaylistRowKind::none;
};

}  // namespace Velmara::JuceVelmaraLib
