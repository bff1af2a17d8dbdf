// The playlist view as a source of dragged rows and as a drop target.
#include "jucevelmaralib/src/PresetWidgets/PlaylistComponent.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistDragImage.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistRowComponents.h"
#include "jucevelmaralib/src/PresetWidgets/PresetDragSources.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// Both values go to AutoScrollTo on each hover move, the border first and the step after it.
constexpr int kAutoScrollBorder = 10;
constexpr int kAutoScrollStep = 10;

}  // namespace

// The rows dragged out.

int PlaylistComponent::GetDraggedPresetCount() const
{
    // The count comes from the clipboard, which StartDrag fills from the selection, so it
    // describes the drag only once StartDrag has run. A selection of songs counts as zero presets.
    if (mPlaylists == nullptr || mSelection.kind != PlaylistRowKind::preset)
        return 0;
    return static_cast<int>(mPlaylists->GetClipboard().size());
}

std::string PlaylistComponent::GetFirstPresetPath() const
{
    if (GetDraggedPresetCount() == 0 || mSelection.rows.empty())
        return {};
    // The rows are an ordered set, so this is the lowest selected index, whichever row was
    // grabbed.
    const PlaylistRow* row = RowAt(*mSelection.rows.begin());
    return row != nullptr && !row->isSong ? row->preset.filePath : std::string();
}

// Reads the files of the selected rows anew on each call. A file that cannot be read is logged and
// left out, so the result can be shorter than GetDraggedPresetCount.
std::vector<DraggedPreset> PlaylistComponent::ReadDraggedPresets() const
{
    std::vector<DraggedPreset> presets;
    if (mSelection.kind != PlaylistRowKind::preset)
        return presets;
    for (const int index : mSelection.rows) {
        const PlaylistRow* row = RowAt(index);
        const std::string path = row != nullptr && !row->isSong ? row->preset.filePath : std::string();
        PresetData data;
        if (PresetData::ReadPresetFile(std::filesystem::path(path), data, 3))
            presets.emplace_back(std::move(data), path);
        else
            LOG_ERROR("playlists", "Preset ", path, " could not be read");
    }
    return presets;
}

// Turns a mouse move on a row into a drag. Moves keep arriving while the button is down, so an
// active drag returns early. The null checks here also cover StartDrag, which uses mPlaylists and
// the container unchecked.
void PlaylistComponent::MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    const int index = IndexOfItem(component);
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this);
    if (!IsDragMove(e) || index < 0 || mPlaylists == nullptr || container == nullptr ||
        container->isDragAndDropActive())
        return;
    // Grabbing a row outside the selection selects it first, because StartDrag copies and draws
    // whatever mSelection holds. With the command key the row joins the selection; without it the
    // row replaces the selection. Grabbing a selected row leaves the selection whole.
    if (!mSelection.rows.contains(index)) {
        if (!e.mods.isCommandDown())
            mSelection.rows.clear();
        mSelection.rows.insert(index);
        mSelection.anchor = index;
        mSelection.kind = KindOf(index);
        RefreshItemStates();
    }
    StartDrag(*component, e);
}

void PlaylistComponent::StartDrag(DeclarativeUI::SmartComponent& row, const juce::MouseEvent& e)
{
    ClearDraggedPresetCache();
    mPlaylists->CopySelectionToClipboard(mSelection.rows);
    // Kept so that the hover and the drop can tell a move within one playlist from a paste into
    // another opened since.
    mDragOriginPlaylist = mPlaylists->GetCurrentPlaylist();
    std::vector<juce::Component*> rows;
    // Sums the heights of the selected rows above the grabbed one; unselected rows in between do
    // not count. With rows 20 high, rows 1 and 4 selected and row 4 grabbed at y 5, above is 20
    // and the image starts 25 above the mouse.
    int above = 0;
    for (const int index : mSelection.rows) {
        juce::Component* selected = GetItems()[static_cast<std::size_t>(index)].get();
        rows.push_back(selected);
        if (selected->getY() < row.getY())
            above += selected->getHeight();
    }
    const juce::Point<int> offset(-e.x, -(above + e.y));
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this);
    // The description and the source component are what isInterestedInDragSource tests. The false
    // keeps the drag inside this JUCE window.
    container->startDragging(kRowsDescription, this, juce::ScaledImage(MakeDragImage(rows)), false, &offset);
    mItemDraggedRestricted();
}

// Where a drag lands.

int PlaylistComponent::GetRowIndexAt(const SourceDetails& details, bool songsAware) const
{
    return PlaylistRowIndexAt(RowBoxes(), details.localPosition.x, details.localPosition.y, getHeight(),
                              songsAware && mSelection.kind == PlaylistRowKind::song);
}

// Gives the row after which a drop inserts. kBeforeFirstRow is the lowest usable value; anything
// below it becomes kNoDropPosition, which callers detect with the same comparison.
int PlaylistComponent::GetDropIndex(const SourceDetails& details) const
{
    const int row = GetRowIndexAt(details, true);
    if (row < kBeforeFirstRow)
        return kNoDropPosition;
    // Songs may land only between songs, so their position is snapped to a boundary. The last row
    // needs no snapping, since the end of the list is one. Snapping also needs mDragHover, so the
    // position must be worked out before EndDrag clears it.
    if (mSelection.kind != PlaylistRowKind::song || !mDragHover ||
        row == static_cast<int>(GetItems().size()) - 1)
        return row;
    return SnapToSongBoundary(RowPlaces(), row, details.localPosition.y);
}

bool PlaylistComponent::isInterestedInDragSource(const SourceDetails& details)
{
    // The view's own drags are accepted whatever their description. Any other source must offer
    // presets and must not carry kRowsDescription, which marks rows of another playlist view.
    if (details.sourceComponent.get() == this)
        return true;
    return PresetDragSourceOf(details) != nullptr && details.description.toString() != kRowsDescription;
}

void PlaylistComponent::itemDragMove(const SourceDetails& details)
{
    // Set before the hover is shown, because GetDropIndex reads it to decide whether songs snap.
    mDragHover = true;
    if (details.sourceComponent.get() == this)
        ShowRowsHover(details);
    else
        ShowPresetsHover(details);
    if (mZoomable != nullptr) {
        // The drag position is relative to this view, while the scrolling is done by the zoomable
        // around it, so the point is converted first.
        const juce::Point<int> at = mZoomable->getLocalPoint(this, details.localPosition);
        mZoomable->AutoScrollTo(at.x, at.y, kAutoScrollBorder, kAutoScrollStep);
    }
}

// Fixed slots mark the rows that would be filled; otherwise the song under the mouse is
// highlighted and a line shows the insertion place.
void PlaylistComponent::ShowPresetsHover(const SourceDetails& details)
{
    if (mPlaylists->HasFixedPresetSlots()) {
        const IPresetDragSource* source = PresetDragSourceOf(details);
        ShowSlotsHover(details, source != nullptr ? source->CountDraggedPresets() : 0);
        return;
    }
    const int row = GetRowIndexAt(details, true);
    // Assigned before the refresh, so that the row states are rebuilt with the new highlight.
    mHighlightedSong = row >= 0 ? FirstSongRowOf(row) : -1;
    RefreshItemStates();
    if (row < 0) {
        HideDraggingLine();
        return;
    }
    const int last = static_cast<int>(GetItems().size()) - 1;
    // The line sits at the top of the following row. The last row has none, so its bottom edge is
    // used, which also keeps the index in range.
    ShowDraggingLine(row == last ? GetItems().back()->getBottom()
                                 : GetItems()[static_cast<std::size_t>(row) + 1]->getY());
}

void PlaylistComponent::ShowRowsHover(const SourceDetails& details)
{
    // Rows from another playlist would be pasted into slots, so they are marked as presets from a
    // list are. Within their own playlist they move, and a line shows where.
    if (mPlaylists->HasFixedPresetSlots() && mDragOriginPlaylist != mPlaylists->GetCurrentPlaylist()) {
        ShowSlotsHover(details, static_cast<int>(mPlaylists->GetClipboard().size()));
        return;
    }
    const int position = GetDropIndex(details);
    if (position < kBeforeFirstRow)
        HideDraggingLine();
    else
        ShowLineAfter(position);
}

void PlaylistComponent::ShowSlotsHover(const SourceDetails& details, int count)
{
    RefreshItemStates();
    // The row is taken without regard to songs, since slots concern presets alone. An empty range
    // reaches MarkSlotRows as well and clears the marks of the previous move.
    const std::optional<RowRange> marked =
        FixedSlotRows(RowPlaces(), GetRowIndexAt(details, false), count, mPlaylists->GetPresetSlotsPerSong());
    MarkSlotRows(marked);
}

void PlaylistComponent::MarkSlotRows(const std::optional<RowRange>& marked)
{
    // Visits all rows rather than just the range, so marks from an earlier position disappear.
    // Both ends of the range are included: first 2 and last 3 mark two rows.
    for (std::size_t i = 0; i < GetItems().size(); ++i) {
        const int index = static_cast<int>(i);
        const bool on = marked && index >= marked->first && index <= marked->last;
        if (auto* row = dynamic_cast<PlaylistRowButton*>(GetItems()[i].get()))
            row->SetSlotMark(on ? std::optional<juce::Colour>(GetItemHoverColour()) : std::nullopt);
    }
}

void PlaylistComponent::ShowLineAfter(int position)
{
    // A negative position means before the first row, which has no row to take a bottom edge from,
    // so the line goes to the top.
    ShowDraggingLine(position < 0 ? 0 : GetItems()[static_cast<std::size_t>(position)]->getBottom());
}

void PlaylistComponent::itemDragExit(const SourceDetails&)
{
    EndDrag();
}

void PlaylistComponent::EndDrag()
{
    MarkSlotRows(std::nullopt);
    // Cleared ahead of the refresh, or the song row would be refreshed with its highlight still
    // set.
    mHighlightedSong = -1;
    RefreshItemStates();
    HideDraggingLine();
    mDragHover = false;
    repaint();
}

void PlaylistComponent::itemDropped(const SourceDetails& details)
{
    // Stays true through the signal, the change to the playlist and the cleanup.
    mDropInProgress = true;
    mItemDropped();
    if (mPlaylists != nullptr) {
        if (details.sourceComponent.get() == this) {
            // The position is worked out again from the drop itself, not taken from the last
            // hover.
            if (const int position = GetDropIndex(details); position >= kBeforeFirstRow)
                MoveDraggedRows(position);
        } else if (IPresetDragSource* source = PresetDragSourceOf(details)) {
            DropPresets(details, *source);
        }
    }
    // Runs even when nothing was dropped, and only after the drop, which still needs mDragHover.
    EndDrag();
    setMouseCursor(juce::MouseCursor::NormalCursor);
    mDropInProgress = false;
}

// What a drop does.

void PlaylistComponent::MoveDraggedRows(int afterIndex)
{
    if (afterIndex < kBeforeFirstRow)
        return;
    const std::string playlist = mPlaylists->GetCurrentPlaylist();
    if (mSelection.kind == PlaylistRowKind::preset) {
        // Presets still in their own playlist are moved; if another playlist has been opened since
        // the drag began, the clipboard is pasted there instead.
        if (mDragOriginPlaylist == playlist) {
            std::vector<PlaylistPresetEntry> entries;
            for (const PlaylistRow& row : mPlaylists->GetClipboard())
                if (!row.isSong)
                    entries.push_back(row.preset);
            mPlaylists->MovePresets(playlist, entries, afterIndex);
        } else {
            mPlaylists->PasteClipboard(afterIndex, "");
        }
    } else if (mSelection.kind == PlaylistRowKind::song) {
        // Songs are taken from the selected rows, not the clipboard, and MoveSongs wants a song
        // index, so the target row is translated into the song at or before it.
        mPlaylists->MoveSongs(playlist, mPlaylists->GetSelectedSongs(mSelection.rows),
                              mPlaylists->GetSongAtOrBefore(afterIndex).index);
    }
    if (mPlaylists->ConvertsPresets())
        mPlaylists->ReloadCurrentPlaylist();
}

void PlaylistComponent::DropPresets(const SourceDetails& details, IPresetDragSource& source)
{
    const int position = GetDropIndex(details);
    // Checked before TakeDraggedPresets, so a refused drop leaves the source's presets untaken.
    if (position < kBeforeFirstRow || mPlaylists->GetCurrentPlaylist().empty())
        return;
    // The controller inserts after the row itself, fixed slots or not.
    mPlaylists->AddPresets(source.TakeDraggedPresets(), mPlaylists->GetCurrentPlaylist(), position);
    mPlaylists->ReloadCurrentPlaylist();
}

}  // namespace Velmara::JuceVelmaraLib
