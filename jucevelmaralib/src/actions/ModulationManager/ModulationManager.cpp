/*
 * Runs the editing of a modulation matrix: it tracks the chosen and hovered source and
 * destination, and points widgets at the parameters of the matching cells. Selector changes are
 * shown at once, while hovering acts through delay timers. A chosen source and a chosen
 * destination exclude each other, so choosing one writes 0 to the other's selector. The manager
 * also binds its own entries to cells, one entry per role, to read and write amounts. Widgets are
 * held as raw pointers, and ComponentDeleted drops destinations, selects, source buttons and
 * amounts when their widget goes.
 */
#include "jucevelmaralib/src/actions/ModulationManager/ModulationManager.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/actions/SignalDispatcher/SignalDispatcher.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"
#include "jucevelmaralib/src/widgets/sliders/ModulationManagerDest.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::IViewControlled;
using DeclarativeUI::SmartComponent;

// Binds the entry to the parameter, as the "SetParamIdAtIndex" slot does; an index outside the
// entries changes nothing. Where the view lets the entry go unbound, its controller is made
// afresh, so that it follows the new parameter whatever the generator's rebinding hook does.
void BindEntry(IViewControlled& view, int index, int paramId, bool refresh)
{
    // Tested for below 0 before the cast, so that an index of -1 for an entry the widget does not
    // have is simply passed over.
    if (index < 0 || static_cast<std::size_t>(index) >= view.GetParams().size())
        return;
    // An entry that already shows the parameter is not bound again; it is refreshed if asked.
    if (view.GetParams()[static_cast<std::size_t>(index)].paramId != paramId) {
        if (view.AcceptsParamIdAt(index, -1))
            view.SetParamIdAtIndex(index, -1);
        // A refused binding ends here, so the view is not refreshed for a parameter it does not
        // show.
        if (!view.SetParamIdAtIndex(index, paramId))
            return;
        view.SetParamIdAt(index, paramId);
    }
    if (refresh)
        view.UpdateViewFromModel(static_cast<std::uint32_t>(paramId));
}

int RoleId(const std::vector<int>& paramIds, std::size_t role)
{
    // Trailing roles may be missing from the list; they read as -1, which the rest of the class
    // takes as "not used".
    return role < paramIds.size() ? paramIds[role] : -1;
}

int ItemCount(IParameterController* controller)
{
    // A missing controller counts as 0 items, which can never equal the count plus one that
    // CheckParameters asks for.
    return controller != nullptr ? controller->GetNbItems() : 0;
}

// The menu of the items, in the look of the clicked widget.
juce::PopupMenu MakeMenu(const std::vector<RemovalMenuItem>& items, juce::Component& clicked)
{
    juce::PopupMenu menu;
    // The menu does not own this look, so it has to outlive the menu.
    menu.setLookAndFeel(&clicked.getLookAndFeel());
    for (const RemovalMenuItem& item : items) {
        if (item.kind == RemovalMenuItem::Kind::Header)
            menu.addSectionHeader(item.text);
        else if (item.kind == RemovalMenuItem::Kind::Separator)
            menu.addSeparator();
        else
            menu.addItem(item.id, item.text, item.enabled);
    }
    return menu;
}

}  // namespace

// The attributes are moved into the member first, and the later initialisers read the member,
// because the argument is empty by then. mAttributes therefore has to be declared before mMatrix
// and mRules.
ModulationManager::ModulationManager(const std::string& title,
                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                     const std::vector<int>& paramIds, ModulationManagerAttributes attributes)
    : ActionRegistries(title),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(title),
      mAttributes(std::move(attributes)),
      mMatrix{mAttributes.sourceCount, mAttributes.destinationCount},
      mListSize(paramIds.size()),
      mRules(mAttributes.sourceCount)
{
    // The bases are copied out because the manager's own entries are bound to other cells later
    // on. The id bound at a role's entry is then no longer the first cell of its matrix, but
    // mBases still is.
    for (std::size_t role = 0; role < kRoleCount; ++role)
        mBases[role] = RoleId(paramIds, role);
    mRules.allowedGroups = mAttributes.allowedGroups;
    // Gives each source a place in the list, so that sources without declared groups can be looked
    // up as well.
    mRules.allowedGroups.resize(static_cast<std::size_t>(mAttributes.sourceCount));
    mRules.restrictionsActive = mAttributes.HasGroupRestrictions();
    BuildDestinationTable();
    // The index is captured by value, so all timers share one handler that tells them apart by
    // number.
    for (std::size_t timer = 0; timer < mTimers.size(); ++timer)
        mTimers[timer] = DeclarativeUI::MakeWidgetTimer([this, timer] { OnTimer(static_cast<int>(timer)); });
    // The order matters from here. The checks throw before any widget is wired, and the slots must
    // be registered before the source widgets are connected to them by name.
    CheckParameters();
    RegisterSignalsAndSlots();
    WireSourceButtons();
    WireSourceWidgets();
    WireDestinations();
    WireSelects();
    // The destination is read last, so if it is still chosen at that point, a chosen source is
    // cleared.
    OnCurrentSourceChanged();
    if (GetBaseId(kCurrentDestination) != -1)
        OnCurrentDestinationChanged();
}

ModulationManager::~ModulationManager() = default;

void ModulationManager::BuildDestinationTable()
{
    // A destination of several widgets reads its neutral amount through the first.
    mDestinationTable.assign(static_cast<std::size_t>(mAttributes.destinationCount), nullptr);
    // The destination number indexes the table directly, so it has to lie in 0..destinationCount -
    // 1. The table borrows its pointers from the entries, which stay the owners.
    for (auto& entry : mAttributes.destinations)
        if (mDestinationTable[static_cast<std::size_t>(entry->destination)] == nullptr)
            mDestinationTable[static_cast<std::size_t>(entry->destination)] = entry.get();
}

void ModulationManager::CheckParameters()
{
    const std::string& title = GetListenerName();
    if (GetBaseId(kCurrentSource) == -1)
        VELMARA_THROW(title + ": Missing required parameter current mod src.");
    const int sources = ItemCount(FindBoundController(GetBaseId(kCurrentSource)));
    // Item 0 means "no source", so 4 sources need a parameter of 5 items.
    if (sources != mMatrix.sourceCount + 1)
        VELMARA_THROW(title + ": modulationmanager has " + std::to_string(mMatrix.sourceCount) +
                      " sources, but the param for current mod source has " + std::to_string(sources) +
                      " discrete values. It should have " + std::to_string(mMatrix.sourceCount + 1) +
                      " values. (counting the value 0 for no src)");
    // The current destination is optional, unlike the current source; without it there is nothing
    // more to check.
    if (GetBaseId(kCurrentDestination) == -1)
        return;
    const int destinations = ItemCount(FindBoundController(GetBaseId(kCurrentDestination)));
    if (destinations != mMatrix.destinationCount + 1)
        VELMARA_THROW(title + ": modulationmanager has " + std::to_string(mMatrix.destinationCount) +
                      " destinations, but the param for current mod dest has " +
                      std::to_string(destinations) + " discrete values. It should have " +
                      std::to_string(mMatrix.destinationCount + 1) +
                      " values. (counting the value 0 for no dest)");
}

void ModulationManager::RegisterSignalsAndSlots()
{
    RegisterSignal("FocusedSrc", &mFocusedSource);
    RegisterSignal("HoveredDest", &mHoveredDestination);
    RegisterSlot<void()>("NotifyFocusedSrc", [this] { EmitFocusedSource(mHover.FocusedSource()); });
    // Value 0 selects item 0, the "none" item, which leads to the same path as any other change of
    // the selector.
    RegisterSlot<void()>("UnselectModSrc", [this] {
        if (GetBaseId(kCurrentSource) != -1)
            WriteSelector(kCurrentSource, 0.0f);
    });
    RegisterSlot<void(int, float)>("SrcAmountChanged",
                                   [this](int id, float value) { OnSourceAmountChanged(id, value); });
    RegisterSlot<void(int, float)>("SrcSCAmountChanged",
                                   [this](int id, float) { OnSidechainChanged(kSidechainAmount, id); });
    RegisterSlot<void(int, float)>("SrcSCChanged",
                                   [this](int id, float) { OnSidechainChanged(kSidechainSource, id); });
    RegisterSlot<void(int, int)>("LockSrc", [this](int source, int locked) { LockSource(source, locked); });
    // These two signals exist only when the option is on, and the code that emits them tests the
    // same option.
    if (mAttributes.signalAssignedToDestination) {
        RegisterSignal("SrcAssignedToCurrentDst", &mSourceAssignedToCurrentDestination);
        RegisterSignal("AtLeastOneSrcAssignedToCurrentDst", &mAnySourceAssignedToCurrentDestination);
    }
    // Lets a widget outside the manager's lists preview a source, with the same delay as hovering
    // a source button. A source of -1 ends the preview.
    RegisterSlot<void(int)>("SetCurrentSrcHovered", [this](int source) {
        mHover.externalSource = source;
        mTimers[ModulationHover::kSourceTimer]->Start(kHoverDelayMs);
    });
}

void ModulationManager::WireSourceButtons()
{
    for (const ModulationSourceButton& entry : mAttributes.sourceButtons) {
        ButtonControlled& button = *entry.button;
        // The first parameter of the button has to be the current-source selector, since the
        // button works by writing its own on value there.
        if (button.GetParamIdFromIdx(0) != GetBaseId(kCurrentSource))
            VELMARA_THROW(GetListenerName() + ": src " + std::to_string(entry.source) + ": component " +
                          button.GetName() +
                          " should be a buttoncontrolled connected to the current-mod-src param.");
        // The on value depends on the item count of the selector. It is set before the refresh
        // below, so the button compares the current value with its own source.
        button.SetOnValue(SelectingValue(entry.source, ItemCount(button.GetParamControllerAt(0))));
        button.UpdateViewFromModel(static_cast<std::uint32_t>(GetBaseId(kCurrentSource)));
        if (mAttributes.hoverOnSource)
            button.AddListener(this);
    }
}

// A null widget is skipped. Any other must offer the signal, or the given message is thrown.
void ModulationManager::ConnectAmountSignals(const std::vector<ModulationSourceWidget>& widgets,
                                             const std::string& slot, const std::string& error)
{
    for (const ModulationSourceWidget& entry : widgets)
        if (entry.widget != nullptr && !DeclarativeUI::SignalConnector(entry.widget, this)
                                            .Connect("ParameterValueChangedWithParamId", slot))
            VELMARA_THROW(error);
}

// Amount widgets are listened to as well as connected, because hovering them previews a single
// cell. The other three lists are connected without listening, and only where their base parameter
// exists.
void ModulationManager::WireSourceWidgets()
{
    ConnectAmountSignals(
        mAttributes.amounts, "SrcAmountChanged",
        "ModulationManager: Src Amount component should have a signal ParameterValueChangedWithParamId");
    for (const ModulationSourceWidget& entry : mAttributes.amounts)
        entry.widget->AddListener(this);
    if (GetBaseId(kSidechainAmount) != -1)
        ConnectAmountSignals(mAttributes.sidechainAmounts, "SrcSCAmountChanged",
                             "ModulationManager: Src SC Amount component should have a signal "
                             "ParameterValueChangedWithParamId");
    if (GetBaseId(kSidechainSource) != -1)
        ConnectAmountSignals(
            mAttributes.sidechains, "SrcSCChanged",
            "ModulationManager: Src SC component should have a signal ParameterValueChangedWithParamId");
    if (GetBaseId(kActivation) != -1)
        ConnectAmountSignals(mAttributes.activations, "SrcSCAmountChanged",
                             "ModulationManager: Src Activated component should have a signal "
                             "ParameterValueChangedWithParamId");
}

void ModulationManager::WireDestinations()
{
    const int base = GetBaseId(kDestinationBase);
    for (auto& entry : mAttributes.destinations) {
        // Mouse events are needed here for two things: hover previews, and the click that clears
        // the other sources of a single-source destination.
        if (mAttributes.hoverOnSource || entry->onlyOneSource)
            entry->widget->AddListener(this);
        // This matrix row has one parameter per destination and none per source: with a base of
        // 100, destination 3 is bound to 103. The binding does not follow the selection, so it is
        // made once.
        if (base != -1 && entry->view != nullptr && entry->target != nullptr)
            BindEntry(*entry->view, entry->target->GetAssignedParamIndex(), base + entry->destination, true);
    }
}

void ModulationManager::WireSelects()
{
    if (GetBaseId(kCurrentDestination) == -1)
        return;
    for (const ModulationSelectEntry& entry : mAttributes.selects) {
        // A select widget of another type gets no on value and no check; it just reports its mouse
        // events.
        if (auto* button = dynamic_cast<ButtonControlled*>(entry.widget)) {
            if (button->GetParamIdFromIdx(0) != GetBaseId(kCurrentDestination))
                VELMARA_THROW(GetListenerName() + ": dest " + std::to_string(entry.destination) +
                              ": 'select' component " + button->GetName() +
                              " should be a buttoncontrolled connected to the current-mod-dest param.");
            button->SetOnValue(SelectingValue(entry.destination, ItemCount(button->GetParamControllerAt(0))));
            button->UpdateViewFromModel(static_cast<std::uint32_t>(GetBaseId(kCurrentDestination)));
        }
        entry.widget->AddListener(this);
    }
}

int ModulationManager::GetMatrixParamId(int base, int source, int destination) const
{
    return mMatrix.CellId(base, source, destination);
}

void ModulationManager::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    // Unused roles also have the id -1, so without this test an id of -1 would match a selector
    // that does not exist.
    if (id == -1)
        return;
    if (id == GetBaseId(kCurrentSource))
        OnCurrentSourceChanged();
    else if (id == GetBaseId(kCurrentDestination))
        OnCurrentDestinationChanged();
}

// Counts from 0, with -1 for the "none" item: item 3 of the parameter is index 2. A selector
// without a controller reads as -1 too.
int ModulationManager::CurrentSelector(Role role)
{
    IParameterController* controller = FindBoundController(GetBaseId(role));
    return controller != nullptr ? SelectedIndex(controller->GetValue(), controller->GetNbItems()) : -1;
}

void ModulationManager::WriteSelector(Role role, float value)
{
    // If the model calls this view back during the write, the handler has already run when this
    // line returns.
    SetParamValue(GetBaseId(role), value, true);
    // A model that does not tell the writer's own view: follow the change here.
    const int& shown = role == kCurrentSource ? mHover.currentSource : mHover.currentDestination;
    if (shown != CurrentSelector(role))
        role == kCurrentSource ? OnCurrentSourceChanged() : OnCurrentDestinationChanged();
}

void ModulationManager::OnCurrentSourceChanged()
{
    // Stored before anything else, since the calls below can lead back into this class and read
    // it.
    mHover.currentSource = CurrentSelector(kCurrentSource);
    UpdateSourceDisplays(mHover.currentSource, -1);
    // Clearing the destination runs its handler with -1, which returns before it reaches the
    // source, so the new source survives and the calls end there.
    if (mHover.currentSource != -1 && mHover.currentDestination != -1 && GetBaseId(kCurrentDestination) != -1)
        WriteSelector(kCurrentDestination, 0.0f);
    EmitFocusedSource(mHover.currentSource);
}

void ModulationManager::OnCurrentDestinationChanged()
{
    mHover.currentDestination = CurrentSelector(kCurrentDestination);
    UpdateDestinationDisplays(mHover.currentDestination);
    if (mHover.currentDestination == -1)
        return;
    // A chosen destination ends the hover preview. The timer is stopped too, or a pending tick
    // would redraw the displays for nothing.
    mHover.hoveredDestination = -1;
    mTimers[ModulationHover::kDestinationTimer]->Stop();
    // The source handler then sees -1, and its own test keeps it from clearing the destination
    // just chosen.
    if (mHover.currentSource != -1)
        WriteSelector(kCurrentSource, 0.0f);
}

void ModulationManager::EmitFocusedSource(int source)
{
    // Listeners count from 1, with 0 for none: source 2 is sent as 3, and -1 as 0.
    mFocusedSource(source + 1);
}

// Points the destination widgets at the cells of one source. A filter of -1 covers all
// destinations, any other value just the widgets of that one. It leaves the chosen source alone,
// so it serves for previews as well.
void ModulationManager::UpdateSourceDisplays(int source, int destinationFilter)
{
    for (auto& entry : mAttributes.destinations) {
        if (destinationFilter != -1 && entry->destination != destinationFilter)
            continue;
        // Without a source the widgets leave edit mode but keep the cell they were last bound to.
        if (source == -1 || entry->view == nullptr) {
            if (source == -1 && entry->target != nullptr)
                entry->target->SetEditMode(false);
            continue;
        }
        const int d = entry->destination;
        BindEntry(*entry->view, entry->target->GetAmountParamIndex(),
                  GetMatrixParamId(GetBaseId(kAmount), source, d), true);
        // The activation entry needs both sides: a matrix of activation parameters, and a widget
        // that has a place for one.
        if (GetBaseId(kActivation) != -1 && entry->target->GetActivatedParamIndex() != -1)
            BindEntry(*entry->view, entry->target->GetActivatedParamIndex(),
                      GetMatrixParamId(GetBaseId(kActivation), source, d), true);
        // The amount is shown even where the source may not be assigned; just the editing is
        // withheld.
        entry->target->SetEditMode(CanAssign(source, *entry));
    }
}

void ModulationManager::UpdateDestinationDisplays(int destination)
{
    // A chosen destination hides the hovered one, so listeners get 0. Otherwise hovering
    // destination 4 sends 5.
    const bool noneHovered = mHover.hoveredDestination == -1 || mHover.currentDestination != -1;
    mHoveredDestination(noneHovered ? 0 : mHover.hoveredDestination + 1);
    if (destination == -1) {
        ShowNoDestination();
        return;
    }
    // A destination without a usable widget leaves the source widgets as they were.
    const ModulationDestinationEntry* entry = TableEntry(destination);
    if (entry == nullptr)
        return;
    const float neutral = NeutralAmount(destination);
    std::vector<bool> allowed(static_cast<std::size_t>(mMatrix.sourceCount), true);
    // The flags are all true from the start, and the loop does not run at all without
    // restrictions, which saves reading the cells.
    for (int source = 0; mRules.restrictionsActive && source < mMatrix.sourceCount; ++source)
        allowed[static_cast<std::size_t>(source)] = CanAssign(source, *entry);
    // A source counts as assigned when its amount differs from the neutral one, so any change away
    // from neutral, up or down, gives the assigned colour.
    for (int source = 0; mAttributes.HasColours() && source < mMatrix.sourceCount; ++source)
        ColourSourceButtons(source, ReadAmount(source, destination) != neutral);
    ShowDestinationOnSourceWidgets(destination, allowed);
    if (mAttributes.signalAssignedToDestination)
        UpdateAssignedFlags(destination, neutral);
}

// Resets the colours and the flags per source. The source widgets stay bound to the cells they
// showed last.
void ModulationManager::ShowNoDestination()
{
    for (int source = 0; mAttributes.HasColours() && source < mMatrix.sourceCount; ++source)
        ColourSourceButtons(source, false);
    for (int source = 0; mAttributes.signalAssignedToDestination && source < mMatrix.sourceCount; ++source)
        mSourceAssignedToCurrentDestination(0, source);
}

const ModulationDestinationEntry* ModulationManager::TableEntry(int destination) const
{
    // A negative destination becomes a huge unsigned number and fails this test as well.
    if (static_cast<std::size_t>(destination) >= mDestinationTable.size())
        return nullptr;
    const ModulationDestinationEntry* entry = mDestinationTable[static_cast<std::size_t>(destination)];
    // An entry without a target counts as no entry, so callers may use the target once they have
    // checked the pointer.
    return entry != nullptr && entry->target != nullptr ? entry : nullptr;
}

void ModulationManager::ShowDestinationOnSourceWidgets(int destination, const std::vector<bool>& allowed)
{
    const std::pair<const std::vector<ModulationSourceWidget>*, Role> lists[] = {
        {&mAttributes.amounts, kAmount},
        {&mAttributes.sidechainAmounts, kSidechainAmount},
        {&mAttributes.sidechains, kSidechainSource},
        {&mAttributes.activations, kActivation},
    };
    // Goes through the four kinds of source widget in one way: the matrix base says which
    // parameters they show, and an unused base skips the whole list.
    for (const auto& [widgets, role] : lists) {
        if (GetBaseId(role) == -1)
            continue;
        for (const ModulationSourceWidget& entry : *widgets) {
            BindEntry(*entry.view, entry.entry, GetMatrixParamId(GetBaseId(role), entry.source, destination),
                      true);
            // The binding needs the view, but the widget may be absent; then there is nothing to
            // enable. A source that may not be assigned still shows its value, greyed out by being
            // disabled.
            if (entry.widget != nullptr)
                entry.widget->setEnabled(allowed[static_cast<std::size_t>(entry.source)]);
        }
    }
}

void ModulationManager::ColourSourceButtons(int source, bool assigned)
{
    const std::uint32_t colour = assigned ? mAttributes.assignedColour : mAttributes.defaultColour;
    // Runs through the whole list, because a source may have several buttons.
    for (const ModulationSourceButton& entry : mAttributes.sourceButtons) {
        if (entry.source != source)
            continue;
        entry.button->SetBackgroundColourInactive(juce::Colour(colour));
        entry.button->repaint();
    }
}

bool ModulationManager::SidechainTestApplies() const
{
    // Sidechains count only when both of their matrices are there: the one that picks the
    // sidechain source and the one that holds its amount.
    return mListSize > kSidechainAmount && GetBaseId(kSidechainSource) != -1 &&
           GetBaseId(kSidechainAmount) != -1;
}

SourceCell ModulationManager::ReadSourceCell(int source, int destination, float neutral)
{
    // Whatever is not read keeps its default, so the cell is valid at each of the early returns.
    SourceCell cell;
    cell.modulates = ReadAmount(source, destination) != neutral;
    if (!SidechainTestApplies())
        return cell;
    IParameterController* sidechain =
        CellController(kSidechainSource, GetMatrixParamId(GetBaseId(kSidechainSource), source, destination));
    // Shifted by one so that 0 means no sidechain; a missing controller gives 0 as well. The
    // amount is then not read, as it has no sidechain to apply to.
    cell.sidechain = sidechain != nullptr ? SelectedIndex(sidechain->GetValue(), sidechain->GetNbItems()) + 1
                                          : 0;
    if (cell.sidechain == 0)
        return cell;
    IParameterController* amount =
        CellController(kSidechainAmount, GetMatrixParamId(GetBaseId(kSidechainAmount), source, destination));
    // The mapped value is used here, not the normalised one that the plain amount is compared
    // with.
    if (amount != nullptr)
        cell.sidechainAmount = amount->GetMappedRange().ToValue(amount->GetValue());
    return cell;
}

void ModulationManager::UpdateAssignedFlags(int destination, float neutral)
{
    std::vector<SourceCell> cells;
    // Reads the cells of all sources, since the flag for "at least one" depends on them together.
    // That flag is sent first, then one per source.
    for (int source = 0; source < mMatrix.sourceCount; ++source)
        cells.push_back(ReadSourceCell(source, destination, neutral));
    const std::vector<bool> assigned = AssignedSources(cells);
    mAnySourceAssignedToCurrentDestination(std::ranges::find(assigned, true) != assigned.end() ? 1 : 0);
    for (int source = 0; source < mMatrix.sourceCount; ++source)
        mSourceAssignedToCurrentDestination(assigned[static_cast<std::size_t>(source)] ? 1 : 0, source);
}

bool ModulationManager::CanAssign(int source, const ModulationDestinationEntry& entry)
{
    // Returns before any parameter is read, so unrestricted managers do not pay for the test.
    if (!mRules.restrictionsActive)
        return true;
    // The rule is also told whether the source already modulates this destination, that is,
    // whether its amount is off neutral.
    const bool assigned = ReadAmount(source, entry.destination) != NeutralAmount(entry.destination);
    return mRules.CanAssign(source, assigned, entry.groups);
}

void ModulationManager::OnSourceAmountChanged(int paramId, float value)
{
    // Turns the parameter id back into its source and destination. An id outside the amount matrix
    // gives nothing and is ignored.
    const auto cell = mMatrix.CellOf(GetBaseId(kAmount), paramId);
    if (!cell)
        return;
    const auto [source, destination] = *cell;
    const float neutral = NeutralAmount(destination);
    if (mAttributes.HasColours())
        ColourSourceButtons(source, value != neutral);
    // The assigned flags describe the chosen destination, so a change in another column does not
    // touch them.
    if (!mAttributes.signalAssignedToDestination || destination != mHover.currentDestination)
        return;
    // With sidechains a flag rests on more than the amount, so the cells are read again. Without
    // them the value that came with the signal settles it.
    if (SidechainTestApplies())
        UpdateAssignedFlags(destination, neutral);
    else
        mSourceAssignedToCurrentDestination(value != neutral ? 1 : 0, source);
}

// The role says which matrix the id belongs to. The value itself is not needed, because the flags
// are worked out from the parameters again.
void ModulationManager::OnSidechainChanged(Role role, int paramId)
{
    const auto cell = mMatrix.CellOf(GetBaseId(role), paramId);
    if (!cell || !mAttributes.signalAssignedToDestination || cell->second != mHover.currentDestination)
        return;
    UpdateAssignedFlags(cell->second, NeutralAmount(cell->second));
}

void ModulationManager::LockSource(int source, int locked)
{
    // The source arrives from a signal and may be any number, so it is checked here before the
    // rules use it as an index.
    if (source < 0 || source >= mMatrix.sourceCount) {
        LOG_ERROR("param", GetListenerName(), ": LockSrc for source ", source, " out of range 0..",
                  mMatrix.sourceCount - 1, ", ignored");
        return;
    }
    // A value above 0 locks, and 0 or less unlocks. The displays are redrawn just for the chosen
    // source, as the lock can change which destinations it may edit.
    if (mRules.Lock(source, locked > 0) && source == mHover.currentSource)
        UpdateSourceDisplays(mHover.currentSource, -1);
}

void ModulationManager::StartTimers(const ModulationHover::Timers& timers)
{
    for (std::size_t timer = 0; timer < timers.size(); ++timer)
        if (timers[timer])
            mTimers[timer]->Start(kHoverDelayMs);
}

void ModulationManager::OnTimer(int timer)
{
    // Stopped on the first tick, so each start leads to one update after the delay.
    mTimers[static_cast<std::size_t>(timer)]->Stop();
    if (timer == ModulationHover::kSourceTimer) {
        // A source hovered on the manager's own widgets goes before one reported through the slot.
        const int preview = mHover.hoveredSource != -1 ? mHover.hoveredSource : mHover.externalSource;
        if (preview == -1) {
            EmitFocusedSource(mHover.currentSource);
            // With nothing hovered any more, the displays go back from the preview to the chosen
            // source.
            OnCurrentSourceChanged();
            return;
        }
        EmitFocusedSource(preview);
        UpdateSourceDisplays(preview, -1);
    } else if (timer == ModulationHover::kDestinationTimer) {
        UpdateDestinationDisplays(mHover.ShownDestination());
    } else if (mHover.hoveredSource != -1 && mHover.hoveredDestination != -1) {
        EmitFocusedSource(mHover.hoveredSource);
        UpdateSourceDisplays(mHover.hoveredSource, mHover.hoveredDestination);
    }
}

void ModulationManager::MouseEntered(SmartComponent* component, const juce::MouseEvent&)
{
    using Widget = ModulationHover::Widget;
    // The lists are searched in a fixed order and the first match decides what the hover means. A
    // select widget counts as its destination.
    if (const ModulationSourceButton* button = FindSourceButton(component))
        StartTimers(mHover.Enter(Widget::Source, button->source));
    else if (const ModulationSourceWidget* amount = FindAmount(component))
        StartTimers(mHover.Enter(Widget::Amount, amount->source));
    else if (const ModulationDestinationEntry* destination = FindDestination(component))
        StartTimers(mHover.Enter(Widget::Destination, destination->destination));
    else if (const ModulationSelectEntry* select = FindSelect(component))
        StartTimers(mHover.Enter(Widget::Destination, select->destination));
}

void ModulationManager::MouseExited(SmartComponent* component, const juce::MouseEvent&)
{
    using Widget = ModulationHover::Widget;
    // Tests the lists in the same order as MouseEntered, so that a widget leaves the same kind of
    // hover that it entered.
    if (FindSourceButton(component) != nullptr)
        StartTimers(mHover.Exit(Widget::Source));
    else if (FindAmount(component) != nullptr)
        StartTimers(mHover.Exit(Widget::Amount));
    else if (FindDestination(component) != nullptr || FindSelect(component) != nullptr)
        StartTimers(mHover.Exit(Widget::Destination));
}

void ModulationManager::ComponentClicked(SmartComponent* component, const juce::MouseEvent& e)
{
    // Clicking a single-source destination while a source is chosen makes that source the only
    // one. The event ends here, so no menu follows.
    if (const ModulationDestinationEntry* entry = FindDestination(component);
        entry != nullptr && entry->onlyOneSource && mHover.currentSource != -1) {
        ClearOtherSources(*entry);
        return;
    }
    if (const ModulationSelectEntry* select = FindSelect(component);
        select != nullptr && mAttributes.allowRemovalMenu && e.mods.isRightButtonDown())
        ShowRemovalMenu(*select);
}

void ModulationManager::ClearOtherSources(const ModulationDestinationEntry& entry)
{
    // With 4 sources and source 1 chosen, the amounts of 0, 2 and 3 go back to the target's
    // default. The chosen source's amount is not touched.
    for (int source = 0; source < mMatrix.sourceCount; ++source)
        if (source != mHover.currentSource)
            WriteCell(kAmount, GetMatrixParamId(GetBaseId(kAmount), source, entry.destination),
                      entry.target->GetDefaultAmount(), false);
}

std::vector<int> ModulationManager::AssignedSourcesOf(int destination, float neutral)
{
    // In ascending order of source. The removal menu is built from this list and its answer is
    // read with the same list, so the two have to match.
    std::vector<int> assigned;
    for (int source = 0; source < mMatrix.sourceCount; ++source)
        if (ReadAmount(source, destination) != neutral)
            assigned.push_back(source);
    return assigned;
}

void ModulationManager::ShowRemovalMenu(const ModulationSelectEntry& entry)
{
    const int destination = entry.destination;
    // Taken once, before the menu opens, so the list of sources and the later writes rest on the
    // same neutral amount.
    const float neutral = NeutralAmount(destination);
    const std::vector<int> assigned = AssignedSourcesOf(destination, neutral);
    juce::PopupMenu menu =
        MakeMenu(BuildRemovalMenu(assigned, GetParamItemList(GetBaseId(kCurrentSource))), *entry.widget);
    const RemovalChoice choice = ChooseRemoval(
        assigned, PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(entry.widget)));
    if (choice.kind == RemovalChoice::Kind::Nothing)
        return;
    // The choice may cover several sources. Remove resets their cells, while the other kinds write
    // 0 to the activation for mute and 1 otherwise, which keeps the amounts.
    for (const int source : choice.sources) {
        if (choice.kind == RemovalChoice::Kind::Remove)
            RemoveSource(source, destination, neutral);
        else
            WriteCell(kActivation, GetMatrixParamId(GetBaseId(kActivation), source, destination),
                      choice.kind == RemovalChoice::Kind::Mute ? 0.0f : 1.0f, false);
    }
    // The cells were written without notification, so the displays are brought up to date here.
    UpdateDestinationDisplays(destination);
}

void ModulationManager::RemoveSource(int source, int destination, float neutral)
{
    // Puts the whole cell back: neutral amounts, active, no sidechain, and the removed parameter
    // set to 1. A role whose cell id is -1 is skipped by WriteCell.
    const std::pair<Role, float> writes[] = {
        {kAmount, neutral},          {kActivation, 1.0f}, {kSidechainSource, 0.0f},
        {kSidechainAmount, neutral}, {kRemoved, 1.0f},
    };
    for (const auto& [role, value] : writes)
        WriteCell(role, GetMatrixParamId(GetBaseId(role), source, destination), value, false);
}

void ModulationManager::ComponentDeleted(SmartComponent* component)
{
    auto& destinations = mAttributes.destinations;
    const auto destination =
        std::ranges::find(destinations, component, [](const auto& e) { return e->widget; });
    if (destination != destinations.end()) {
        // The table borrows the entry, so its pointer is cleared before the erase frees what it
        // points to.
        std::ranges::replace(mDestinationTable, destination->get(), nullptr);
        destinations.erase(destination);
    } else {
        std::erase_if(mAttributes.selects,
                      [&](const ModulationSelectEntry& e) { return e.widget == component; });
    }
    auto& buttons = mAttributes.sourceButtons;
    // The button is turned into its base pointer first, so that both sides of the comparison have
    // the same type.
    if (const auto button =
            std::ranges::find(buttons, component, [](const auto& e) -> SmartComponent* { return e.button; });
        button != buttons.end())
        buttons.erase(button);
    auto& amounts = mAttributes.amounts;
    if (const auto amount = std::ranges::find(amounts, component, &ModulationSourceWidget::widget);
        amount != amounts.end())
        amounts.erase(amount);
}

float ModulationManager::NeutralAmount(int destination) const
{
    const ModulationDestinationEntry* entry = TableEntry(destination);
    // Without a usable entry the middle of the normalised range stands in as neutral.
    return entry != nullptr ? entry->target->GetDefaultAmount() : 0.5f;
}

float ModulationManager::ReadAmount(int source, int destination)
{
    const int cell = GetMatrixParamId(GetBaseId(kAmount), source, destination);
    IParameterController* controller = CellController(kAmount, cell);
    // A cell without a controller reads as neutral and so counts as not assigned.
    return controller != nullptr ? controller->GetValue() : NeutralAmount(destination);
}

// The manager has one entry per role, which this moves to the wanted cell. The controller is meant
// to be used at once, because the next call for the same role binds the entry elsewhere.
IParameterController* ModulationManager::CellController(Role role, int cellId)
{
    if (cellId == -1)
        return nullptr;
    // No refresh, since this binding serves to read or write a value and shows nothing.
    BindEntry(*this, role, cellId, false);
    return FindBoundController(cellId);
}

void ModulationManager::WriteCell(Role role, int cellId, float value, bool notify)
{
    // The lookup also binds the cell, so it has to come before the write. A cell that cannot be
    // reached is left out without an error.
    if (CellController(role, cellId) != nullptr)
        SetParamValue(cellId, value, notify);
}

// Null when the widget is no destination, which the mouse handlers use to tell the kinds of widget
// apart.
ModulationDestinationEntry* ModulationManager::FindDestination(const SmartComponent* widget) const
{
    const auto& destinations = mAttributes.destinations;
    const auto found = std::ranges::find(destinations, widget, [](const auto& e) { return e->widget; });
    return found != destinations.end() ? found->get() : nullptr;
}

const ModulationSelectEntry* ModulationManager::FindSelect(const SmartComponent* widget) const
{
    const auto found = std::ranges::find(mAttributes.selects, widget, &ModulationSelectEntry::widget);
    // Points into the vector, so the result holds only until an entry is erased, as
    // ComponentDeleted does.
    return found != mAttributes.selects.end() ? &*found : nullptr;
}

const ModulationSourceButton* ModulationManager::FindSourceButton(const SmartComponent* widget) const
{
    const auto& buttons = mAttributes.sourceButtons;
    const auto found = std::ranges::find_if(buttons, [&](const auto& e) { return e.button == widget; });
    return found != buttons.end() ? &*found : nullptr;
}

const ModulationSourceWidget* ModulationManager::FindAmount(const SmartComponent* widget) const
{
    const auto found = std::ranges::find(mAttributes.amounts, widget, &ModulationSourceWidget::widget);
    return found != mAttributes.amounts.end() ? &*found : nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
