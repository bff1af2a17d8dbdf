/*
 * Shows a folder tree as one flat list of rows: the contents of an opened folder are inserted
 * right after its row, one depth further in, and closing the folder takes them out again. Folder
 * clicks and keys meet in ItemChosen, where ToggleFolder marks the row and ApplyPendingToggles
 * changes the list. mExpandedPath holds the folder names from the root to the last opened branch,
 * so that Populate can open it again. mCursor is a row index, moved by keys and choices and drawn
 * by ShowCursor.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleFolderExplorer.h"

#include "jucevelmaralib/src/SampleBrowser/FolderEntries.h"
#include "jucevelmaralib/src/SampleBrowser/SampleDeletion.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <filesystem>
#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

SampleFolderExplorer::SampleFolderExplorer(const std::string& name, Options options, float indentation)
    : NewSampleList(name, std::move(options)), mIndentation(indentation)
{}

std::unique_ptr<DeclarativeUI::SmartComponent> SampleFolderExplorer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const double indentation = GetBoundedNumberAttribute(&creation.node, style, "folder-item-offsetx",
                                                         creation.shared.numericConstants, 20,
                                                         std::numeric_limits<double>::max());
    auto explorer = std::make_unique<SampleFolderExplorer>(creation.title, ReadOptions(creation),
                                                           static_cast<float>(indentation));
    explorer->ReadCommonAttributes(creation);
    return explorer;
}

void SampleFolderExplorer::Populate(bool isFactory, bool)
{
    // The top rows have to be in the list before the saved branch can be matched against them.
    // Only these rows receive isFactory; rows added by opening a folder get false.
    AddFolderContents(0, 0, isFactory, GetRootFolder());
    RestoreExpandedPath();
}

void SampleFolderExplorer::AddFolderContents(std::size_t index, std::uint32_t depth, bool isFactory,
                                             const std::string& folder)
{
    const FolderEntries entries = ListFolderEntries(folder, GetAcceptedExtensions());
    // index is this call's own copy and advances with each insertion, which keeps the listing
    // order: two folders and one file added at 3 become rows 3, 4 and 5.
    const auto add = [&](const std::string& path, bool isFolder) {
        NewSampleBrowserItem& row = InsertItem(index++, path,
                                               {.isFactory = isFactory,
                                                .isBankRow = !IsFolderMode(),
                                                .isFolder = isFolder,
                                                .explorerMode = IsFolderMode()},
                                               true);
        row.SetDepth(depth);
    };
    for (const std::string& path : entries.folders)
        add(path, true);
    for (const std::string& path : entries.files)
        add(path, false);
}

void SampleFolderExplorer::RestoreExpandedPath()
{
    std::size_t level = 0;
    // One forward pass is enough, because the rows inserted at i + 1 are the next ones visited.
    // With {"Drums", "Kicks"}, Drums is opened first and Kicks is then found among the rows that
    // follow. If a folder has disappeared, the scan runs out and the deeper levels stay closed.
    for (std::size_t i = 0; i < GetItemCount() && level < mExpandedPath.size(); ++i) {
        NewSampleBrowserItem& row = *GetItem(i);
        if (!row.IsFolder() || fs::path(row.GetName()).filename().string() != mExpandedPath[level])
            continue;
        row.SetExpanded(true);
        AddFolderContents(i + 1, row.GetDepth() + 1, false, row.GetName());
        ++level;
    }
}

int SampleFolderExplorer::LayoutItems()
{
    return LayoutRows([this](const NewSampleBrowserItem& row) {
        // The product is cut to a whole number: 20 per level puts depth 2 at 40, and 1.5 per level
        // puts depth 1 at 1.
        return static_cast<int>(static_cast<float>(row.GetDepth()) * mIndentation);
    });
}

void SampleFolderExplorer::MoveCursorTo(const std::string& name)
{
    // The first row with the name wins; an unknown name leaves the cursor where it was.
    for (std::size_t i = 0; i < GetItemCount(); ++i)
        if (GetItem(i)->GetName() == name) {
            mCursor = static_cast<int>(i);
            return;
        }
}

void SampleFolderExplorer::ItemChosen(NewSampleBrowserItem* item, bool notify)
{
    if (!item)
        return;
    // Moving the cursor first lets the arrow keys carry on from the chosen row.
    MoveCursorTo(item->GetName());
    if (item->IsFolder())
        ToggleFolder(*item);
    else
        ChooseSample(*item, notify);
}

void SampleFolderExplorer::ToggleFolder(NewSampleBrowserItem& row)
{
    // The path is set to this row in both cases, and closing then drops the last name so that the
    // parent stays recorded as open. With root /s, closing /s/Drums/Kicks gives {"Drums", "Kicks"}
    // and then {"Drums"}.
    SetExpandedPath(row);
    if (row.IsExpanded()) {
        row.closePending = true;
        if (!mExpandedPath.empty())
            mExpandedPath.pop_back();
    } else {
        row.openPending = true;
    }
    ApplyPendingToggles();
    ResizeToContent();
    TakeKeyboardFocus();
}

void SampleFolderExplorer::SetExpandedPath(const NewSampleBrowserItem& row)
{
    // Works on the text alone, without the disk: /s/User/Drums against the root /s gives "User"
    // and "Drums". The root itself gives ".", which is dropped and leaves the path empty.
    const fs::path relative = fs::path(row.GetName()).lexically_relative(fs::path(GetRootFolder()));
    mExpandedPath.clear();
    for (const fs::path& part : relative)
        if (!part.empty() && part != "." && part != "..")
            mExpandedPath.push_back(part.string());
}

void SampleFolderExplorer::ApplyPendingToggles()
{
    // The row count is read afresh at each step, since opening and closing change it during the
    // loop.
    for (std::size_t i = 0; i < GetItemCount(); ++i) {
        NewSampleBrowserItem& row = *GetItem(i);
        if (row.openPending) {
            row.openPending = false;
            AddFolderContents(i + 1, row.GetDepth() + 1, false, row.GetName());
            // The row is used again after the insertion, so items must keep their address while
            // the list grows.
            row.SetExpanded(true);
        } else if (row.closePending) {
            row.closePending = false;
            RemoveItemsBelow(i, row.GetDepth());
            row.SetExpanded(false);
        }
    }
}

std::string SampleFolderExplorer::GetRemoveConfirmationText(const std::string& path) const
{
    std::error_code error;
    // A link to a folder is not a directory here and gets the base class text, which fits
    // DeleteBelowRoot removing just the link.
    if (!fs::is_directory(fs::symlink_status(path, error)))
        return NewSampleList::GetRemoveConfirmationText(path);
    return "Are you sure you want to delete folder " +
           fs::path(WithForwardSlashes(path)).filename().string() + " and the " +
           std::to_string(CountFilesBelow(path)) + " files in it? This will affect all presets using its " +
           GetSampleType() + "s.";
}

void SampleFolderExplorer::ChooseCue(bool notify)
{
    // Without a cue the first row is taken. The call below names the base class on purpose of
    // skipping this class's ItemChosen, which would move the cursor and toggle folders.
    const int cue = GetCueIndex() < 0 ? 0 : GetCueIndex();
    if (NewSampleBrowserItem* row = RowAt(cue)) {
        NewSampleList::ItemChosen(row, notify);
        SetSelectedIndex(cue, notify);
    }
}

void SampleFolderExplorer::MoveCursor(int step)
{
    // The cursor stops at both ends instead of wrapping: with five rows, a step down from 4 gives
    // 5 and is dropped. Folders can be reached but are not cued.
    const int target = mCursor + step;
    if (target < 0 || target >= static_cast<int>(GetItemCount()))
        return;
    mCursor = target;
    NewSampleBrowserItem& reached = *RowAt(mCursor);
    if (!reached.IsFolder() && GetOwner())
        GetOwner()->OnSampleCued(reached.GetName(), reached.GetDepth());
}

void SampleFolderExplorer::PressRight(NewSampleBrowserItem& row)
{
    // Right chooses a sample without notifying, while Return notifies. On a folder that is already
    // open, Right does nothing.
    if (!row.IsFolder())
        ChooseCue(false);
    else if (!row.IsExpanded())
        ItemChosen(&row, true);
}

void SampleFolderExplorer::PressLeft(NewSampleBrowserItem& row)
{
    // The depth test comes first, so with an owner Left on a top-level row goes to the bank list
    // even when that row is an open folder.
    if (row.GetDepth() == 0 && GetOwner())
        GetOwner()->FocusBankList();
    else if (row.IsFolder() && row.IsExpanded())
        ItemChosen(&row, true);
}

void SampleFolderExplorer::PressReturn(NewSampleBrowserItem& row)
{
    if (row.IsFolder())
        ItemChosen(&row, true);
    else
        ChooseCue(true);
}

bool SampleFolderExplorer::HandleKey(const juce::KeyPress& key)
{
    // The caller must have checked that the cursor is on a row. A known key answers true even when
    // it changes nothing, such as Up on the first row.
    NewSampleBrowserItem& row = *RowAt(mCursor);
    if (key == juce::KeyPress::upKey || key == juce::KeyPress::downKey)
        MoveCursor(key == juce::KeyPress::upKey ? -1 : +1);
    else if (key == juce::KeyPress::rightKey)
        PressRight(row);
    else if (key == juce::KeyPress::leftKey)
        PressLeft(row);
    else if (key == juce::KeyPress::returnKey)
        PressReturn(row);
    else
        return false;
    return true;
}

bool SampleFolderExplorer::keyPressed(const juce::KeyPress& key)
{
    if (!RowAt(mCursor))
        return false;
    // Kept from before the key is handled, so that ShowCursor can clear the border of the row that
    // was left.
    const int previous = mCursor;
    if (!HandleKey(key))
        return false;
    ShowCursor(previous);
    return true;
}

void SampleFolderExplorer::ShowCursor(int previous)
{
    // Looked up again, because the key may have opened or closed a folder and changed the rows.
    NewSampleBrowserItem* row = RowAt(mCursor);
    if (!row)
        return;
    if (previous != mCursor)
        if (NewSampleBrowserItem* left = RowAt(previous)) {
            left->ApplyBorderColour(GetStyle(), false);
            left->repaint();
        }
    row->ApplyBorderColour(GetStyle(), true);
    ScrollToRow(*row);
    row->repaint();
}

}  // namespace Velmara::JuceVelmaraLib
