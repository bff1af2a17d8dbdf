/*
 * Looks up names for the typed text and lays them out as rows of buttons that the arrow keys can
 * walk. ShowResults drives the work: it drops the old buttons, widens the rows, queries the
 * categories, sizes the dialog to the rows that got buttons and hands their positions to the
 * navigation. The row containers own the buttons; the rows and the flat list hold plain pointers,
 * so ClearButtons empties them together. The navigation decides which index is selected, and
 * Follow and RefreshHighlight turn that into focus and colours. UpdateAfterChildrenLoading must
 * have found the containers before a search.
 */
#include "jucevelmaralib/src/PresetWidgets/SearchResultDialog.h"

#include "jucevelmaralib/src/PresetDatabase/ISoundStoreSuggestions.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/SearchResultComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBarPresetBrowser.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;
namespace Suggestions = SearchSuggestions;

namespace {

// Alpha is 0, so this fill is fully transparent.
const juce::Colour kNoColour(0x00ffffffu);

}  // namespace

std::unique_ptr<SmartComponent> SearchResultDialog::Create(const DeclarativeUI::ComponentCreation& creation)
{
    PresetBrowserController& controller = RequireDatabaseBrowser(RequirePresetBrowser(creation.builder));
    auto dialog = std::make_unique<SearchResultDialog>(creation.title, controller);
    dialog->ReadAttributes(creation.node, creation.shared);
    return dialog;
}

// The store side is the controller itself seen through another interface, so it lives exactly as
// long and is not owned here.
SearchResultDialog::SearchResultDialog(const std::string& name, PresetBrowserController& controller)
    : SmartComponent(name),
      mController(controller),
      mStore(dynamic_cast<ISoundStoreSuggestions*>(&controller))
{}

SearchResultDialog::~SearchResultDialog() = default;

void SearchResultDialog::SetSearchBar(SmartSearchBarPresetBrowser* bar)
{
    mSearchBar = bar;
}

void SearchResultDialog::ReadAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    mItemBackground = AColour::ReadColourAttribute(&node, "item-bg-color", style, mItemBackground, shared);
    mItemText = AColour::ReadColourAttribute(&node, "item-text-color", style, mItemText, shared);
    mItemTextActive =
        AColour::ReadColourAttribute(&node, "item-text-color-active", style, mItemTextActive, shared);
    // Without the attribute this is 0, which makes ShowResults use the width its caller passes; a
    // fraction is cut off.
    mResultWidth = static_cast<int>(
        GetStyledNumberAttribute(&node, "search-result-width", style, shared.numericConstants).value_or(0));
}

// Afterwards every row has a container and a zone, which the other methods dereference without a
// check. A missing one throws here, at loading, rather than failing during a search.
void SearchResultDialog::UpdateAfterChildrenLoading()
{
    for (int row = 0; row < Suggestions::kRowCount; ++row) {
        Row& entry = mRows[static_cast<std::size_t>(row)];
        entry.result = FindOwnedChild(Suggestions::ResultName(row), true);
        if (entry.result == nullptr)
            throw std::runtime_error(
                "SearchResultDialog not all mandatory Results component have been found.");
        entry.zone = FindOwnedChild(Suggestions::ZoneName(row), true);
        if (entry.zone == nullptr)
            throw std::runtime_error("SearchResultDialog not all mandatory Zones component have been found.");
        // The focus has to land on the buttons, not on the containers and frames around them.
        entry.result->setWantsKeyboardFocus(false);
        entry.zone->setWantsKeyboardFocus(false);
        entry.result->SetFillColour(kNoColour);
    }
}

void SearchResultDialog::InitAfterAllGUILoaded(DeclarativeUI::SShared&)
{
    // AddButton indexes mRows with the category's row unchecked, so a row outside 0 to kRowCount -
    // 1 has to stop here.
    for (const Suggestions::Category& category : Suggestions::Categories())
        if (category.row < 0 || category.row >= Suggestions::kRowCount)
            throw std::runtime_error("SearchResultDialog: given filter category (" +
                                     std::to_string(static_cast<int>(category.category)) +
                                     ") does not match any result category");
}

// Negative and past-the-end indexes give null, so callers can pass the navigation's selection even
// when there are no buttons.
SearchResultComponent* SearchResultDialog::GetButton(int index) const
{
    return index >= 0 && index < static_cast<int>(mButtons.size()) ? mButtons[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

// The height comes from the zones shown by this search, so it is set once they show.
void SearchResultDialog::ShowResults(const std::string& text, int x, int y, int width)
{
    // A layout pass caused by the resizing below would make LayoutOwnedChildren hide the dialog
    // that is being shown. The flag prevents that and is restored on both ways out.
    const juce::ScopedValueSetter<bool> placing(mPlacing, true);
    ClearButtons();
    const float scale = GetScaleFactor();
    setBounds(x, y, mResultWidth > 0 ? juce::roundToInt(scale * static_cast<float>(mResultWidth)) : width,
              getHeight());
    // The containers need their new width before buttons are added, because AddButton measures
    // against it.
    StackZones();
    mButtonHeight = juce::roundToInt(scale * static_cast<float>(Suggestions::kButtonHeight));
    // Table order becomes button order. It runs by row, so the buttons of one row sit next to each
    // other in mButtons, which the navigation depends on.
    for (const Suggestions::Category& category : Suggestions::Categories())
        if (Suggestions::IsAsked(mController, category.category, mStore != nullptr))
            AddSuggestions(category, text);
    if (mButtons.empty()) {
        HideResults();
        return;
    }
    mZoneCount = ShowZones();
    setSize(getWidth(), mZoneCount * ZoneHeight());
    // Zone visibility has changed since the first stacking, so the shown rows now close up over
    // the hidden ones.
    StackZones();
    // Comes after the last stacking because it reads where each button ended up.
    ResetNavigation();
    RefreshHighlight();
    setVisible(true);
    mShown = true;
}

// Keeps the buttons and leaves the navigation state as it is; EndKeyboardNavigation is the
// separate step that switches it off.
void SearchResultDialog::HideResults()
{
    if (SearchResultComponent* selected = GetButton(mNavigation.GetSelected());
        selected && mNavigation.IsOn())
        selected->SetTextColour(mItemText);
    setVisible(false);
    mShown = false;
}

void SearchResultDialog::EndKeyboardNavigation()
{
    // Switched off first, otherwise RefreshHighlight would paint the selected button as selected
    // again.
    mNavigation.SetOn(false);
    RefreshHighlight();
}

// The containers delete the buttons, so the pointers in the rows and in mButtons, and the
// navigation's entries about them, must all go in the same call.
void SearchResultDialog::ClearButtons()
{
    for (Row& row : mRows) {
        for (SearchResultComponent* button : row.buttons)
            row.result->DeleteOwnedChild(button);
        row.buttons.clear();
    }
    mButtons.clear();
    mNavigation.Reset({}, {}, 0);
}

void SearchResultDialog::AddSuggestions(const Suggestions::Category& category, const std::string& text)
{
    std::vector<std::string> names;
    mController.GetModel().GetDatabase().Query(Suggestions::BuildQuery(mController, category.category, text),
                                               &names, 1);
    // The two store categories share a row, so the second one appends after the buttons of the
    // first.
    for (const std::string& name : names)
        AddButton(category, name);
}

void SearchResultDialog::AddButton(const Suggestions::Category& category, const std::string& name)
{
    Row& row = mRows[static_cast<std::size_t>(category.row)];
    const int minimumWidth = Suggestions::MinimumWidth(name);
    const int lastRight = row.buttons.empty() ? 0 : row.buttons.back()->getRight();
    // A name that does not fit is skipped without closing the row, so a shorter one after it can
    // still get in.
    if (!Suggestions::FitsInRow(row.buttons.empty(), lastRight, minimumWidth, GetScaleFactor(),
                                row.result->getWidth()))
        return;
    // The index is the position the button takes in mButtons below; RefreshHighlight compares it
    // with the navigation's selection.
    auto button = std::make_unique<SearchResultComponent>(
        category.category, name, static_cast<int>(mButtons.size()), mSearchBar.getComponent());
    button->setTitle(juce::String::fromUTF8(Suggestions::ButtonTitle(category, name).c_str()));
    // Placed before it joins row.buttons, because PlaceButton starts from the right edge of the
    // last button there.
    PlaceButton(*button, row, minimumWidth);
    row.result->addAndMakeVisible(*button);
    SearchResultComponent* added = button.get();
    row.result->AddOwnedChild(std::move(button));
    // Runs once the button has both its parent and its bounds, since the stored bounds relate the
    // two.
    SmartComponent::StoreRelativeBoundsInParent(*added);
    row.buttons.push_back(added);
    mButtons.push_back(added);
}

void SearchResultDialog::PlaceButton(SearchResultComponent& button, Row& row, int minimumWidth)
{
    const float scale = GetScaleFactor();
    const int margin = juce::roundToInt(scale * static_cast<float>(Suggestions::kButtonMargin));
    const int x = row.buttons.empty() ? 0 : row.buttons.back()->getRight() + margin;
    // Capped at the container's height and then centred: a button 20 high in a container 30 high
    // starts at y 5.
    const int height = std::min(mButtonHeight, row.result->getHeight());
    button.setBounds(x, (row.result->getHeight() - height) / 2,
                     juce::roundToInt(scale * static_cast<float>(minimumWidth)), height);
    // Without a hover colour the button has no hover look, and ShowSelected falls back to a
    // transparent fill.
    const auto hover = Suggestions::HoverColour(mItemBackground.getARGB());
    button.SetLooks({mItemBackground, mItemText, hover ? std::optional(juce::Colour(*hover)) : std::nullopt,
                     row.result->Text().GetFont().withHeight(scale * Suggestions::kFontSize),
                     scale * static_cast<float>(Suggestions::kDrawableValue)});
}

// A zone shows exactly when its row has buttons; the returned count sets the dialog's height.
int SearchResultDialog::ShowZones()
{
    int shown = 0;
    for (Row& row : mRows) {
        row.zone->setVisible(!row.buttons.empty());
        shown += row.buttons.empty() ? 0 : 1;
    }
    return shown;
}

// Every zone spans the dialog's width at its own height; the shown ones follow each other.
void SearchResultDialog::StackZones()
{
    // A hidden zone still gets bounds, at the y of the next shown one, so that its container has a
    // width to measure against. With zones 30 high and only rows 0 and 2 shown, rows 0, 1 and 2
    // land at y 0, 30 and 30.
    int y = 0;
    for (Row& row : mRows) {
        const int height = juce::roundToInt(GetScaleFactor() *
                                            static_cast<float>(row.zone->GetDeclaredBounds().getHeight()));
        row.zone->setBounds(0, y, getWidth(), height);
        // A container inside its zone moves along with it; one placed elsewhere is laid over the
        // zone by copying its bounds.
        if (row.result->getParentComponent() != row.zone)
            row.result->setBounds(row.zone->getBounds());
        if (row.zone->isVisible())
            y += height;
    }
}

// The first row stands for all of them: ShowResults multiplies this height by the number of shown
// zones, so the zones need equal declared heights to fill the dialog exactly.
int SearchResultDialog::ZoneHeight() const
{
    return juce::roundToInt(GetScaleFactor() *
                            static_cast<float>(mRows[0].zone->GetDeclaredBounds().getHeight()));
}

void SearchResultDialog::LayoutOwnedChildren()
{
    if (!mPlacing)
        HideResults();
    // The base layout goes first so that the stacking below has the last word on where the zones
    // are.
    SmartComponent::LayoutOwnedChildren();
    // A layout can come before the children are found; the zones are null then and cannot be
    // stacked.
    if (mRows[0].zone != nullptr)
        StackZones();
}

void SearchResultDialog::ResetNavigation()
{
    std::vector<int> rows, rightEdges;
    // Both lists follow mButtons, so entry i describes button i.
    for (const SearchResultComponent* button : mButtons) {
        rows.push_back(Suggestions::Categories().at(static_cast<std::size_t>(button->GetCategory())).row);
        // A button's own bounds are relative to its container, so the right edge is converted to
        // the dialog's coordinates, in which the width is given too.
        rightEdges.push_back(getLocalPoint(button, juce::Point<int>(button->getWidth(), 0)).x);
    }
    mNavigation.Reset(std::move(rows), std::move(rightEdges), getWidth());
}

void SearchResultDialog::SelectNext()
{
    Follow(mNavigation.Next());
}

void SearchResultDialog::SelectPrevious()
{
    Follow(mNavigation.Previous());
}

void SearchResultDialog::SelectNextCategory()
{
    Follow(mNavigation.NextCategory());
}

void SearchResultDialog::SelectPreviousCategory()
{
    // Read before the call, which switches navigation off when it leaves the buttons. If it was
    // off already, no button looks selected, so moving the focus is enough.
    const bool wasOn = mNavigation.IsOn();
    const Suggestions::Navigation::Focus focus = mNavigation.PreviousCategory();
    if (focus == Suggestions::Navigation::Focus::searchBar && !wasOn) {
        if (mSearchBar != nullptr)
            mSearchBar->TakeBarFocus();
        return;
    }
    Follow(focus);
}

// Carries out the navigation's answer: focus moves to the selected button or to the search bar,
// then the colours follow. An unchanged answer touches neither.
void SearchResultDialog::Follow(Suggestions::Navigation::Focus focus)
{
    using Focus = Suggestions::Navigation::Focus;
    if (focus == Focus::unchanged)
        return;
    if (focus == Focus::button) {
        SearchResultComponent* selected = GetButton(mNavigation.GetSelected());
        // JUCE expects a component to be showing when it grabs the focus.
        if (selected != nullptr && selected->isShowing())
            selected->grabKeyboardFocus();
    } else if (mSearchBar != nullptr) {
        mSearchBar->TakeBarFocus();
    }
    RefreshHighlight();
}

bool SearchResultDialog::IsActiveFilter(const SearchResultComponent& button) const
{
    const FilterCategory category = button.GetCategory();
    // Store names are matched against the active filter entries by category and value; the other
    // categories ask their own filter set.
    if (category != FilterCategory::StoreBank && category != FilterCategory::StorePreset)
        return mController.GetFilterSet(category).IsSelected(button.GetSuggestion());
    for (const ActiveFilterList::Entry& entry : mController.GetActiveFilters().Entries())
        if (entry.category == button.GetCategory() && entry.value == button.GetSuggestion())
            return true;
    return false;
}

void SearchResultDialog::RefreshHighlight()
{
    for (SearchResultComponent* button : mButtons) {
        // The selection rests at 0 after a reset, so without the IsOn test the first button would
        // look selected before any arrow key.
        if (mNavigation.IsOn() && button->GetIndex() == mNavigation.GetSelected())
            button->ShowSelected();
        else
            button->ShowUnselected(mItemBackground, IsActiveFilter(*button) ? mItemTextActive : mItemText);
    }
}

bool SearchResultDialog::keyPressed(const juce::KeyPress& key)
{
    const bool plain = !key.getModifiers().isAnyModifierKeyDown();
    const int code = key.getKeyCode();
    // Tab without these modifiers keeps the base component's handling; Shift+Tab fails the test
    // and goes on to the search bar.
    if (code == juce::KeyPress::tabKey && !key.getModifiers().isShiftDown() &&
        !key.getModifiers().isCtrlDown() && !key.getModifiers().isAltDown())
        return SmartComponent::keyPressed(key);
    // Arrows with a modifier, or pressed while the dialog is hidden, are left to the search bar.
    if (mShown && plain) {
        const auto move = code == juce::KeyPress::rightKey  ? &SearchResultDialog::SelectNext
                          : code == juce::KeyPress::leftKey ? &SearchResultDialog::SelectPrevious
                          : code == juce::KeyPress::downKey ? &SearchResultDialog::SelectNextCategory
                          : code == juce::KeyPress::upKey   ? &SearchResultDialog::SelectPreviousCategory
                                                            : nullptr;
        if (move != nullptr) {
            (this->*move)();
            // An arrow counts as used even when nothing moves, such as Right before Down has
            // switched navigation on.
            return true;
        }
    }
    return mSearchBar != nullptr && mSearchBar->keyPressed(key);
}

void SearchResultDialog::focusLost(FocusChangeType cause)
{
    HideUnlessFocusInside();
    SmartComponent::focusLost(cause);
}

// The buttons hold the focus, so their focus changes count as the dialog's.
void SearchResultDialog::focusOfChildComponentChanged(FocusChangeType)
{
    HideUnlessFocusInside();
}

void SearchResultDialog::HideUnlessFocusInside()
{
    juce::Component* focused = juce::Component::getCurrentlyFocusedComponent();
    // With nothing focused the pointer is null and passes neither focus test, so a shown dialog
    // hides.
    if (!mShown || focused == this || isParentOf(focused))
        return;
    HideResults();
    // HideResults leaves navigation on, so it is ended separately.
    EndKeyboardNavigation();
}

}  // namespace Velmara::JuceVelmaraLib
