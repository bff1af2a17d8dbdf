/*
 * Connects the search field to the preset browser's suggestions, active filter chips and result
 * list. When the search delay ends, the suggestion dialog opens below the bar or, for an empty
 * text, closes; Return then applies the suggestion chosen by keyboard or confirms the text, and
 * the focus moves to the results. Keys are handled by where the focus is, in the inner editor or
 * on the bar itself, and then by rules common to both. The bar also keeps a sentence for screen
 * readers about its filters and text. InitAfterAllGUILoaded has to find the dialog before
 * suggestions or keys work.
 */
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBarPresetBrowser.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/SearchResultComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SearchResultDialog.h"
#include "jucevelmaralib/src/PresetWidgets/SearchSuggestions.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"

namespace Velmara::JuceVelmaraLib {

// The editor's sentence as the screen reader's value of the bar.
class SmartSearchBarPresetBrowser::AccessibleValue : public juce::AccessibilityTextValueInterface {
public:
    // Keeps a reference to the bar, so it must not outlive it; the sentence is read afresh at each
    // request.
    explicit AccessibleValue(const SmartSearchBarPresetBrowser& bar) : mBar(bar) {}
    bool isReadOnly() const override { return true; }
    juce::String getCurrentValueAsString() const override
    {
        return juce::String::fromUTF8(mBar.GetAccessibleValue().c_str());
    }
    // The value is a description of filters and text, not the text itself, so writing it back is
    // ignored.
    void setValueAsString(const juce::String&) override {}

private:
    const SmartSearchBarPresetBrowser& mBar;
};

namespace {

// The default for mAnnounce, through which the key handlers speak.
void PostAnnouncement(const std::string& text)
{
    juce::AccessibilityHandler::postAnnouncement(juce::String::fromUTF8(text.c_str()),
                                                 juce::AccessibilityHandler::AnnouncementPriority::medium);
}

bool IsArrow(const juce::KeyPress& key)
{
    return key.getKeyCode() == juce::KeyPress::leftKey || key.getKeyCode() == juce::KeyPress::rightKey;
}

}  // namespace

std::unique_ptr<DeclarativeUI::SmartComponent> SmartSearchBarPresetBrowser::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    // The controller is kept by reference and must outlive the bar.
    PresetBrowserController& controller = RequireDatabaseBrowser(RequirePresetBrowser(creation.builder));
    auto bar = std::make_unique<SmartSearchBarPresetBrowser>(creation.title,
                                                             ReadSearchBarAttributes(creation), controller);
    // Focus stays on the bar until Return opens the editor, so that arrows and Delete can act on
    // the filters first.
    bar->SetEditOnFocus(false);
    bar->ReadRefreshDelay(creation);
    return bar;
}

SmartSearchBarPresetBrowser::SmartSearchBarPresetBrowser(const std::string& name,
                                                         const TextBoxAttributes& attributes,
                                                         PresetBrowserController& controller)
    : SmartSearchBar(name, attributes), mController(controller), mAnnounce(PostAnnouncement)
{
    RegisterSignal("FilterValidatedVoid", &mFilterValidatedVoid);
    RegisterSignal("FilterValidated", &mFilterValidated);
    RegisterSignal("DeleteKeyPressed", &mDeleteKeyPressed);
    UpdateAccessibleValue();
}

SearchResultDialog* SmartSearchBarPresetBrowser::GetDialog() const
{
    return mDialog.getComponent();
}

void SmartSearchBarPresetBrowser::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartSearchBar::InitAfterAllGUILoaded(shared);
    // The dialog is another component of the interface, so it can only be looked up once
    // everything is loaded. If it is not there, suggestions stay off and keyPressed refuses keys.
    mDialog = shared.GetRequiredComponentAs<SearchResultDialog>("SearchResultDialog", GetName());
    if (mDialog == nullptr)
        return;
    mOverlayParent = shared.rootComponent;
    // Moved to the root component so that it can be drawn beyond the bar's own bounds.
    // addChildComponent does not make it visible.
    if (mOverlayParent != nullptr)
        mOverlayParent->addChildComponent(*mDialog);
    mDialog->HideResults();
    mDialog->SetSearchBar(this);
    LayoutOwnedChildren();
}

void SmartSearchBarPresetBrowser::OnSearchTimer()
{
    if (GetCommittedText().empty())
        HideSuggestions();
    else
        ShowSuggestions();
}

void SmartSearchBarPresetBrowser::ShowSuggestions()
{
    if (mDialog == nullptr || mOverlayParent == nullptr)
        return;
    // The bar's bottom left corner in the root's coordinates, since the dialog is placed there: a
    // bar 30 high at 100,50 in the root gives 100,80.
    const juce::Point<int> corner = mOverlayParent->getLocalPoint(this, juce::Point<int>(0, getHeight()));
    mDialog->ShowResults(GetCommittedText(), corner.x, corner.y, getWidth());
}

void SmartSearchBarPresetBrowser::HideSuggestions()
{
    if (mDialog != nullptr)
        mDialog->HideResults();
}

bool SmartSearchBarPresetBrowser::SuggestionsShown() const
{
    return mDialog != nullptr && mDialog->IsShown();
}

// Return confirms the search, or picks the suggestion selected with the arrow keys.
void SmartSearchBarPresetBrowser::OnReturnTimer()
{
    if (SuggestionsShown()) {
        // ApplySuggestion validates and moves the focus itself, hence the early return. If the
        // selected entry is empty, Return does nothing and the dialog stays open.
        if (mDialog->IsKeyboardNavigating()) {
            ApplySuggestion(mDialog->GetSelectedIndex());
            return;
        }
        mDialog->HideResults();
    }
    EmitFilterValidated();
    FocusFirstResult();
}

bool SmartSearchBarPresetBrowser::ApplySuggestion(int index)
{
    // An index without a button, or a button without a suggestion, is refused before anything
    // changes.
    const SearchResultComponent* button = mDialog != nullptr ? mDialog->GetButton(index) : nullptr;
    if (button == nullptr || button->GetSuggestion().empty())
        return false;
    const FilterCategory category = button->GetCategory();
    // Category and name are copied out first, so the steps below do not depend on what the button
    // holds once the dialog is hidden.
    const std::string name = button->GetSuggestion();
    mDialog->EndKeyboardNavigation();
    mDialog->HideResults();
    EmitFilterValidated();
    SearchSuggestions::Apply(mController, mDialog->GetStore(), category, name);
    ClearSearchBar();
    // ClearSearchBar has just started a wait. Announcing now stops it, so the empty search goes
    // out once and before the focus moves to the results, not again after the delay.
    AnnounceSearchNow();
    FocusFirstResult();
    return true;
}

void SmartSearchBarPresetBrowser::EmitFilterValidated()
{
    // A pulse: listeners get 1, then 0, then the signal without a value.
    mFilterValidated(1);
    mFilterValidated(0);
    mFilterValidatedVoid();
}

void SmartSearchBarPresetBrowser::FocusFirstResult()
{
    IPresetListView* list = mController.GetListView();
    if (list == nullptr)
        return;
    // With no results there is no row 0 to select, but the list still takes the focus.
    if (!mController.GetModel().Results().empty())
        list->SelectRow(0, true);
    list->TakeKeyboardFocus();
}

ActiveFiltersComponent* SmartSearchBarPresetBrowser::GetActiveFilters() const
{
    // Null when no display is set or when it is of another type; callers have to check.
    return dynamic_cast<ActiveFiltersComponent*>(mController.GetActiveFilters().GetDisplay());
}

std::string SmartSearchBarPresetBrowser::GetActiveFiltersText() const
{
    const ActiveFiltersComponent* chips = GetActiveFilters();
    // Null tells the description that there is no chip display, which differs from a display with
    // an empty list of names.
    if (chips == nullptr)
        return SearchSuggestions::DescribeActiveFilters(nullptr);
    const std::vector<std::string> names = chips->GetFilledNames();
    return SearchSuggestions::DescribeActiveFilters(&names);
}

void SmartSearchBarPresetBrowser::UpdateAccessibleValue()
{
    // The sentence is stored before the event goes out, because a screen reader answers it by
    // asking for the value. While the bar is in no window, as during construction, there is no
    // handler and only the stored text changes.
    mAccessibleValue = SearchSuggestions::EditorValue(GetActiveFiltersText(), GetCommittedText());
    if (auto* handler = getAccessibilityHandler())
        handler->notifyAccessibilityEvent(juce::AccessibilityEvent::valueChanged);
}

void SmartSearchBarPresetBrowser::NotifyTextChanged()
{
    // The base restarts the search wait and emits the empty state; leaving it out would stop
    // searches while typing.
    SmartSearchBar::NotifyTextChanged();
    UpdateAccessibleValue();
}

bool SmartSearchBarPresetBrowser::EditorHasFocus()
{
    return GetEditor().hasKeyboardFocus(false);
}

void SmartSearchBarPresetBrowser::MoveChips(bool right)
{
    ActiveFiltersComponent* chips = GetActiveFilters();
    // Without chips the user hears a message, so the key does not seem dead.
    if (chips != nullptr && chips->HasChips())
        chips->MoveChipSelection(right);
    else
        mAnnounce("No active filter");
}

bool SmartSearchBarPresetBrowser::keyPressed(const juce::KeyPress& key)
{
    if (mDialog == nullptr || mController.GetListView() == nullptr) {
        LOG_ERROR("gui", "Missing components in SmartSearchBarPresetBrowser::keyPressed.");
        return false;
    }
    const juce::ModifierKeys modifiers = key.getModifiers();
    const bool plain = !modifiers.isShiftDown() && !modifiers.isCtrlDown() && !modifiers.isAltDown();
    // Keys from the inner editor arrive here too, through the base's key listener, so the focus
    // tells which rules apply. False from the first handler means the common rules get their turn.
    if (EditorHasFocus() ? HandleEditorKey(key, plain) : HandleBarKey(key, plain))
        return true;
    return HandleCommonKey(key, plain);
}

// Arrows at the ends of the text also move the chips; the editor then moves its caret.
bool SmartSearchBarPresetBrowser::HandleEditorKey(const juce::KeyPress& key, bool plain)
{
    if (plain && IsArrow(key)) {
        const int caret = GetEditor().getCaretPosition();
        const bool right = key.getKeyCode() == juce::KeyPress::rightKey;
        if (right ? caret >= GetEditor().getTotalNumChars() - 1 : caret == 0)
            MoveChips(right);
        // Not taken even when the chips moved; taking the key would freeze the caret.
        return false;
    }
    if (key.getKeyCode() == juce::KeyPress::tabKey) {
        // Tab leaves the editor for the next component and is taken here, so it never becomes a
        // character in the text.
        GetEditor().moveKeyboardFocusToSibling(true);
        return true;
    }
    return false;
}

bool SmartSearchBarPresetBrowser::HandleBarKey(const juce::KeyPress& key, bool plain)
{
    const int code = key.getKeyCode();
    // On the bar itself there is no caret, so these keys are passed on as a signal instead of
    // deleting text.
    if (code == juce::KeyPress::backspaceKey || code == juce::KeyPress::deleteKey) {
        mDeleteKeyPressed();
        return true;
    }
    if (code == juce::KeyPress::returnKey && plain) {
        GrabEditorFocus();
        return true;
    }
    if (plain && IsArrow(key)) {
        MoveChips(code == juce::KeyPress::rightKey);
        // Taken, unlike in the editor, as there is no caret to move.
        return true;
    }
    return false;
}

bool SmartSearchBarPresetBrowser::HandleCommonKey(const juce::KeyPress& key, bool plain)
{
    const int code = key.getKeyCode();
    if (plain && code == juce::KeyPress::downKey) {
        // Down is taken in each case: it moves through the suggestions, or says in the editor that
        // there are none, or does nothing on the bar.
        if (SuggestionsShown())
            mDialog->SelectNextCategory();
        else if (EditorHasFocus())
            mAnnounce("No filter found");
        return true;
    }
    // Taken without effect, so that Up does not move the editor's caret.
    if (plain && code == juce::KeyPress::upKey)
        return true;
    // The first Escape only closes the suggestions and returns to the editor; a second one, with
    // none shown, goes on to the base handling.
    if (plain && code == juce::KeyPress::escapeKey && SuggestionsShown()) {
        mDialog->HideResults();
        GrabEditorFocus();
        return true;
    }
    return SmartSearchBar::keyPressed(key);
}

void SmartSearchBarPresetBrowser::TakeBarFocus()
{
    if (!isShowing())
        return;
    const bool wanted = getWantsKeyboardFocus();
    // JUCE gives the focus only to a component that wants it, so the wish is switched on for the
    // grab and then put back. A bar that is not on screen cannot take the focus, hence the check
    // above.
    setWantsKeyboardFocus(true);
    grabKeyboardFocus();
    setWantsKeyboardFocus(wanted);
}

void SmartSearchBarPresetBrowser::mouseDown(const juce::MouseEvent& e)
{
    // Reopens the suggestions for the text already there; a click in an empty field opens nothing.
    if (!GetCommittedText().empty())
        ShowSuggestions();
    SmartSearchBar::mouseDown(e);
}

void SmartSearchBarPresetBrowser::focusGained(FocusChangeType cause)
{
    HideSuggestions();
    // The filters may have changed since the last visit, so the spoken title and value are built
    // again at each focus.
    SetAccessibilityTexts("Preset Searchbar : " + GetActiveFiltersText(), "", "", false);
    UpdateAccessibleValue();
    SmartSearchBar::focusGained(cause);
}

// The bar hands the focus to its own editor when editing starts: the suggestions stay.
void SmartSearchBarPresetBrowser::focusLost(FocusChangeType cause)
{
    // Gaining the focus hid the suggestions; when it moves on to the editor, running the search
    // hook shows them again if there is text.
    if (EditorHasFocus())
        OnSearchTimer();
    SmartSearchBar::focusLost(cause);
}

std::unique_ptr<juce::AccessibilityHandler> SmartSearchBarPresetBrowser::createAccessibilityHandler()
{
    // The handler owns its value interface, which reads the sentence stored by
    // UpdateAccessibleValue.
    return std::make_unique<juce::AccessibilityHandler>(
        *this, juce::AccessibilityRole::editableText, juce::AccessibilityActions(),
        juce::AccessibilityHandler::Interfaces{std::make_unique<AccessibleValue>(*this)});
}

}  // namespace Velmara::JuceVelmaraLib
