/*
 * Turns edits of a text box into delayed search signals. Each edit reports at once whether the
 * field is empty and starts the search timer, whose expiry calls the derived bar's hook and then
 * emits the search signals. Return runs on a second, slightly longer timer, so that its hook comes
 * after the search for the last edit. Keys typed in the inner editor come back through a key
 * listener to the widget's virtual key handling.
 */
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"

#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

SmartSearchBar::SmartSearchBar(const std::string& name, const TextBoxAttributes& attributes)
    : TextBox(name, attributes),
      mSearchTimer(DeclarativeUI::MakeWidgetTimer([this] { SearchTimerExpired(); })),
      mReturnTimer(DeclarativeUI::MakeWidgetTimer([this] { ReturnTimerExpired(); }))
{
    RegisterSignal("SearchChanged", &mSearchChanged);
    RegisterSignal("SearchChangedString", &mSearchChangedString);
    RegisterSignal("IsEmpty", &mIsEmpty);
    RegisterSlot<void()>("ClearSearchBar",
                         [this] { Guarded("ClearSearchBar", [this] { ClearSearchBar(); }); });
    // Return reaches the editor, which confirms the search, instead of clicking the field.
    SetReturnKeyClicks(false);
    GetEditor().addKeyListener(this);
    SetInputRestriction(TextDataType::LimitedString, 32);
}

SmartSearchBar::~SmartSearchBar()
{
    mSearchTimer->Stop();
    mReturnTimer->Stop();
    // The editor belongs to the base class and outlives this part of the object, so it must not
    // keep a pointer to it as a listener.
    GetEditor().removeKeyListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> SmartSearchBar::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto bar = std::make_unique<SmartSearchBar>(creation.title, ReadSearchBarAttributes(creation));
    bar->ReadRefreshDelay(creation);
    return bar;
}

TextBoxAttributes SmartSearchBar::ReadSearchBarAttributes(const DeclarativeUI::ComponentCreation& creation)
{
    TextBoxAttributes attributes = GetTextBoxAttribute(creation.node, creation.title, creation.shared);
    // Overrides whatever the element says, as a search field that takes no typing would be of no
    // use.
    attributes.editable = true;
    return attributes;
}

void SmartSearchBar::ReadRefreshDelay(const DeclarativeUI::ComponentCreation& creation)
{
    SetRefreshDelay(XMLUtils::GetBoundedIntAttribute(&creation.node, nullptr, "refresh-delay",
                                                     kDefaultRefreshDelayMs, INT_MAX,
                                                     creation.shared.numericConstants));
}

void SmartSearchBar::ClearSearchBar()
{
    // The search for the empty text still waits for the delay. A caller that needs it at once
    // calls AnnounceSearchNow afterwards, as ApplySuggestion in the preset browser's bar does.
    SetText("");
    EmitIsEmpty();
    mSearchTimer->Start(mRefreshDelayMs);
}

// Listeners hear of the search through the timer only, not of every keystroke.
void SmartSearchBar::NotifyTextChanged()
{
    mSearchTimer->Start(mRefreshDelayMs);
    EmitIsEmpty();
}

void SmartSearchBar::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    // With a delay of 400 ms, a key at 0 ms is searched at 400; Return at 100 ms fires at 505,
    // when that search has been announced.
    mReturnTimer->Start(mRefreshDelayMs + 5);
    TextBox::textEditorReturnKeyPressed(editor);
}

// The widget's own key handling, a derived bar's included.
bool SmartSearchBar::keyPressed(const juce::KeyPress& key, juce::Component*)
{
    // Calls the virtual overload with one argument, so a derived bar's override sees the editor's
    // keys.
    return keyPressed(key);
}

void SmartSearchBar::SearchTimerExpired()
{
    // Stopped before the hook and the signals: if one of them changes the text, the new wait it
    // starts is not cancelled here.
    mSearchTimer->Stop();
    OnSearchTimer();
    mSearchChanged();
    mSearchChangedString(GetCommittedText());
}

void SmartSearchBar::ReturnTimerExpired()
{
    mReturnTimer->Stop();
    OnReturnTimer();
}

void SmartSearchBar::EmitIsEmpty()
{
    mIsEmpty(GetCommittedText().empty() ? 1 : 0);
}

}  // namespace Velmara::JuceVelmaraLib
