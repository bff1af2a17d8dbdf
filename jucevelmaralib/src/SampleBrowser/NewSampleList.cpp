/*
 * Shows the sample files of a folder as rows and keeps two marks on them: the main selection and,
 * for cue lists, a separate cue. Populate makes the rows and LayoutRows places and styles them.
 * Clicks and arrow keys lead through ItemChosen to ChooseSample, which reports to mOwner whether
 * the sample is chosen or only cued. SelectItemByName is the way to set either mark by name.
 */
#include "jucevelmaralib/src/SampleBrowser/NewSampleList.h"

#include "jucevelmaralib/src/SampleBrowser/FolderEntries.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib {

NewSampleList::NewSampleList(const std::string& name, Options options)
    : NewSampleBrowserList(name), mOptions(std::move(options))
{}

NewSampleList::Options NewSampleList::ReadOptions(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(&creation.node, style, name, fallback,
                                      creation.shared.numericConstants);
    };
    Options options;
    options.acceptedExtensions = SampleBrowserModel::ParseWildcard(
        XMLUtils::GetAttributeString(creation.shared, "wildcard", &creation.node, style, "*.wav"));
    options.useCueItem = flag("use-cue-item", false);
    options.highlightLastLine = flag("highlight-last-line", true);
    options.closeOnItemDoubleClick = flag("close-on-item-double-click", false);
    return options;
}

void NewSampleList::ReadCommonAttributes(const DeclarativeUI::ComponentCreation& creation)
{
    ReadListAttributes(creation.node, creation.shared);
    // A height of 0 counts as not given. The 30 is unscaled; LayoutRows multiplies it by the
    // style's scale.
    if (GetStyle().itemHeight == 0)
        GetStyle().itemHeight = 30;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    SetSampleType(
        XMLUtils::GetAttributeString(creation.shared, "sample-type", &creation.node, style, "sample"));
}

std::unique_ptr<DeclarativeUI::SmartComponent> NewSampleList::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto list = std::make_unique<NewSampleList>(creation.title, ReadOptions(creation));
    list->ReadCommonAttributes(creation);
    return list;
}

// Only a negative index, meaning no row, gives null here; a larger one is passed on to GetItem.
NewSampleBrowserItem* NewSampleList::RowAt(int index) const
{
    return index >= 0 ? GetItem(static_cast<std::size_t>(index)) : nullptr;
}

void NewSampleList::SelectItemByName(const std::string& name, bool cue)
{
    if (name.empty())
        ClearSelection();
    else if (cue)
        SelectCue(name);
    else
        SelectMain(name);
}

void NewSampleList::SelectMain(const std::string& name)
{
    // Cleared first, so a name without a row leaves no selection. The loop runs to the end because
    // every other row has to lose its highlight, and with equal names the last one wins.
    SelectedNameField().clear();
    SelectedIndexField() = -1;
    for (std::size_t i = 0; i < GetItemCount(); ++i) {
        NewSampleBrowserItem& row = *GetItem(i);
        const bool match = SameRowName(row.GetName(), name);
        if (match) {
            SelectedNameField() = name;
            SelectedIndexField() = static_cast<int>(i);
        }
        // The last argument is false in a cue list, where the border colour marks the cue and not
        // the main selection.
        row.ApplySelection(GetStyle(), match, !mOptions.useCueItem);
    }
    // The line under the last row follows the main selection.
    repaint();
}

// Changes the rows' border colour and leaves the main selection's name and index alone.
void NewSampleList::SelectCue(const std::string& name)
{
    for (std::size_t i = 0; i < GetItemCount(); ++i) {
        NewSampleBrowserItem& row = *GetItem(i);
        const bool match = SameRowName(row.GetName(), name);
        if (match) {
            mCueName = name;
            mCueIndex = static_cast<int>(i);
        }
        row.ApplyBorderColour(GetStyle(), match);
        row.repaint();
    }
}

int NewSampleList::GetSelectedIndex(bool main) const
{
    return main ? NewSampleBrowserList::GetSelectedIndex(true) : mCueIndex;
}

void NewSampleList::SetSelectedIndex(int index, bool main)
{
    if (main)
        NewSampleBrowserList::SetSelectedIndex(index, true);
    else
        mCueIndex = index;
}

void NewSampleList::Populate(bool isFactory, bool addDefaultRow)
{
    // The cue index counts the old rows, so it must not outlive them.
    mCueIndex = -1;
    mCueName.clear();
    // Added before the files, the default row has index 0 and the files start at 1; it can't be
    // removed.
    if (addDefaultRow)
        AddItem(mDefaultSampleName, {.isFactory = true, .isDefault = true}, false);
    for (const std::string& path :
         SampleBrowserModel::ListSampleFiles(GetRootFolder(), mOptions.acceptedExtensions))
        AddItem(path, {.isFactory = isFactory}, true);
}

int NewSampleList::LayoutItems()
{
    return LayoutRows([](const NewSampleBrowserItem&) { return 0; });
}

// The indent moves a row's left edge only. With a width of 300 and negative, thus unset, padding
// the margin is 9: an indent of 40 gives a width of 251, and the right edge stays at 291.
int NewSampleList::LayoutRows(const std::function<int(const NewSampleBrowserItem&)>& indent)
{
    ItemStyle& style = GetStyle();
    style.showExtension = false;
    const float w = static_cast<float>(getWidth());
    const int h = static_cast<int>(style.scale * style.itemHeight);
    const int margin =
        static_cast<int>(style.itemPaddingX >= 0 ? style.scale * style.itemPaddingX : 0.031f * w);
    const int gap = static_cast<int>(style.itemPaddingY >= 0 ? style.scale * style.itemPaddingY : 0);
    int y = 0;
    for (std::size_t i = 0; i < GetItemCount(); ++i) {
        NewSampleBrowserItem& row = *GetItem(i);
        const int x = indent(row);
        row.setBounds(x, y, getWidth() - x - margin, h);
        row.ApplyStyle(style);
        row.ApplySelection(style, static_cast<int>(i) == GetSelectedIndex(true), !mOptions.useCueItem);
        // Comes after ApplySelection so that the cue's border colour is the last one set.
        if (static_cast<int>(i) == mCueIndex)
            row.ApplyBorderColour(style, true);
        y += h + gap;
    }
    // Counts one row more than there are: three rows of 30 without gaps give 120, leaving 30 free
    // under the last.
    return h * static_cast<int>(GetItemCount() + 1);
}

void NewSampleList::RemoveItemConfirmed(const std::string& path)
{
    if (mOwner)
        mOwner->OnSampleRemoveConfirmed(path);
}

void NewSampleList::ItemChosen(NewSampleBrowserItem* item, bool notify)
{
    if (item && !item->IsFolder())
        ChooseSample(*item, notify);
}

void NewSampleList::ChooseSample(NewSampleBrowserItem& item, bool notify)
{
    if (mOwner) {
        // Without a cue list each choice loads the sample; in a cue list only notify does, and
        // StepCue passes false.
        if (!mOptions.useCueItem || notify)
            mOwner->OnSampleChosen(item.GetName(), item.IsDefault(), item.GetDepth());
        else
            mOwner->OnSampleCued(item.GetName(), item.GetDepth());
    }
    // The row is still used after the owner's call, so the owner must not delete rows during it
    // but has to put off a rebuild.
    ScrollToRow(item);
    TakeKeyboardFocus();
}

std::string NewSampleList::StemOf(const std::string& path) const
{
    // Backslashes are turned first, as std::filesystem splits at them only on Windows.
    // "Zed\z1.wav" gives "z1".
    return std::filesystem::path(WithForwardSlashes(path)).stem().string();
}

std::string NewSampleList::GetRemoveConfirmationText(const std::string& path) const
{
    const std::string& type = GetSampleType();
    return "Are you sure you want to delete " + type + " " + StemOf(path) +
           "? This will affect all presets using this " + type + ".\nIf this " + type +
           " was used in the current preset, it will be removed as well.";
}

bool NewSampleList::StepCue(int direction)
{
    const int count = static_cast<int>(GetItemCount());
    // Also keeps the remainder below from dividing by zero; the key counts as handled.
    if (count == 0)
        return true;
    // Adding count keeps the sum from going negative: with 4 rows, up from 0 gives 3 and down from
    // 3 gives 0. Without a cue both directions start at row 0.
    const int target = mCueIndex < 0 ? 0 : (mCueIndex + direction + count) % count;
    ItemChosen(RowAt(target), false);
    // Set after ItemChosen, so the next step starts from this row whatever the owner's call did to
    // the index.
    mCueIndex = target;
    return true;
}

bool NewSampleList::keyPressed(const juce::KeyPress& key)
{
    if (key == juce::KeyPress::upKey)
        return StepCue(-1);
    if (key == juce::KeyPress::downKey)
        return StepCue(+1);
    if (key == juce::KeyPress::leftKey) {
        if (mOwner)
            mOwner->FocusBankList();
        return true;
    }
    if (key == juce::KeyPress::returnKey) {
        if (mOwner && !GetSelectedName().empty())
            mOwner->OnSampleChosen(GetSelectedName(), false, 0);
        return true;
    }
    return false;
}

void NewSampleList::ComponentDoubleClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    auto* row = dynamic_cast<NewSampleBrowserItem*>(component);
    // Double clicks from anything but a row of this list are ignored.
    if (!row || !mOwner || IndexOf(*row) < 0)
        return;
    if (mOptions.useCueItem && !row->IsFolder()) {
        // The sample is chosen before the double click is reported, as the owner may close the
        // browser on that report.
        mOwner->OnSampleChosen(row->GetName(), row->IsDefault(), row->GetDepth());
        mOwner->OnSampleDoubleClicked(row->GetName());
    } else if (!mOptions.useCueItem && mOptions.closeOnItemDoubleClick) {
        mOwner->OnSampleDoubleClicked(row->GetName());
    }
}

void NewSampleList::Draw(juce::Graphics& g)
{
    NewSampleBrowserList::Draw(g);
    if (GetItemCount() == 0)
        return;
    const float t = VisibleBorderThickness(*this);
    const juce::Colour line = juce::Colour(GetStyle().textColour).withAlpha(0.1f);
    g.setColour(line);
    for (std::size_t i = 0; i < GetItemCount(); ++i) {
        const auto bounds = GetItem(i)->getBounds().toFloat();
        g.fillRect(bounds.getX(), bounds.getY(), bounds.getWidth(), t);
    }
    // Each row draws the line above itself, so the line under the last row is drawn separately. It
    // takes the selected text colour while that row is the main selection.
    const int last = static_cast<int>(GetItemCount()) - 1;
    const auto bounds = GetItem(static_cast<std::size_t>(last))->getBounds().toFloat();
    const bool highlighted = mOptions.highlightLastLine && GetSelectedIndex(true) == last;
    g.setColour(highlighted ? juce::Colour(GetStyle().selectedTextColour) : line);
    g.fillRect(bounds.getX(), bounds.getBottom(), bounds.getWidth(), t);
}

}  // namespace Velmara::JuceVelmaraLib
