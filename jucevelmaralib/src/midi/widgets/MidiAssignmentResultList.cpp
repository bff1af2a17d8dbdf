/*
 * Lists the CC assignments of one MIDI configuration, a row per slot, with sliders and selectors
 * laid over the cells. Edits go to the manager, whose callbacks change the rows; the controller
 * edit mode decides which configuration is read and which callbacks are ignored. Rows start as
 * plain data and get their widgets when PlaceShownRows finds them in view. A row that must be
 * replaced while its widget may still be running waits in mPendingRows for the timer. RowsChanged
 * and LayoutOwnedChildren follow a change to the rows, since layout is what creates and positions
 * the widgets.
 */
#include "jucevelmaralib/src/midi/widgets/MidiAssignmentResultList.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/midi/widgets/HoverReset.h"
#include "jucevelmaralib/src/midi/widgets/MidiParamMenu.h"
#include "jucevelmaralib/src/midi/widgets/MidiRowWidgets.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Velmara::JuceVelmaraLib {

// Defaulted here, after MidiRowWidgets.h is included, because destroying or replacing a
// unique_ptr's widget needs its complete type.
MidiAssignmentRow::MidiAssignmentRow() = default;
MidiAssignmentRow::MidiAssignmentRow(MidiAssignmentRow&&) noexcept = default;
MidiAssignmentRow& MidiAssignmentRow::operator=(MidiAssignmentRow&&) noexcept = default;
MidiAssignmentRow::~MidiAssignmentRow() = default;

namespace {

struct ColumnLayout {
    const char* title;
    float width;
    int listJustification;
    int headerJustification;
};

// Shared by the list and its header so that their columns line up. The widths are shares of the
// total and add up to 1. Cell code refers to columns by position, so a change of order must also
// reach GetCellText and PlaceRow.
constexpr ColumnLayout kColumns[] = {
    {"Ch", 0.10f, 36, 36},  {"CC", 0.15f, 36, 36},  {"Control", 0.35f, 33, 33},
    {"Min", 0.20f, 36, 33}, {"Max", 0.20f, 36, 33},
};

// The attribute must be present, but atof turns text that is not a number into 0 without reporting
// it.
double RequiredNumber(const DeclarativeUI::ComponentCreation& creation, const XmlNode* style,
                      const char* name)
{
    return std::atof(GetRequiredStyledStringAttribute(&creation.node, name, style, creation.title).c_str());
}

MidiAssignmentResultList::SliderStyle ReadStyle(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const auto colour = [&](const char* name) {
        return AColour::ReadRequiredColourAttribute(&creation.node, name, style, creation.shared);
    };
    MidiAssignmentResultList::SliderStyle read;
    read.margin = static_cast<int>(RequiredNumber(creation, style, "slider-margin"));
    read.empty = colour("slider-empty-color");
    read.fill = colour("slider-fill-color");
    read.border = colour("slider-border-color");
    read.text = colour("slider-text-color");
    read.transparency = static_cast<float>(RequiredNumber(creation, style, "slider-background-transparency"));
    read.borderThickness = static_cast<float>(RequiredNumber(creation, style, "slider-border-thickness"));
    // The one optional attribute here: without it the list shows the user configuration and can be
    // edited.
    read.controllerEditMode =
        GetStyledPlainBoolAttribute(&creation.node, style, "controller-edit-mode", false);
    return read;
}

ResultListAttributes ReadAttributes(const DeclarativeUI::ComponentCreation& creation)
{
    ResultListAttributes attributes;
    SetResultListAttributes(creation.node, attributes, creation.shared, creation.title);
    return attributes;
}

}  // namespace

// The manager must not be null, as it is used at once; presets and generator may be, which turns
// off parameter choosing, and without a generator the rows have no parameter name. The rows are
// not built here but in InitAfterAllGUILoaded.
MidiAssignmentResultList::MidiAssignmentResultList(const std::string& name,
                                                   const ResultListAttributes& attributes,
                                                   const SliderStyle& style, MidiConfigManager* manager,
                                                   DeclarativeUI::IParameterControllerGenerator* generator,
                                                   IPresetManager* presets)
    : ResultList(name, attributes, this, {}),
      ISmartComponentListener(name + "_Listener"),
      mStyle(style),
      mManager(manager),
      mGenerator(generator),
      mPresets(presets),
      mRebuildTimer(DeclarativeUI::MakeWidgetTimer([this] { ApplyPendingRebuild(); }))
{
    for (const ColumnLayout& layout : kColumns) {
        ResultListColumn& column = Columns().emplace_back();
        column.title = layout.title;
        column.relativeWidth = layout.width;
        column.justification = layout.listJustification;
    }
    // Rows of the controller configuration cannot be deleted, and DeleteSelectedRows relies on
    // this flag.
    SetDeleteEnabled(!style.controllerEditMode);
    SetRightClickIsClick(true);
    mManager->AddListener(this);
    if (mPresets)
        mPresets->AddListener(this);
}

// Undoes the registrations of the constructor, and stops the timer because its callback holds a
// bare pointer to this list.
MidiAssignmentResultList::~MidiAssignmentResultList()
{
    if (mPresets)
        mPresets->RemoveListener(this);
    mManager->RemoveListener(this);
    mRebuildTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> MidiAssignmentResultList::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<MidiAssignmentResultList>(
        creation.title, ReadAttributes(creation), ReadStyle(creation),
        creation.builder.GetMidiAssignmentManager(), &creation.builder, creation.builder.GetPresetManager());
}

// Text drawn beneath the widgets. Channels are stored from 0 and shown from 1, so channel 0 reads
// "1". An assigned CC gives no text because its selector shows it, and columns 3 and 4 stay empty
// for the sliders. The column is checked before the row, so a column above 4 throws even when the
// row does not exist.
std::string MidiAssignmentResultList::GetCellText(int row, int column) const
{
    if (column > 4)
        throw CException("Out of bound column index in MidiAssignmentResultList", "MidiAssignmentResultList",
                         __LINE__);
    const MidiAssignmentRow* found = FindRow(row);
    if (!found)
        return {};
    if (column == 0)
        return found->channel == -1 ? "-" : std::to_string(found->channel + 1);
    if (column == 1)
        return found->cc == -1 ? "-" : std::string();
    if (column == 2)
        return found->param ? found->param->GetDisplayName() : std::string();
    return {};
}

// Makes the data of a row without its widgets, which PlaceShownRows adds once the row is in view.
// The range comes from the current configuration, so the slot must be up to date there first. The
// parameter stays null for id -1 or without a generator.
MidiAssignmentRow MidiAssignmentResultList::BuildRow(int paramId, int channel, int cc) const
{
    const MidiAssignmentConfig& config = *mManager->GetCurrentMidiConfig(mStyle.controllerEditMode);
    MidiAssignmentRow row;
    if (paramId != -1 && mGenerator)
        row.param.reset(
            mGenerator->CreateParameterController(static_cast<std::uint32_t>(paramId), nullptr, nullptr));
    row.paramId = paramId;
    row.channel = channel;
    row.cc = cc;
    row.min = config.GetCcMin(cc, channel);
    row.max = config.GetCcMax(cc, channel);
    return row;
}

// The widgets are given the slot's controller and channel at construction. A row that moves to
// another slot therefore needs new widgets, which is why ApplyPendingRebuild replaces the whole
// row.
void MidiAssignmentResultList::MakeWidgets(MidiAssignmentRow& row) const
{
    const bool edit = mStyle.controllerEditMode;
    const std::string id = std::to_string(row.paramId);
    const int cc = row.cc;
    const int channel = row.channel;
    // The 0 and 1 after the channel pick the bound, minimum or maximum, as in SetMidiSlotBound.
    row.minSlider = std::make_unique<MidiMinMaxSlider>("Param_" + id + "_Min_Slider", mManager,
                                                       row.param.get(), cc, channel, 0, edit);
    row.maxSlider = std::make_unique<MidiMinMaxSlider>("Param_" + id + "_Max_Slider", mManager,
                                                       row.param.get(), cc, channel, 1, edit);
    row.channelSelector =
        std::make_unique<MidiAssignementChannel>("Channel_Selector_" + id, mManager, cc, channel, edit);
    row.ccSelector = std::make_unique<MidiAssignementCC>("CC_Selector_" + id, mManager, cc, channel, edit);
}

// Creates widgets for the rows in view alone, so a long list does not pay for them all at once.
// Once made they stay with the row. The visible range may reach past the last row: with rows 10 to
// 25 in view and 20 rows, the loop stops after row 19.
void MidiAssignmentResultList::PlaceShownRows()
{
    const juce::Range<int> shown = VisibleRows();
    for (int index = shown.getStart(); index < std::min(shown.getEnd(), GetRowCount()); ++index) {
        MidiAssignmentRow& row = MutableRows()[static_cast<std::size_t>(index)];
        // A missing CC selector stands for a row without widgets, as MakeWidgets creates all four
        // together. Rows without a slot get none.
        if (row.cc != -1 && !row.ccSelector)
            MakeWidgets(row);
        PlaceRow(row, index);
    }
}

// A new position can bring other rows into view, whose widgets do not exist yet.
void MidiAssignmentResultList::moved()
{
    ResultList::moved();
    PlaceShownRows();
}

// Runs again at each layout, for new and existing widgets alike; JUCE leaves a child that already
// has this parent in place. The row height is cut to a whole number before it is multiplied, so
// row 3 at a height of 24.6 starts at 72, not 73.
void MidiAssignmentResultList::PlaceRow(MidiAssignmentRow& row, int index)
{
    const int height = static_cast<int>(GetRowHeight());
    const int y = index * height;
    const auto& columns = Columns();
    for (auto* slider : {row.minSlider.get(), row.maxSlider.get()}) {
        if (!slider)
            continue;
        const ResultListColumn& column = columns[slider == row.minSlider.get() ? 3 : 4];
        slider->SetValueTextColour(mStyle.text);
        // The alpha byte is 0, which makes the bar colour fully transparent.
        slider->SetBarColour(juce::Colour(0x00FFFFFFu));
        slider->setBounds(column.x + mStyle.margin, y, column.width - 2 * mStyle.margin, height - 1);
        addAndMakeVisible(slider);
    }
    if (row.channelSelector) {
        row.channelSelector->setBounds(columns[0].x, y, columns[0].width, height - 1);
        row.channelSelector->setEnabled(!mStyle.controllerEditMode);
        addAndMakeVisible(row.channelSelector.get());
    }
    if (row.ccSelector) {
        row.ccSelector->setBounds(columns[1].x, y, columns[1].width, height);
        row.ccSelector->setEnabled(!mStyle.controllerEditMode);
        row.ccSelector->SetEditable(!mStyle.controllerEditMode);
        addAndMakeVisible(row.ccSelector.get());
    }
}

// Replaces the rows with the slots of the current configuration, ordered by channel and then by
// controller. In controller edit mode slots not marked editable are left out.
void MidiAssignmentResultList::RebuildRows()
{
    const MidiAssignmentConfig& config = *mManager->GetCurrentMidiConfig(mStyle.controllerEditMode);
    std::vector<MidiAssignmentRow> rows;
    for (int channel = 0; channel < MidiAssignmentConfig::kNbChannels; ++channel)
        for (int cc = 0; cc < MidiAssignmentConfig::kNbControllersPerChannel; ++cc) {
            const MidiCcAssignment* slot = config.FindCc(cc, channel);
            if (slot && (!mStyle.controllerEditMode || slot->editable))
                rows.push_back(BuildRow(slot->paramId, channel, cc));
        }
    // The pending indices refer to the rows about to be replaced and would rebuild the wrong ones.
    mPendingRows.clear();
    SetRows(std::move(rows));
    RowsChanged();
    LayoutOwnedChildren();
}

// Answers the first match, so a parameter assigned to several slots is found at its lowest row.
int MidiAssignmentResultList::IndexOfParam(int paramId) const
{
    const auto& rows = GetRows();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const MidiAssignmentRow& row) { return row.paramId == paramId; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// Follows a parameter selected elsewhere. Rows without a slot that stood for an earlier selection
// are dropped, but orphaned ones stay, because FreeSlot may have left them a selector that is
// still running its handler.
void MidiAssignmentResultList::OnParamSelected(int paramId, bool kind)
{
    if (kind != mStyle.controllerEditMode)
        return;
    // Copied before the selection is cleared, as ReselectFor needs it to restore a multiple
    // selection.
    const std::vector<int> previous = GetSelection();
    SetSelection({}, false);
    auto& rows = MutableRows();
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const MidiAssignmentRow& row) { return row.cc == -1 && !row.orphaned; }),
               rows.end());
    if (paramId != -1)
        ReselectFor(paramId, previous);
    RowsChanged();
    LayoutOwnedChildren();
}

// Keeps a multiple selection and adds the parameter to it, while a single selection is replaced.
// With the parameter on row 7, a previous selection of 2 and 5 becomes 2, 5 and 7, but a previous
// selection of 2 becomes 7 alone.
void MidiAssignmentResultList::ReselectFor(int paramId, const std::vector<int>& previous)
{
    if (previous.size() > 1)
        for (int index : previous)
            if (index < GetRowCount() && GetRows()[static_cast<std::size_t>(index)].paramId != paramId)
                AddToSelection(index);
    if (const int shown = IndexOfParam(paramId); shown >= 0) {
        AddToSelection(shown);
        // During a click the row is already under the mouse, and scrolling would move it away.
        if (!mHandlingRowClick)
            ScrollToRow(shown, 3.0f * GetRowHeight(), 0.0f);
        return;
    }
    // The parameter has no row yet, so one without a slot is added at the end to show the
    // selection.
    MidiAssignmentRow row;
    if (mGenerator)
        row.param.reset(
            mGenerator->CreateParameterController(static_cast<std::uint32_t>(paramId), nullptr, nullptr));
    row.paramId = paramId;
    MutableRows().push_back(std::move(row));
    AddToSelection(GetRowCount() - 1);
}

// Finds a row by parameter or by slot, whichever matches first in list order. Id -1 switches the
// parameter test off and searches by slot alone. Matching by parameter lets a row keep its place
// when its slot changes: parameter 5 going from CC 7 to CC 9 is found although its row still says
// 7.
int MidiAssignmentResultList::IndexOfRow(int paramId, int controller, int channel) const
{
    const auto& rows = GetRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const MidiAssignmentRow& row) {
        return (paramId != -1 && row.paramId == paramId) || (row.cc == controller && row.channel == channel);
    });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// Empties the row but leaves it in the list, so the indices of other rows, pending ones included,
// stay valid. It also keeps its parameter id, so a later assignment of that parameter finds the
// row through IndexOfRow and fills it again.
void MidiAssignmentResultList::FreeSlot(int controller, int channel)
{
    const int index = IndexOfRow(-1, controller, channel);
    if (index < 0)
        return;
    RemoveFromSelection(index);
    MidiAssignmentRow& row = MutableRows()[static_cast<std::size_t>(index)];
    row.cc = row.channel = -1;
    row.orphaned = true;
    row.minSlider.reset();
    row.maxSlider.reset();
    // A busy selector is in the middle of its own handler, and deleting it now would destroy an
    // object whose code is still running.
    const bool busy = (row.channelSelector && row.channelSelector->busy) ||
                      (row.ccSelector && row.ccSelector->busy);
    if (!busy) {
        row.channelSelector.reset();
        row.ccSelector.reset();
    }
}

void MidiAssignmentResultList::OnCcAssignmentChanged(int paramId, int controller, int channel, float, float,
                                                     bool kind)
{
    if (kind != mStyle.controllerEditMode)
        return;
    // Id -1 reports a slot that has lost its parameter, not a parameter to show.
    if (paramId == -1) {
        FreeSlot(controller, channel);
    } else if (const int index = IndexOfRow(paramId, controller, channel); index >= 0) {
        // The widget that caused the change may still be running its handler.
        MidiAssignmentRow& row = MutableRows()[static_cast<std::size_t>(index)];
        row.paramId = paramId;
        row.cc = controller;
        row.channel = channel;
        // The row's data is right from here on, but its widgets may still belong to the old slot
        // until the timer replaces them.
        mPendingRows.push_back(index);
        mRebuildTimer->Start(50);
    } else {
        MutableRows().push_back(BuildRow(paramId, channel, controller));
        AddToSelection(GetRowCount() - 1);
        ScrollToRow(GetRowCount() - 1, 3.0f * GetRowHeight(), 0.0f);
    }
    RowsChanged();
    LayoutOwnedChildren();
}

// Swaps each pending row for a new one, which destroys its old widgets; the layout at the end
// creates the new ones for rows in view. Stopping the timer first gives one run for each batch of
// changes.
void MidiAssignmentResultList::ApplyPendingRebuild()
{
    mRebuildTimer->Stop();
    for (int index : mPendingRows) {
        // The list may have become shorter between the change and the timer.
        if (index >= GetRowCount())
            continue;
        MidiAssignmentRow& row = MutableRows()[static_cast<std::size_t>(index)];
        // The new row is complete before the assignment starts, so reading the old row's fields in
        // the same statement is fine.
        row = BuildRow(row.paramId, row.channel, row.cc);
    }
    mPendingRows.clear();
    RowsChanged();
    LayoutOwnedChildren();
}

void MidiAssignmentResultList::OnCcRangeChanged(int controller, int channel, float min, float max, bool kind)
{
    const int index = IndexOfRow(-1, controller, channel);
    if (kind != mStyle.controllerEditMode || index < 0)
        return;
    MidiAssignmentRow& row = MutableRows()[static_cast<std::size_t>(index)];
    row.min = min;
    row.max = max;
    // A slider within 0.01 of its new bound is left alone: one at 0.5 is not refreshed when the
    // bound is stored as 64/127, about 0.504.
    for (MidiMinMaxSlider* slider : {row.minSlider.get(), row.maxSlider.get()})
        if (slider && std::abs(slider->GetValue() - (slider == row.minSlider.get() ? min : max)) > 0.01f)
            slider->Refresh();
}

// The fallback matters to the controller configuration alone, so a list of the user configuration
// keeps its rows.
void MidiAssignmentResultList::OnFallbackConfigLoaded()
{
    if (mStyle.controllerEditMode)
        RebuildRows();
}

void MidiAssignmentResultList::DeleteSelectedRows()
{
    if (!IsDeleteEnabled())
        return;
    std::vector<int> selected = GetSelection();
    // Highest index first, so that an erased row does not shift those still to be erased: 1, 4 and
    // 2 are handled as 4, 2, 1.
    std::sort(selected.rbegin(), selected.rend());
    SetSelection({}, false);
    for (int index : selected) {
        if (index >= GetRowCount())
            continue;
        const MidiAssignmentRow& row = GetRows()[static_cast<std::size_t>(index)];
        // Copied because the erase below ends the life of the row this reference names.
        const int paramId = row.paramId;
        const int channel = row.channel;
        // The row goes before the manager is told, so a callback for the freed slot finds no row
        // to leave behind as orphaned.
        MutableRows().erase(MutableRows().begin() + index);
        mManager->SetMIDICCAssigned(paramId, -1, channel, false);
    }
    RowsChanged();
    LayoutOwnedChildren();
}

void MidiAssignmentResultList::OnRowClicked(int kind, int row, int x, const juce::ModifierKeys& mods)
{
    // The previous value is put back rather than false, so a nested click does not end the outer
    // one's protection from scrolling in ReselectFor.
    const bool handling = std::exchange(mHandlingRowClick, true);
    ResultList::OnRowClicked(kind, row, x, mods);
    mHandlingRowClick = handling;
    // The row is looked up after the base class has handled the click, since that may have changed
    // the rows.
    if (kind == rightClick && FindRow(row))
        ShowRowMenu(row);
}

// The caller must have checked that the row exists. Absolute, Relative and Delete act on the whole
// selection, while Change Parameter acts on the given row and is offered for a single selected row
// with a slot. Closing the menu without a choice does nothing.
void MidiAssignmentResultList::ShowRowMenu(int row)
{
    const MidiAssignmentRow& shown = *FindRow(row);
    const bool relative =
        shown.cc != -1 &&
        mManager->GetCurrentMidiConfig(mStyle.controllerEditMode)->IsCcRelative(shown.cc, shown.channel);
    juce::PopupMenu menu;
    menu.addItem(1, "Absolute", true, !relative);
    menu.addItem(2, "Relative", true, relative);
    menu.addItem(3, "Delete", !mStyle.controllerEditMode, false);
    if (GetSelection().size() == 1 && shown.cc != -1 && shown.channel != -1)
        menu.addItem(4, "Change Parameter");
    const int chosen = PresentMenu(
        menu, juce::PopupMenu::Options().withTargetComponent(shown.minSlider.get()).withMinimumWidth(200));
    if (chosen == 1 || chosen == 2)
        SetSelectedRelative(chosen == 2);
    else if (chosen == 3)
        DeleteSelectedRows();
    else if (chosen == 4)
        ChangeParameter(row);
}

void MidiAssignmentResultList::ChangeParameter(int row)
{
    const int chosen = ChooseParameter(FindRow(row)->minSlider.get());
    if (chosen < 0)
        return;
    // Looked up after the menu closes, as the rows may have changed while it was open.
    const MidiAssignmentRow& target = *FindRow(row);
    // These copies are needed because the erase and the manager's callbacks below can move or
    // remove the row the reference names.
    const int oldParam = target.paramId;
    const int cc = target.cc;
    const int channel = target.channel;
    const bool edit = mStyle.controllerEditMode;
    // The chosen parameter is taken off its other row and the old one off this slot before the
    // final assignment joins the two.
    if (const int other = IndexOfParam(chosen); other >= 0 && other != row) {
        MutableRows().erase(MutableRows().begin() + other);
        mManager->SetMIDICCAssigned(chosen, -1, channel, edit);
    }
    if (oldParam != -1)
        mManager->SetMIDICCAssigned(oldParam, -1, channel, edit);
    mManager->SetMIDICCAssigned(chosen, cc, channel, edit);
}

// Offers the parameters of the part being edited. Without presets or a generator it answers -1,
// which callers treat like a menu closed without a choice.
int MidiAssignmentResultList::ChooseParameter(juce::Component* target)
{
    if (!mPresets || !mGenerator)
        return -1;
    return ChooseMidiParam(
        ListAssignableParams(mPresets->GetParameterIds(mPresets->GetEditedPart()), *mGenerator), target);
}

void MidiAssignmentResultList::ComponentClicked(DeclarativeUI::SmartComponent* component,
                                                const juce::MouseEvent&)
{
    if (component != mAssignButton || !mAssignButton)
        return;
    const int chosen = ChooseParameter(mAssignButton);
    // Learning is started just when the manager also implements IMidiAssignmentManager; otherwise
    // the choice has no effect.
    if (auto* learning = dynamic_cast<IMidiAssignmentManager*>(mManager); learning && chosen >= 0)
        learning->SetMidiLearnParamId(chosen, mStyle.controllerEditMode);
    // Tested again because ComponentDeleted may have cleared the pointer while the menu was open.
    if (mAssignButton)
        SendMouseExit(*mAssignButton);
}

void MidiAssignmentResultList::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    if (component == mAssignButton)
        mAssignButton = nullptr;
}

void MidiAssignmentResultList::SetSelectedRelative(bool relative)
{
    LOG_INFO("gui", "Right-Click - Set Absolute/Relative");
    // Selected rows without a slot are skipped, as they have no mode to set.
    for (int index : GetSelection())
        if (const MidiAssignmentRow* row = FindRow(index); row && row->cc != -1)
            mManager->SetCcRelative(relative, row->cc, row->channel, mStyle.controllerEditMode);
}

bool MidiAssignmentResultList::keyPressed(const juce::KeyPress& key)
{
    // Selects all rows, or none when all are selected already. The key code is tested as well
    // because Ctrl may change the text character.
    if (key.getModifiers().isCtrlDown() &&
        (key.getTextCharacter() == 'a' || key.getTextCharacter() == 'A' || key.getKeyCode() == 'A')) {
        std::vector<int> all;
        if (static_cast<int>(GetSelection().size()) != GetRowCount())
            for (int row = 0; row < GetRowCount(); ++row)
                all.push_back(row);
        SetSelection(all, false);
        return true;
    }
    if (key.isKeyCode(juce::KeyPress::backspaceKey) || key.isKeyCode(juce::KeyPress::deleteKey)) {
        // An empty list leaves the key to others. With rows present the key counts as handled even
        // when deleting is disabled.
        if (GetRowCount() == 0)
            return false;
        DeleteSelectedRows();
        return true;
    }
    // Escape clears the selection but still goes on to the base class.
    if (key.isKeyCode(juce::KeyPress::escapeKey)) {
        SetSelection({}, false);
        repaint();
    }
    return ResultList::keyPressed(key);
}

// Hiding the user list ends MIDI learning, so a controller moved later is not assigned unseen. It
// also removes the rows without a slot, here including the orphaned ones that OnParamSelected
// keeps. The controller edit list is left as it is.
void MidiAssignmentResultList::NotifyVisibilityChanged(bool showing)
{
    ResultList::NotifyVisibilityChanged(showing);
    if (showing || mStyle.controllerEditMode)
        return;
    if (auto* learning = dynamic_cast<IMidiAssignmentManager*>(mManager)) {
        learning->SetMidiLearnEnabled(false);
        learning->SetMidiLearnParamId(-1, false);
    }
    SetSelection({}, false);
    auto& rows = MutableRows();
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [](const MidiAssignmentRow& row) { return row.cc == -1; }),
        rows.end());
    RowsChanged();
    LayoutOwnedChildren();
}

void MidiAssignmentResultList::LayoutOwnedChildren()
{
    ResultList::LayoutOwnedChildren();
    // The columns must be scaled before the rows are placed, because PlaceRow takes its positions
    // and widths from them.
    ScaleColumns(Columns(), getWidth(), 0);
    PlaceShownRows();
    repaint();
}

// The assign button is looked up by name, so this has to wait until the other components exist.
// The first rows are built here too.
void MidiAssignmentResultList::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ResultList::InitAfterAllGUILoaded(shared);
    mAssignButton = shared.GetRequiredComponentAs<Button>("Midi Assign From List", GetName());
    mAssignButton->AddListener(this);
    RebuildRows();
    OnRowsReplaced();
}

// Uses the titles and widths of the list's columns; the justification has its own value, as Min
// and Max are aligned differently in the header.
MidiAssignmentResultListHeader::MidiAssignmentResultListHeader(const std::string& name,
                                                               const ResultListAttributes& attributes)
    : ResultListHeader(name, attributes)
{
    for (const ColumnLayout& layout : kColumns) {
        ResultListColumn& column = Columns().emplace_back();
        column.title = layout.title;
        column.relativeWidth = layout.width;
        column.justification = layout.headerJustification;
    }
}

std::unique_ptr<DeclarativeUI::SmartComponent> MidiAssignmentResultListHeader::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<MidiAssignmentResultListHeader>(creation.title, ReadAttributes(creation));
}

}  // namespace Velmara::JuceVelmaraLib
