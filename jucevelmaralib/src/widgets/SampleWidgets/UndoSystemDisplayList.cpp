/*
 * Mirrors an undo history as list rows and sends a row selection back to it as a jump. The two
 * directions form a loop: a click reaches NotifySelectionChanged, which calls GoTo, and the
 * history's notification makes OnUndoHistoryChanged select a row again. mFollowingHistory breaks
 * that loop by marking selections the list makes itself.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/UndoSystemDisplayList.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/UndoTexts.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <utility>

namespace Velmara::JuceVelmaraLib {

UndoSystemDisplayList::UndoSystemDisplayList(const std::string& name, const ResultListAttributes& attributes,
                                             IUndoSystem* undoSystem, bool textGradient)
    : ResultList(name, attributes, this, {}), mTextGradient(textGradient), mUndoSystem(undoSystem)
{
    if (mUndoSystem != nullptr)
        mUndoSystem->AddListener(this);
    ResultListColumn& column = Columns().emplace_back();
    column.relativeWidth = 1.0f;
    column.relativeInset = 0.005f;
    column.justification = juce::Justification::centredLeft;
    // Fills the rows at once, as the history may already hold steps before its first notification.
    OnUndoHistoryChanged();
}

UndoSystemDisplayList::~UndoSystemDisplayList()
{
    if (mUndoSystem != nullptr)
        mUndoSystem->RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> UndoSystemDisplayList::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    ResultListAttributes attributes;
    SetResultListAttributes(creation.node, attributes, creation.shared, creation.title);
    const bool gradient = GetStyledBoolAttribute(&creation.node,
                                                 creation.shared.GetPredefinedStyleNode(&creation.node),
                                                 "text-gradient", true, creation.shared.numericConstants);
    IPresetManager* presets = creation.builder.GetPresetManager();
    return std::make_unique<UndoSystemDisplayList>(
        creation.title, attributes, presets != nullptr ? presets->GetUndoSystem() : nullptr, gradient);
}

std::string UndoSystemDisplayList::GetCellText(int row, int /*column*/) const
{
    return row >= 0 && row < GetRowCount() ? mRows[static_cast<std::size_t>(row)] : std::string();
}

void UndoSystemDisplayList::NotifySelectionChanged(const std::vector<int>& rows)
{
    ResultList::NotifySelectionChanged(rows);
    // Several selected rows name no single step to go to, so the history is left alone.
    if (!mFollowingHistory && mUndoSystem != nullptr && rows.size() == 1)
        mUndoSystem->GetHistory().GoTo(rows.front());
}

void UndoSystemDisplayList::CustomiseRowColours(juce::Colour& text, juce::Colour& /*grey*/, int row)
{
    if (mTextGradient)
        text = text.withBrightness(GradientBrightness(text.getBrightness(), row, GetRowCount()));
}

void UndoSystemDisplayList::OnUndoHistoryChanged()
{
    // mRows keeps its initial single empty string in this case.
    if (mUndoSystem == nullptr) {
        OnRowsReplaced();
        return;
    }
    const UndoHistory& history = mUndoSystem->GetHistory();
    ReadHistory(history);
    const int current = history.GetCurrentIndex();
    // The old value is restored afterwards instead of false, so a nested notification can't clear
    // the mark while an outer one still needs it.
    const bool following = std::exchange(mFollowingHistory, true);
    SetSelection({current}, false);
    mFollowingHistory = following;
    OnRowsReplaced();
    ShowAsThirdRow(current);
}

void UndoSystemDisplayList::ReadHistory(const UndoHistory& history)
{
    mRows.clear();
    // The last index is included, so an index of 3 gives four rows.
    for (int step = 0; step <= history.GetLastIndex(); ++step)
        mRows.push_back(history.GetActionName(step));
}

void UndoSystemDisplayList::ShowAsThirdRow(int row)
{
    if (GetContainer() == nullptr)
        return;
    // Two rows stay visible above the current one: row 6 at 20 pixels a row gives 4 * 20 = 80.
    // Rows 0 to 2 start at the top.
    const int first = std::max(row - 2, 0);
    const int y = first < GetRowCount() ? first * static_cast<int>(GetRowHeight()) : 0;
    GetContainer()->GetViewport().setViewPosition(0, y);
}

}  // namespace Velmara::JuceVelmaraLib
