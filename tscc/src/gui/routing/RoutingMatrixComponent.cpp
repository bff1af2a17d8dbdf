/*
 * Builds a grid of cells that connect sources (columns) to destinations (rows), where groups on
 * either side can be collapsed. Create reads the attributes; the constructor parses the groups,
 * makes the cells for collapsed and expanded states up front and registers slots and signals.
 * Slots change flags in mModel or queue enable records, which Relayout and ApplyEntryEnableStates
 * turn into visible and enabled cells. InitAfterAllGUILoaded then matches the group cells to the
 * connections. Relayout and LayoutOwnedChildren share mOwnResizePending so that one does not
 * trigger the other again.
 */
#include "tscc/src/gui/routing/RoutingMatrixComponent.h"

#include "tscc/src/gui/routing/MatrixButton.h"

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/windows/CustomShapedComponent.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace Velmara::Tessaro {

using JuceVelmaraLib::AColour;
using JuceVelmaraLib::CustomShapedComponent;
using JuceVelmaraLib::XmlNode;
using JuceVelmaraLib::DeclarativeUI::ComponentCreation;
using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using JuceVelmaraLib::DeclarativeUI::SShared;

namespace {

constexpr const char* kOrigin = "Velmara::Tessaro::RoutingMatrixComponent";
// Marks the hover colour as not set: AddCell skips SetBackgroundColourHover for exactly this
// value, which in JUCE's ARGB order is white with zero alpha.
constexpr juce::uint32 kNoHoverColour = 0x00FFFFFFu;

// Each fallback is the member's own initial value in RoutingCellStyle, so the defaults live in
// that type and not here.
RoutingCellStyle ReadCellStyle(const XmlNode& node, const XmlNode* style, SShared& shared)
{
    const auto colour = [&](const char* name, juce::Colour fallback) {
        return AColour::ReadColourAttribute(&node, name, style, fallback, shared);
    };
    const auto number = [&](const char* name, int fallback) {
        return JuceVelmaraLib::XMLUtils::GetBoundedIntAttribute(&node, style, name, fallback, INT_MAX,
                                                                shared.numericConstants);
    };
    RoutingCellStyle cell;
    cell.background = colour("button-bg-color", cell.background);
    cell.activeBackground = colour("button-bg-active-color", cell.activeBackground);
    cell.disabled = colour("button-disable-color", cell.disabled);
    cell.border = JuceVelmaraLib::GetStyledBoolAttribute(&node, style, "button-border", cell.border,
                                                         shared.numericConstants);
    cell.borderThickness = number("button-border-thickness", cell.borderThickness);
    cell.borderColour = colour("button-border-color", cell.borderColour);
    cell.hover = colour("button-hover-color", cell.hover);
    cell.hoverActive = colour("button-hover-active-color", cell.hoverActive);
    cell.roundedCornersSize = number("button-rounded-corners-size", cell.roundedCornersSize);
    return cell;
}

// Missing or empty throws.
std::string ReadRoutingAttribute(const XmlNode& node, const XmlNode* style, SShared& shared, const char* name)
{
    std::string text = shared.GetAttributeString(&node, style, name, "");
    if (text.empty())
        throw CException(std::string("RoutingMatrixComponent must have ") + name + " attribute.", kOrigin,
                         __LINE__);
    return text;
}

// The pieces stay text until the constructor converts them to group indices: "0,2" names the first
// and third groups.
std::vector<std::string> ReadCollapsedGroupList(const XmlNode& node, const XmlNode* style, SShared& shared,
                                                const char* name)
{
    std::vector<std::string> pieces;
    stlutils::split(pieces, false, shared.GetAttributeString(&node, style, name, ""), ",");
    return pieces;
}

std::string Decimal(int number)
{
    return std::to_string(number);
}

}  // namespace

// The order of the steps matters. Cells are built from the groups in mModel, and SetGroupExpanded
// fires an element of the expand signal vectors, so InitSlotsAndSignals must have filled those
// before a group is collapsed here.
RoutingMatrixComponent::RoutingMatrixComponent(const std::string& title, std::string_view sources,
                                               std::string_view destinations,
                                               const std::vector<std::string>& collapsedSources,
                                               const std::vector<std::string>& collapsedDestinations,
                                               const RoutingCellStyle& style, SShared& shared)
    : SmartComponent(title), mCellStyle(style)
{
    mModel.sourceGroups = BuildRoutingGroups(sources, mModel.sourceEntryCount);
    mModel.destinationGroups = BuildRoutingGroups(destinations, mModel.destinationEntryCount);
    CreateCells(shared);
    InitSlotsAndSignals();
    for (const std::string& index : collapsedSources)
        SetGroupExpanded(std::stoi(index), false, RoutingSide::source);
    for (const std::string& index : collapsedDestinations)
        SetGroupExpanded(std::stoi(index), false, RoutingSide::destination);
    const juce::Component* area = getParentComponent();
    const juce::Rectangle<int> extent =
        area ? area->getLocalBounds() : juce::Desktop::getInstance().getDisplays().getTotalBounds(true);
    // The line starts hidden and is not yet a child. InitAfterAllGUILoaded adds it, sets its
    // bounds again and swaps this inactive colour for the active one.
    mDragLine = std::make_unique<CustomShapedComponent>(
        title + "_Line",
        std::vector<juce::Point<float>>{
            {0.0f, 0.0f}, {static_cast<float>(extent.getWidth()), static_cast<float>(extent.getHeight())}},
        false);
    mDragLine->Border().SetThickness(4.0f);
    mDragLine->SetBorder(true);
    mDragLine->Border().SetColour(mCellStyle.background);
    mDragLine->setVisible(false);
}

// Defined here, where MatrixButton and CustomShapedComponent are complete types, as the unique_ptr
// members need in order to delete them.
RoutingMatrixComponent::~RoutingMatrixComponent() = default;

// Reads what the constructor needs before making the matrix, so a missing routing-dests or
// routing-sources throws while no component exists yet.
std::unique_ptr<SmartComponent> RoutingMatrixComponent::Create(const ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    SShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const RoutingCellStyle cellStyle = ReadCellStyle(node, style, shared);
    const std::vector<std::string> collapsedDestinations =
        ReadCollapsedGroupList(node, style, shared, "dests-groups-collapsed-at-init");
    const std::vector<std::string> collapsedSources =
        ReadCollapsedGroupList(node, style, shared, "sources-groups-collapsed-at-init");
    const std::string destinations = ReadRoutingAttribute(node, style, shared, "routing-dests");
    const std::string sources = ReadRoutingAttribute(node, style, shared, "routing-sources");
    auto matrix = std::make_unique<RoutingMatrixComponent>(
        creation.title, sources, destinations, collapsedSources, collapsedDestinations, cellStyle, shared);
    const auto number = [&](const char* name, int fallback) {
        return JuceVelmaraLib::XMLUtils::GetBoundedIntAttribute(&node, style, name, fallback, INT_MAX,
                                                                shared.numericConstants);
    };
    // These sizes stay unscaled; Relayout and LayOutRow apply the scale factor on each pass. A
    // group collapsed in the constructor was laid out before these values arrived.
    RoutingMatrixLayout layout;
    layout.cellWidth = number("cell-width", layout.cellWidth);
    layout.cellHeight = number("cell-height", layout.cellHeight);
    layout.groupMargin = number("group-margin", layout.groupMargin);
    layout.cellMargin = number("cell-margin", layout.cellMargin);
    layout.vOffset = number("v-offset", layout.vOffset);
    layout.hOffset = number("h-offset", layout.hOffset);
    matrix->SetLayout(layout);
    const auto& addTooltip = creation.builder.GetFactory().GetSharedServiceHooks().addTextTooltip;
    if (shared.textTooltipManager != nullptr && addTooltip)
        matrix->ForEachCell([&](MatrixButton& cell) { addTooltip(cell, shared); });
    return matrix;
}

// Makes a cell for each combination that any mix of collapsed and expanded groups can show, so
// expanding later only changes visibility and bounds. Two source groups of 3 entries and one
// destination group of 4 give 24 entry cells, 8 source group cells, 6 destination group cells and
// 2 group pair cells.
void RoutingMatrixComponent::CreateCells(SShared& shared)
{
    const RoutingEntry& group = MatrixButton::GroupEntry();
    // The parameter name puts the destination first, while the cell name and the key put the
    // source first: source "A" and destination "B" give "Matrix_B_A". Group cells use the group's
    // name in the same position.
    const auto parameter = [](const std::string& destination, const std::string& source) {
        return "Matrix_" + destination + "_" + source;
    };
    const auto name = [](int source, int destination) {
        return "Cell" + Decimal(source) + "," + Decimal(destination);
    };
    for (const RoutingGroup& sources : mModel.sourceGroups)
        for (const RoutingEntry& source : sources.entries)
            for (const RoutingGroup& destinations : mModel.destinationGroups)
                for (const RoutingEntry& destination : destinations.entries)
                    AddCell(mEntryCells, Key(source.globalIndex, destination.globalIndex),
                            name(source.globalIndex, destination.globalIndex),
                            parameter(destination.name, source.name), sources, source, destinations,
                            destination, shared);
    // The same numbers can occur in several tables: source group 0 with destination entry 1 and
    // source entry 0 with destination entry 1 are both "Cell0,1". Only the table tells them apart,
    // so the four must stay separate.
    for (const RoutingGroup& sources : mModel.sourceGroups)
        for (const RoutingGroup& destinations : mModel.destinationGroups)
            for (const RoutingEntry& destination : destinations.entries)
                AddCell(mSourceGroupCells, Key(sources.index, destination.globalIndex),
                        name(sources.index, destination.globalIndex),
                        parameter(destination.name, sources.name), sources, group, destinations, destination,
                        shared);
    for (const RoutingGroup& sources : mModel.sourceGroups)
        for (const RoutingEntry& source : sources.entries)
            for (const RoutingGroup& destinations : mModel.destinationGroups)
                AddCell(mDestinationGroupCells, Key(source.globalIndex, destinations.index),
                        name(source.globalIndex, destinations.index),
                        parameter(destinations.name, source.name), sources, source, destinations, group,
                        shared);
    for (const RoutingGroup& sources : mModel.sourceGroups)
        for (const RoutingGroup& destinations : mModel.destinationGroups)
            AddCell(mGroupPairCells, Key(sources.index, destinations.index),
                    name(sources.index, destinations.index), parameter(destinations.name, sources.name),
                    sources, group, destinations, group, shared);
    // Linking waits until all four tables are full, because a lookup gives null for a cell not
    // made yet. The entry cell for source 3 in group 1 and destination 5 in group 2 gets the cells
    // (1,5), (3,2) and (1,2), in that order.
    for (auto& [key, cell] : mEntryCells) {
        const int source = cell->GetSourceEntry().globalIndex;
        const int destination = cell->GetDestinationEntry().globalIndex;
        const int sourceGroup = cell->GetSourceGroup().index;
        const int destinationGroup = cell->GetDestinationGroup().index;
        cell->LinkGroupCells({FindSourceGroupCell(sourceGroup, destination),
                              FindDestinationGroupCell(source, destinationGroup),
                              FindGroupPairCell(sourceGroup, destinationGroup)});
    }
}

// Creates, styles and stores one cell. The table owns it through a unique_ptr, while JUCE's child
// list holds a plain pointer, so pointers from the Find methods stay valid when the table grows.
void RoutingMatrixComponent::AddCell(CellTable& table, int key, const std::string& componentName,
                                     const std::string& paramName, const RoutingGroup& sourceGroup,
                                     const RoutingEntry& sourceEntry, const RoutingGroup& destinationGroup,
                                     const RoutingEntry& destinationEntry, SShared& shared)
{
    // The first cell for a key wins; a repeat returns before a parameter is looked up or a child
    // is added.
    if (table.contains(key))
        return;
    const int paramId = static_cast<int>(shared.GetParamIdByName(paramName, GetName()));
    auto cell = std::make_unique<MatrixButton>(componentName, shared.controllerGenerator, paramId, *this,
                                               sourceGroup, sourceEntry, destinationGroup, destinationEntry);
    cell->SetBackgroundColourActive(mCellStyle.activeBackground);
    cell->SetBackgroundColourInactive(mCellStyle.background);
    if (mCellStyle.hover != juce::Colour(kNoHoverColour))
        cell->SetBackgroundColourHover(mCellStyle.hover);
    cell->SetBackgroundColourHoverActive(mCellStyle.hoverActive);
    cell->SetBorder(mCellStyle.border);
    cell->SetBorderColourInactive(mCellStyle.borderColour);
    cell->SetBorderColourActive(mCellStyle.borderColour);
    cell->Border().SetThickness(static_cast<float>(mCellStyle.borderThickness));
    cell->DisabledDrawable().Background().SetColour(mCellStyle.disabled);
    if (mCellStyle.roundedCornersSize != 0) {
        cell->SetRoundedCorners(15);
        cell->SetRoundedCornersSize(static_cast<float>(mCellStyle.roundedCornersSize));
    }
    cell->SetAttributeValue(
        "tooltip", std::string(cell->IsGroupCell() ? "Click to expand this group"
                                                   : "Click to create or remove a routing connection"));
    // The cell shows its parameter's state; its group cells are brought in step once all exist.
    cell->ButtonControlled::UpdateViewFromModel(static_cast<std::uint32_t>(paramId));
    // Hidden until the layout places it.
    addChildComponent(cell.get());
    table.emplace(key, std::move(cell));
}

// Slots take commands from the rest of the GUI and signals report back. The local helpers register
// the same set for either side. Their slot lambdas capture by value, because the helpers are gone
// when a slot is called; the captured names are string literals, which live on.
void RoutingMatrixComponent::InitSlotsAndSignals()
{
    const auto visible = [this](RoutingSide side, const char* slot, std::optional<bool> fixed) {
        if (fixed)
            RegisterSlot<void(int)>(slot, [this, side, slot, show = *fixed](int group) {
                SetGroupVisible(side, group, show, slot);
            });
        else
            RegisterSlot<void(int, int)>(slot, [this, side, slot](int group, int show) {
                SetGroupVisible(side, group, show != 0, slot);
            });
    };
    const auto expand = [this](RoutingSide side, const char* collapse, const char* expandName,
                               const char* expandOrCollapse, const char* collapseOrExpand) {
        RegisterSlot<void(int)>(collapse, [this, side](int group) { SetGroupExpanded(group, false, side); });
        RegisterSlot<void(int)>(expandName, [this, side](int group) { SetGroupExpanded(group, true, side); });
        RegisterSlot<void(int, int)>(expandOrCollapse, [this, side](int group, int value) {
            SetGroupExpanded(group, value != 0, side);
        });
        // The two combined slots read their value in opposite ways: here 1 collapses and any other
        // value expands, while in the slot above 0 collapses and any other value expands. A value
        // of 2 therefore expands in both.
        RegisterSlot<void(int, int)>(collapseOrExpand, [this, side](int group, int value) {
            SetGroupExpanded(group, value != 1, side);
        });
    };
    const auto enable = [this](RoutingSide side, const char* enableName, const char* disable,
                               const char* enableOrDisable) {
        RegisterSlot<void(int, int)>(enableName, [this, side, enableName](int group, int entry) {
            SetEntryEnabled(side, group, entry, true, enableName);
        });
        RegisterSlot<void(int, int)>(disable, [this, side, disable](int group, int entry) {
            SetEntryEnabled(side, group, entry, false, disable);
        });
        RegisterSlot<void(int, int, int)>(
            enableOrDisable, [this, side, enableOrDisable](int group, int entry, int value) {
                SetEntryEnabled(side, group, entry, value != 0, enableOrDisable);
            });
    };
    visible(RoutingSide::source, "ShowSrcGroup", true);
    visible(RoutingSide::source, "HideSrcGroup", false);
    visible(RoutingSide::source, "ShowOrHideSrcGroup", std::nullopt);
    visible(RoutingSide::destination, "ShowDestGroup", true);
    visible(RoutingSide::destination, "HideDestGroup", false);
    visible(RoutingSide::destination, "ShowOrHideDestGroup", std::nullopt);
    expand(RoutingSide::source, "CollapseSrcGroup", "ExpandSrcGroup", "ExpandOrCollapseSrcGroup",
           "CollapseOrExpandSrcGroup");
    expand(RoutingSide::destination, "CollapseDestGroup", "ExpandDestGroup", "ExpandOrCollapseDestGroup",
           "CollapseOrExpandDestGroup");
    enable(RoutingSide::source, "EnableSource", "DisableSource", "EnableOrDisableSource");
    enable(RoutingSide::destination, "EnableDest", "DisableDest", "EnableOrDisableDest");
    RegisterSlot<void()>("UpdateDisabledEntries", [this] { ApplyEntryEnableStates(); });
    RegisterSlot<void(int)>("UpdateParentHeight", [this](int delta) { UpdateParentHeight(delta); });

    // Signals are pushed in group order, so a group's position is also its signal's index, as
    // SetGroupExpanded relies on. The vectors hold unique_ptrs because RegisterSignal receives a
    // raw pointer, which must survive the vector's growth.
    const auto groupSignals = [this](const std::vector<RoutingGroup>& groups, const std::string& side,
                                     std::vector<std::unique_ptr<DoubleSignal>>& shows,
                                     std::vector<std::unique_ptr<IntSignal>>& expands) {
        for (const RoutingGroup& group : groups) {
            RegisterSignal("ShowOrHide" + side + "Group_" + Decimal(group.index),
                           shows.emplace_back(std::make_unique<DoubleSignal>()).get());
            RegisterSignal("ExpandOrCollapse" + side + "Group_" + Decimal(group.index),
                           expands.emplace_back(std::make_unique<IntSignal>()).get());
        }
    };
    groupSignals(mModel.sourceGroups, "Src", mSourceShowSignals, mSourceExpandSignals);
    groupSignals(mModel.destinationGroups, "Dest", mDestinationShowSignals, mDestinationExpandSignals);
    // The name holds the group index as it is but counts the entry from 1: indexInGroup 1 in
    // destination group 0 gives "MouseHoverRow_0_2". The vector itself is flat across groups, and
    // the Emit methods index it by global entry index.
    const auto hoverSignals = [this](const std::vector<RoutingGroup>& groups, const std::string& prefix,
                                     std::vector<std::unique_ptr<IntSignal>>& signals) {
        for (const RoutingGroup& group : groups)
            for (const RoutingEntry& entry : group.entries)
                RegisterSignal(prefix + Decimal(group.index) + "_" + Decimal(entry.indexInGroup + 1),
                               signals.emplace_back(std::make_unique<IntSignal>()).get());
    };
    hoverSignals(mModel.destinationGroups, "MouseHoverRow_", mRowHoverSignals);
    hoverSignals(mModel.sourceGroups, "MouseHoverCol_", mColumnHoverSignals);
}

// Negative indices are turned away before Key sees them, and an unknown pair gives null, so
// callers have to test the result.
MatrixButton* RoutingMatrixComponent::Find(const CellTable& table, int first, int second)
{
    if (first < 0 || second < 0)
        return nullptr;
    const auto found = table.find(Key(first, second));
    return found == table.end() ? nullptr : found->second.get();
}

MatrixButton* RoutingMatrixComponent::FindCell(int sourceEntry, int destinationEntry) const
{
    return Find(mEntryCells, sourceEntry, destinationEntry);
}

// Takes a group index and then a global entry index; FindDestinationGroupCell has them the other
// way round. All are plain ints, so swapped arguments compile and find another cell or none.
MatrixButton* RoutingMatrixComponent::FindSourceGroupCell(int sourceGroup, int destinationEntry) const
{
    return Find(mSourceGroupCells, sourceGroup, destinationEntry);
}

MatrixButton* RoutingMatrixComponent::FindDestinationGroupCell(int sourceEntry, int destinationGroup) const
{
    return Find(mDestinationGroupCells, sourceEntry, destinationGroup);
}

MatrixButton* RoutingMatrixComponent::FindGroupPairCell(int sourceGroup, int destinationGroup) const
{
    return Find(mGroupPairCells, sourceGroup, destinationGroup);
}

std::vector<RoutingGroup>& RoutingMatrixComponent::Groups(RoutingSide side)
{
    return side == RoutingSide::source ? mModel.sourceGroups : mModel.destinationGroups;
}

std::vector<RoutingEntryEnableRecord>& RoutingMatrixComponent::Records(RoutingSide side)
{
    return side == RoutingSide::source ? mSourceRecords : mDestinationRecords;
}

// Lays the matrix out again and then fires the group's signal with 1 for expanded or 0 for
// collapsed. A call that changes nothing stops early, so a signal wired back to a slot with the
// same state ends there.
void RoutingMatrixComponent::SetGroupExpanded(int index, bool expanded, RoutingSide side)
{
    std::vector<RoutingGroup>& groups = Groups(side);
    if (index < 0 || index >= static_cast<int>(groups.size())) {
        LOG_WARNING("gui", "Invalid index ", index);
        return;
    }
    RoutingGroup& group = groups[static_cast<std::size_t>(index)];
    if (group.expanded == expanded)
        return;
    group.expanded = expanded;
    Relayout();
    auto& signals = side == RoutingSide::source ? mSourceExpandSignals : mDestinationExpandSignals;
    (*signals[static_cast<std::size_t>(index)])(expanded ? 1 : 0);
}

void RoutingMatrixComponent::SetGroupVisible(RoutingSide side, int index, bool visible,
                                             const std::string& slotName)
{
    std::vector<RoutingGroup>& groups = Groups(side);
    if (index < 0 || index >= static_cast<int>(groups.size())) {
        LOG_WARNING("gui", "Slot ", slotName, " called with invalid index ", index);
        return;
    }
    groups[static_cast<std::size_t>(index)].visible = visible;
}

// Queues the wanted state and leaves the cells alone until ApplyEntryEnableStates runs. The entry
// argument counts within its group, while the record is found again by its global index.
void RoutingMatrixComponent::SetEntryEnabled(RoutingSide side, int group, int entry, bool enabled,
                                             const std::string& slotName)
{
    std::vector<RoutingGroup>& groups = Groups(side);
    if (group < 0 || group >= static_cast<int>(groups.size())) {
        LOG_WARNING("gui", "Slot ", slotName, " called with invalid group index ", group);
        return;
    }
    const std::vector<RoutingEntry>& entries = groups[static_cast<std::size_t>(group)].entries;
    if (entry < 0 || entry >= static_cast<int>(entries.size())) {
        LOG_WARNING("gui", "Slot ", slotName, " called with invalid entry index ", entry);
        return;
    }
    const RoutingEntry& found = entries[static_cast<std::size_t>(entry)];
    std::vector<RoutingEntryEnableRecord>& records = Records(side);
    // Dropping the older record keeps at most one per entry, so the last call wins: disable
    // followed by enable leaves a single enabled record.
    std::erase_if(records, [&](const RoutingEntryEnableRecord& record) {
        return record.globalIndex == found.globalIndex;
    });
    records.push_back(RoutingEntryEnableRecord{enabled, found.name, found.indexInGroup, found.globalIndex});
}

// An entry cell is enabled only when both its source and its destination are; group cells are not
// touched. An entry without a record counts as enabled.
void RoutingMatrixComponent::ApplyEntryEnableStates()
{
    const auto enabledOf = [](const std::vector<RoutingEntryEnableRecord>& records, int globalIndex) {
        const auto found =
            std::find_if(records.begin(), records.end(),
                         [&](const RoutingEntryEnableRecord& r) { return r.globalIndex == globalIndex; });
        return found == records.end() || found->enabled;
    };
    const auto consume = [](std::vector<RoutingEntryEnableRecord>& records, int globalIndex) {
        std::erase_if(records,
                      [&](const RoutingEntryEnableRecord& r) { return r.globalIndex == globalIndex; });
    };
    for (const RoutingGroup& sources : mModel.sourceGroups)
        for (const RoutingEntry& source : sources.entries) {
            const bool sourceEnabled = enabledOf(mSourceRecords, source.globalIndex);
            for (const RoutingGroup& destinations : mModel.destinationGroups)
                for (const RoutingEntry& destination : destinations.entries) {
                    const bool destinationEnabled = enabledOf(mDestinationRecords, destination.globalIndex);
                    if (MatrixButton* cell = FindCell(source.globalIndex, destination.globalIndex))
                        cell->setEnabled(sourceEnabled && destinationEnabled);
                    // An enabled record can go even in the middle of the loops, because a missing
                    // one also reads as enabled for the sources that follow. Disabled records
                    // stay, so their entries are still disabled at the next call.
                    if (destinationEnabled)
                        consume(mDestinationRecords, destination.globalIndex);
                }
            if (sourceEnabled)
                consume(mSourceRecords, source.globalIndex);
        }
}

void RoutingMatrixComponent::ForEachCell(const std::function<void(MatrixButton&)>& call)
{
    for (CellTable* table : {&mEntryCells, &mSourceGroupCells, &mDestinationGroupCells, &mGroupPairCells})
        for (auto& [key, cell] : *table)
            call(*cell);
}

// Hides all cells, places those now visible and resizes the component to fit. A collapsed
// destination group takes one row of group cells, an expanded one a row per entry. With vOffset 0,
// groupMargin 10, cellMargin 2, cellHeight 20 and scale 1, a single expanded group of two entries
// has rows at y 10 and 32, and the height becomes 52 + 10 = 62.
void RoutingMatrixComponent::Relayout()
{
    ForEachCell([](MatrixButton& cell) { cell.setVisible(false); });
    const float s = GetScaleFactor();
    const float cellHeight = static_cast<float>(mLayout.cellHeight) * s;
    const float groupMargin = static_cast<float>(mLayout.groupMargin) * s;
    const float cellMargin = static_cast<float>(mLayout.cellMargin) * s;
    // Positions are summed as floats and cut to whole pixels only when used, so rounding does not
    // build up: a height of 15 at scale 1.5 is 22.5, and rows without margins would start at 0, 22
    // and 45.
    float y = static_cast<float>(mLayout.vOffset) * s;
    float widest = 0.0f;
    for (const RoutingGroup& destinations : mModel.destinationGroups) {
        if (!destinations.visible)
            continue;
        if (!destinations.expanded) {
            y += groupMargin;
            widest = std::max(widest, LayOutRow(y, nullptr, destinations));
            y += cellHeight;
            continue;
        }
        for (const RoutingEntry& destination : destinations.entries) {
            y += destination.indexInGroup == 0 ? groupMargin : cellMargin;
            widest = std::max(widest, LayOutRow(y, &destination, destinations));
            y += cellHeight;
        }
    }
    // Must be raised before setBounds, so that a LayoutOwnedChildren pass set off by the resize
    // finds it and does not start another Relayout.
    mOwnResizePending = true;
    setBounds(getX(), getY(), static_cast<int>(widest + groupMargin), static_cast<int>(y + groupMargin));
}

// Places one row and returns the x it reached; Relayout adds the closing margin. Two choices pick
// the table for a cell: whether destinationEntry is null, which asks for the destination group's
// cells, and whether the source group is expanded.
float RoutingMatrixComponent::LayOutRow(float y, const RoutingEntry* destinationEntry,
                                        const RoutingGroup& destinationGroup)
{
    const float s = GetScaleFactor();
    const float cellWidth = static_cast<float>(mLayout.cellWidth) * s;
    const float cellHeight = static_cast<float>(mLayout.cellHeight) * s;
    const float collapsedWidth = static_cast<float>(mLayout.collapsedGroupWidth) * s;
    const float groupMargin = static_cast<float>(mLayout.groupMargin) * s;
    const float cellMargin = static_cast<float>(mLayout.cellMargin) * s;
    // A missing cell is passed over, but its column still takes up width because x advances
    // outside this helper, so the other columns stay aligned between rows.
    const auto place = [&](MatrixButton* cell, float x, float width) {
        if (cell == nullptr)
            return;
        cell->setBounds(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                        static_cast<int>(cellHeight));
        cell->setVisible(true);
    };
    float x = static_cast<float>(mLayout.hOffset) * s;
    const std::vector<RoutingGroup>& groups = mModel.sourceGroups;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const RoutingGroup& sources = groups[g];
        if (!sources.visible)
            continue;
        if (sources.expanded) {
            for (const RoutingEntry& source : sources.entries) {
                x += source.indexInGroup == 0 ? groupMargin : cellMargin;
                place(destinationEntry ? FindCell(source.globalIndex, destinationEntry->globalIndex)
                                       : FindDestinationGroupCell(source.globalIndex, destinationGroup.index),
                      x, cellWidth);
                x += cellWidth;
            }
            continue;
        }
        // Neighbouring collapsed groups share one margin: the earlier adds it behind itself and
        // the later adds none in front. With all groups visible, groupMargin 10 and collapsed
        // width 30, an expanded group ending at x 52 puts the next collapsed group at 62 to 92 and
        // a further collapsed one at 102 to 132.
        if (g == 0 || groups[g - 1].expanded)
            x += groupMargin;
        place(destinationEntry ? FindSourceGroupCell(sources.index, destinationEntry->globalIndex)
                               : FindGroupPairCell(sources.index, destinationGroup.index),
              x, collapsedWidth);
        x += collapsedWidth;
        if (g + 1 < groups.size() && !groups[g + 1].expanded)
            x += groupMargin;
    }
    return x;
}

// Skips Relayout if the flag says that it has already run. Clearing the flag afterwards, even when
// the Relayout just above raised it, lets the next pass from outside lay out again.
void RoutingMatrixComponent::LayoutOwnedChildren()
{
    if (!mOwnResizePending)
        Relayout();
    mOwnResizePending = false;
    SmartComponent::LayoutOwnedChildren();
}

void RoutingMatrixComponent::InitAfterAllGUILoaded(SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    // Each group cell was first set from its own parameter; this brings it in line with the
    // connections of the entry cells.
    RefreshGroupCells();
    // Added after the cells, the line lies in front of them, as JUCE stacks later children on top.
    // It stays hidden, and mDragLine keeps the ownership.
    addChildComponent(mDragLine.get());
    mDragLine->Border().SetColour(mCellStyle.activeBackground);
    const juce::Rectangle<int> declared = GetDeclaredBounds();
    mDragLine->setBounds(0, 0, declared.getWidth(), declared.getHeight());
    if (!mOwnResizePending)
        Relayout();
    mOwnResizePending = false;
}

// Switches a group cell only if its parameter disagrees with the wanted state, so a cell that is
// already right gets no SetToggleState call. Without a controller the cell counts as off.
void RoutingMatrixComponent::SetGroupCell(MatrixButton* cell, bool on)
{
    if (cell == nullptr) {
        LOG_ERROR("gui", "Invalid source and/or destination entry");
        return;
    }
    JuceVelmaraLib::IParameterController* controller = cell->GetParamController(-1);
    const bool current = controller != nullptr && controller->GetValue() > 0.0f;
    if (current != on)
        cell->SetToggleState(on);
}

// A group cell is on when at least one connection lies within what it covers. If the only
// connection runs from source 3 in group 1 to destination 5 in group 2, the pair cell (1,2), the
// destination group cell (3,2) and the source group cell (1,5) are wanted on and the others off.
void RoutingMatrixComponent::RefreshGroupCells()
{
    // Any value other than zero is a connection, including a negative one; a missing cell or
    // controller counts as none.
    const auto connected = [this](const RoutingEntry& source, const RoutingEntry& destination) {
        MatrixButton* cell = FindCell(source.globalIndex, destination.globalIndex);
        JuceVelmaraLib::IParameterController* controller = cell ? cell->GetParamController(-1) : nullptr;
        return controller != nullptr && controller->GetValue() != 0.0f;
    };
    const auto anyConnected = [&](const std::vector<RoutingEntry>& sources,
                                  const std::vector<RoutingEntry>& destinations) {
        for (const RoutingEntry& source : sources)
            for (const RoutingEntry& destination : destinations)
                if (connected(source, destination))
                    return true;
        return false;
    };
    for (const RoutingGroup& destinations : mModel.destinationGroups)
        for (const RoutingGroup& sources : mModel.sourceGroups) {
            SetGroupCell(FindGroupPairCell(sources.index, destinations.index),
                         anyConnected(sources.entries, destinations.entries));
            for (const RoutingEntry& source : sources.entries)
                SetGroupCell(FindDestinationGroupCell(source.globalIndex, destinations.index),
                             anyConnected({source}, destinations.entries));
        }
    for (const RoutingGroup& destinations : mModel.destinationGroups)
        for (const RoutingEntry& destination : destinations.entries)
            for (const RoutingGroup& sources : mModel.sourceGroups)
                SetGroupCell(FindSourceGroupCell(sources.index, destination.globalIndex),
                             anyConnected(sources.entries, {destination}));
}

// The delta is in unscaled units: 40 at a parent scale of 1.5 adds 60 to the height, and a
// negative delta shrinks it. Nothing happens without a parent or when it is not a SmartComponent.
void RoutingMatrixComponent::UpdateParentHeight(int delta)
{
    auto* parent = dynamic_cast<SmartComponent*>(getParentComponent());
    if (parent == nullptr)
        return;
    parent->SetHeight(static_cast<int>(static_cast<float>(parent->getHeight()) +
                                       static_cast<float>(delta) * parent->GetScaleFactor()));
}

// Sources are the columns. The signals were added group by group, so this index relies on global
// numbers running from 0 in the same order: with groups of 3 and 2 entries, 3 is the first entry
// of the second group.
void RoutingMatrixComponent::EmitColumnHover(int sourceEntry, int value)
{
    if (sourceEntry >= 0 && sourceEntry < static_cast<int>(mColumnHoverSignals.size()))
        (*mColumnHoverSignals[static_cast<std::size_t>(sourceEntry)])(value);
}

// Destinations are the rows, under the same numbering rule as the columns. An index outside the
// list, such as -1, is dropped without a log message.
void RoutingMatrixComponent::EmitRowHover(int destinationEntry, int value)
{
    if (destinationEntry >= 0 && destinationEntry < static_cast<int>(mRowHoverSignals.size()))
        (*mRowHoverSignals[static_cast<std::size_t>(destinationEntry)])(value);
}

}  // namespace Velmara::Tessaro
