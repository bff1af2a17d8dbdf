/*
 * Puts a grid of subtypes into the cell of each titled type item. New names pass through SetNames,
 * DecorateItem makes or refills the subtype grids, RegisterGroupViews joins them to the shared
 * subtype set, and PlaceItemExtras shrinks them into the lower half of their cells. Subtype grids
 * are kept by type name and reused. For the keyboard, mCurrentType links the two levels: Tab moves
 * between types, and plain arrows enter the current type's subtypes.
 */
#include "jucevelmaralib/src/PresetWidgets/SmartFilledTypes.h"

#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

constexpr const char* kTypeItemHint =
    ": type. Use Tab to navigate through types, arrow keys to navigate through "
    "subtypes, Enter to select a filter or Escape to end filter browsing.";
constexpr const char* kSubtypeItemHint =
    ": subtype. Use Tab to navigate through types, arrow keys to navigate "
    "through subtypes, Enter to select a filter or Escape to end filter "
    "browsing.";

}  // namespace

std::unique_ptr<SmartComponent> SmartFilledTypes::Create(const DeclarativeUI::ComponentCreation& creation)
{
    return CreateGrid<SmartFilledTypes>(creation);
}

// Computed on each call, so a new fit takes effect the next time the grid is laid out.
float SmartFilledTypes::FitScale::GetScaleFactor() const
{
    return owner.GetScaleFactor() * fit;
}

IOpenGLRenderContext* SmartFilledTypes::FitScale::GetOpenGLRenderContext() const
{
    const IScaleProvider* base = owner.GetScaleProvider();
    return base != nullptr ? base->GetOpenGLRenderContext() : nullptr;
}

// Starts from the type grid's attributes and resets those that belong to the outer grid. A default
// selection left in place would make every subtype grid select the type's default as a subtype.
SimpleFilledComponent::Attributes SmartFilledTypes::SubtypeAttributes(Attributes attributes)
{
    attributes.perRow = 0;
    attributes.maxRows = 0;
    attributes.padding = 6;
    attributes.itemHeight = 40;
    attributes.bottomPadding = false;
    attributes.elementResize = false;
    attributes.titleOutside = false;
    attributes.lastElement = false;
    attributes.defaultSelected.clear();
    return attributes;
}

// The base is initialised first and takes a copy, so the attributes can be moved afterwards.
SmartFilledTypes::SmartFilledTypes(const std::string& name, Attributes attributes)
    : SmartFilledComponent(name, attributes), mSubtypeAttributes(SubtypeAttributes(std::move(attributes)))
{
    SetArrowNavigation(false);
    SetItemHint(kTypeItemHint);
}

// Null is passed on to the grids as well; filling and registering then do nothing.
void SmartFilledTypes::SetSubtypeSet(FilterSet* subtypes)
{
    mSubtypes = subtypes;
    for (auto& [type, grid] : mSubtypeGrids) {
        grid->ReadFilterSet(mSubtypes);
        FillSubtypes(*grid, type);
    }
    RegisterGroupViews();
}

void SmartFilledTypes::SetNames(const std::vector<std::string>& names, bool trackChanges, bool resetChanges)
{
    SmartFilledComponent::SetNames(names, trackChanges, resetChanges);
    // Comes last because it needs the grids that DecorateItem makes for the new items.
    RegisterGroupViews();
}

// Works all or nothing: if one group still has no grid, the views stay as they are. Otherwise
// every subtype grid leaves and those with a group rejoin, so the views follow the order of the
// set's groups and not that of the map.
void SmartFilledTypes::RegisterGroupViews()
{
    if (mSubtypes == nullptr)
        return;
    std::vector<std::pair<std::string, SmartFilledComponent*>> ordered;
    for (const auto& [group, values] : mSubtypes->Groups()) {
        SmartFilledComponent* grid = GetSubtypeGrid(group);
        if (grid == nullptr)
            return;
        ordered.emplace_back(group, grid);
    }
    for (auto& [type, grid] : mSubtypeGrids)
        mSubtypes->RemoveView(grid.get());
    for (const auto& [type, grid] : ordered) {
        grid->SetFilterSet(mSubtypes);
        FillSubtypes(*grid, type);  // the set fills a new view with all its values
    }
}

SmartFilledComponent* SmartFilledTypes::GetSubtypeGrid(const std::string& type) const
{
    const auto found = mSubtypeGrids.find(type);
    return found == mSubtypeGrids.end() ? nullptr : found->second.get();
}

// Makes the grid on first use. GetSubtypeGrid only looks it up and may return null.
SmartFilledComponent& SmartFilledTypes::SubtypeGridOf(const std::string& type)
{
    auto& grid = mSubtypeGrids[type];
    if (grid)
        return *grid;
    grid = std::make_unique<SmartFilledComponent>(GetName() + " subtypes filter " + type, mSubtypeAttributes);
    grid->SetTextColour(GridTextColour());
    grid->SetFont(Text().GetFont().withHeight(29.0f * GetScaleFactor()), true);
    grid->SetRoundedCorners(GetRoundedCorners());
    grid->setBounds(0, 0, 200, 100);
    // Tab is left to the type grid, whose keyPressed uses it to walk the types.
    grid->SetTabConsumed(false);
    grid->SetItemHint(kSubtypeItemHint);
    addAndMakeVisible(*grid);
    grid->AttachToView();
    // The grid's scale is the type grid's times its fit; its items take it when they are made.
    auto& scale = mSubtypeScales[grid.get()];
    // FitSubtypes fetches this entry with at(), so each subtype grid must have one.
    scale = std::make_unique<FitScale>(*this);
    grid->SetScaleProvider(scale.get());
    grid->MarkInitialised();
    grid->ReadFilterSet(mSubtypes);
    return *grid;
}

void SmartFilledTypes::FillSubtypes(SmartFilledComponent& grid, const std::string& type)
{
    if (mSubtypes != nullptr)
        grid.SetNames(mSubtypes->GetGroupValues(type), false, true);
}

void SmartFilledTypes::DecorateItem(EditableButton& item, const std::string& type, bool, bool available)
{
    const int position = PositionOf(&item);
    if (GetTitle(position) == nullptr)
        return;
    SmartFilledComponent& grid = SubtypeGridOf(type);
    FillSubtypes(grid, type);
    // The subtype grid is a child of the type grid, not of the item, so hiding the item would not
    // hide it.
    grid.setVisible(available && item.isVisible());
}

void SmartFilledTypes::PlaceItemExtras(int index)
{
    // The base goes first because the title's position decides the left edge and the inset below.
    SmartFilledComponent::PlaceItemExtras(index);
    const SmartComponent* title = GetTitle(index);
    SmartFilledComponent* grid = GetSubtypeGrid(GetItem(index).GetText());
    if (title == nullptr || grid == nullptr)
        return;
    const EditableButton& item = GetItem(index);
    // Below the title, inside the type's cell with the title's inset on either side.
    const int inset = std::max(title->getX() - item.getX(), 0);
    // With a cell 300 wide and 150 high at y 0 and a title 10 from its edge, the room starts at
    // 75, is at most 300 - 2 x 10 = 280 wide and 75 high.
    const int top = item.getY() + item.getHeight() / 2;
    const int width =
        std::min(static_cast<int>(kSubgridWidth * GetScaleFactor()), item.getWidth() - 2 * inset);
    FitSubtypes(*grid, {title->getX(), top, std::max(width, 0), std::max(item.getBottom() - top, 0)});
}

void SmartFilledTypes::FitSubtypes(SmartFilledComponent& grid, juce::Rectangle<int> room)
{
    // The subtypes shrink (size, font and spacing), down to the smallest fit, until their rows fit.
    FitScale& scale = *mSubtypeScales.at(&grid);
    // Starts from full size each time, so subtypes grow back when the room does. The lower bound
    // ends the loop: the smallest fit is accepted even if the rows still do not fit.
    for (scale.fit = 1.0f;; scale.fit = std::max(kSmallestSubtypeFit, scale.fit * kSubtypeFitStep)) {
        grid.setBounds(room.withHeight(grid.getHeight()));
        grid.LayoutOwnedChildren();
        if (scale.fit <= kSmallestSubtypeFit || SubtypesBottom(grid) <= room.getHeight())
            return;
    }
}

// Measures visible items, not the grid's own height. With none visible it returns 0, which fits at
// once.
int SmartFilledTypes::SubtypesBottom(const SmartFilledComponent& grid)
{
    int bottom = 0;
    for (int i = 0; i < grid.GetItemCount(); ++i)
        if (grid.GetItem(i).isVisible())
            bottom = std::max(bottom, grid.GetItem(i).getBottom());
    return bottom;
}

// Does not wrap. At type 0, Shift+Tab gives candidate -1, which is rejected, and type 0 takes the
// focus again, which also brings it back from a subtype grid.
void SmartFilledTypes::MoveTypeFocus(bool backward)
{
    const int candidate = mCurrentType + (backward ? -1 : 1);
    if (candidate >= 0 && candidate < GetItemCount() && GetItem(candidate).isVisible())
        mCurrentType = candidate;
    if (mCurrentType < GetItemListSize()) {
        // JUCE gives the focus only to a component that wants it, so this precedes the grab.
        GetItem(mCurrentType).setWantsKeyboardFocus(true);
        GetItem(mCurrentType).grabKeyboardFocus();
    }
}

bool SmartFilledTypes::keyPressed(const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::tabKey) {
        MoveTypeFocus(key.getModifiers().isShiftDown());
        return true;
    }
    const bool arrow = code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey ||
                       code == juce::KeyPress::upKey || code == juce::KeyPress::downKey;
    // Arrows with a modifier, or on a type without a subtype grid, go on to the base class.
    if (arrow && !key.getModifiers().isAnyModifierKeyDown() && mCurrentType < GetItemCount()) {
        if (SmartFilledComponent* grid = GetSubtypeGrid(GetItem(mCurrentType).GetText())) {
            grid->FocusFirstItem(code == juce::KeyPress::rightKey || code == juce::KeyPress::downKey);
            return true;
        }
    }
    return SmartFilledComponent::keyPressed(key);
}

// Keeps the current type in step when focus arrives by other means, such as a click; components
// outside the items leave it alone.
void SmartFilledTypes::FocusGained(SmartComponent* component)
{
    SmartFilledComponent::FocusGained(component);
    if (const int position = PositionOf(component); position >= 0 && position < GetItemCount())
        mCurrentType = position;
}

void SmartFilledTypes::HighlightItem(int index)
{
    if (index < 0 || index >= GetItemListSize())
        return;
    // Read before the base call, which moves the highlight to the new index.
    const std::optional<int> previous = GetHighlightedIndex();
    SmartFilledComponent::HighlightItem(index);
    HighlightType(index, true);
    // Without the index comparison, highlighting the same type twice would switch its title off
    // again.
    if (previous && *previous != index && *previous < GetItemListSize())
        HighlightType(*previous, false);
}

void SmartFilledTypes::HighlightType(int index, bool on)
{
    if (SmartComponent* title = GetTitle(index))
        SetItemHighlighted(*title, on);
    // Runs for the old and the new type alike, so neither keeps a highlighted subtype.
    if (SmartFilledComponent* subtypes = GetSubtypeGrid(GetItem(index).GetText()))
        subtypes->ClearHighlight();
}

}  // namespace Velmara::JuceVelmaraLib
