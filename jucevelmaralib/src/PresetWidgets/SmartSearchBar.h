#pragma once

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

// The search field of the browsers (element "smartsearchbar": a text box's attributes, always
// editable, and "refresh-delay" in ms, default 400). Every change of the text emits "IsEmpty"
// (1 when empty) at once and restarts a wait of the refresh delay, after which "SearchChanged" and
// "SearchChangedString" (the text) announce one search for the last text. Typing takes at most 32
// characters of kLimitedStringCharacters. Keys typed in the field go to the widget's key handling
// first; Return is told to its listeners, never turned into a click, and goes on to the editor.
// The slot "ClearSearchBar" empties the field and announces a search for the empty text.
class SmartSearchBar : public TextBox, public juce::KeyListener {
public:
    static constexpr int kDefaultRefreshDelayMs = 400;

    SmartSearchBar(const std::string& name, const TextBoxAttributes& attributes);
    ~SmartSearchBar() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void SetRefreshDelay(int ms) { mRefreshDelayMs = ms; }
    int GetRefreshDelay() const { return mRefreshDelayMs; }
    void ClearSearchBar();

    // Hooks for derived bars: the search was announced; Return was pressed (called the refresh
    // delay + 5 ms after it, so after the search of the last keystroke).
    virtual void OnSearchTimer() {}
    virtual void OnReturnTimer() {}

    void NotifyTextChanged() override;
    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    // A key typed in the inner editor goes to the widget's key handling first (Tab, Return, Escape,
    // Up and Down offered to its listeners); a key taken there does not reach the editor.
    bool keyPressed(const juce::KeyPress& key, juce::Component* originator) override;
    using TextBox::keyPressed;

protected:
    // The attributes of a search bar's element: a text box's, always editable.
    static TextBoxAttributes ReadSearchBarAttributes(const DeclarativeUI::ComponentCreation& creation);
    // "refresh-delay", default kDefaultRefreshDelayMs.
    void ReadRefreshDelay(const DeclarativeUI::ComponentCreation& creation);
    // The delayed search announced at once (its wait stopped).
    void AnnounceSearchNow() { SearchTimerExpired(); }

private:
    void SearchTimerExpired();
    void ReturnTimerExpired();
    void EmitIsEmpty();

    int mRefreshDelayMs = kDefaultRefreshDelayMs;
    boost::signals2::signal<void()> mSearchChanged;
    boost::signals2::signal<void(const std::string&)> mSearchChangedString;
    boost::signals2::signal<void(int)> mIsEmpty;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mSearchTimer;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mReturnTimer;
};

}  // namespace Velmara::JuceVelmaraLib
