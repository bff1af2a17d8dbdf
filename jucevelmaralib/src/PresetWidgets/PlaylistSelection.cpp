/*
 * Works out which rows are selected after a click, from the row kinds passed in and the state left
 * by earlier clicks. Shift is looked at first, then command, then the right button, and what
 * remains is a plain click. The anchor left behind is where a later shift click starts and what
 * ActedOn goes by.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistSelection.h"

namespace Velmara::JuceVelmaraLib {

namespace {

bool IsRowOf(const std::vector<PlaylistRowKind>& kinds, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < kinds.size();
}

}  // namespace

PlaylistSelection::Outcome PlaylistSelection::Click(const std::vector<PlaylistRowKind>& kinds, int index,
                                                    PlaylistClick click, bool available)
{
    if (!IsRowOf(kinds, index))
        return Outcome::none;
    const PlaylistRowKind clicked = kinds[static_cast<std::size_t>(index)];
    Outcome outcome = Outcome::none;
    // The anchor is tested against kinds because the rows may have become fewer since it was set;
    // without a usable one, shift is ignored.
    if (click.shift && IsRowOf(kinds, anchor)) {
        if (!click.command)
            rows.clear();
        const int step = index >= anchor ? 1 : -1;
        // The end is tested after the row is taken, so the clicked row is included in both
        // directions.
        for (int row = anchor;; row += step) {
            if (kinds[static_cast<std::size_t>(row)] == kind)
                rows.insert(row);
            if (row == index)
                break;
        }
        anchor = index;
        kind = clicked;
    } else if (click.command) {
        if (!rows.contains(index) || click.right) {
            // Adding a row of another kind drops the old rows, which keeps the selection to one
            // kind.
            if (clicked != kind)
                rows.clear();
            rows.insert(index);
            anchor = index;
            kind = clicked;
        } else {
            rows.erase(index);
            // A removed row can't serve as the start of a later range.
            anchor = -1;
        }
    } else if (click.right) {
        if (rows.empty())
            rows.insert(index);
        anchor = index;
        kind = clicked;
    } else {
        if (rows.size() > 1 || !rows.contains(index))
            rows.clear();
        if (clicked == PlaylistRowKind::preset && !available) {
            anchor = -1;
            outcome = Outcome::unavailable;
        } else {
            rows.insert(index);
            anchor = index;
            kind = clicked;
            outcome = clicked == PlaylistRowKind::preset ? Outcome::load : Outcome::none;
        }
    }
    if (rows.empty())
        kind = PlaylistRowKind::none;
    return outcome;
}

void PlaylistSelection::Select(const std::vector<PlaylistRowKind>& kinds, int index)
{
    rows.clear();
    anchor = index;
    kind = IsRowOf(kinds, index) ? kinds[static_cast<std::size_t>(index)] : PlaylistRowKind::none;
    if (IsRowOf(kinds, index))
        rows.insert(index);
}

void PlaylistSelection::Clear()
{
    rows.clear();
    anchor = -1;
    kind = PlaylistRowKind::none;
}

std::set<int> PlaylistSelection::ActedOn() const
{
    if (AnchorIsSelected())
        return rows;
    // With rows 1, 2 and 4 selected and the anchor on 5, the action takes 5 alone.
    return anchor >= 0 ? std::set<int>{anchor} : std::set<int>{};
}

}  // namespace Velmara::JuceVelmaraLib
