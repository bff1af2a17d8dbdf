#pragma once

#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class IWidgetTimer;
}

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The proposal list under a type-ahead field: black rows with white text, the selected one white
// with black text. A click or Return on a row hands its text to the choice callback, except the
// row of the reminder message, which cannot be chosen.
class TypeaheadPopupMenu : public juce::Component, public juce::ListBoxModel {
public:
    explicit TypeaheadPopupMenu(std::string checkMessage);

    void SetOnSelect(std::function<void(std::string)> onSelect) { mOnSelect = std::move(onSelect); }
    void SetItems(std::vector<std::string> items);
    const std::vector<std::string>& GetItems() const { return mItems; }
    juce::ListBox& GetListBox() { return mListBox; }

    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;
    void listBoxItemClicked(int row, const juce::MouseEvent& event) override;
    void returnKeyPressed(int lastRow) override;
    void resized() override;

private:
    void Choose(int row);

    std::function<void(std::string)> mOnSelect;
    juce::ListBox mListBox;
    std::vector<std::string> mItems;
    std::string mCheckMessage;
};

// A one-line field for a parameter name that proposes, in a list below it, the parameter names of
// the current preset containing the typed text. Names are offered only once the pack's presets
// are known to share one instrument; until then the only proposal is a reminder to press "Check".
// The list closes on a choice, a click elsewhere in the application, a lost focus, or when
// another application comes to the front (checked every 200 ms). Message thread only.
class TypeaheadEditor : public juce::Component,
                        public juce::TextEditor::Listener,
                        public juce::KeyListener,
                        public ObserverSoundDesigner {
public:
    static constexpr int kTimerIntervalMs = 200;
    static constexpr const char* kCheckMessage =
        "Press Check ! The instrument must be the same for all presets";

    // Registers the field as an observer of the controller, which outlives it.
    explicit TypeaheadEditor(SoundDesignerModeController& controller);
    ~TypeaheadEditor() override;

    std::string GetText() const;
    // Handed to the preset manager's parameter list.
    void SetParamListFlag(bool flag) { mParamListFlag = flag; }
    juce::TextEditor& GetEditor() { return mEditor; }
    // The open proposal list, or null.
    TypeaheadPopupMenu* GetPopup() { return mPopup.get(); }
    const std::vector<std::string>& GetProposals() const { return mProposals; }

    void mouseDown(const juce::MouseEvent& event) override;
    void focusLost(FocusChangeType cause) override;
    void resized() override;
    void textEditorTextChanged(juce::TextEditor& editor) override;
    bool keyPressed(const juce::KeyPress& key, juce::Component* origin) override;

    void OnMessageChanged() override {}
    // On the Utilities tab, once the pack shares one instrument, loads its first preset so that the
    // names offered are its parameters.
    void OnTaskFinished(const int& currentTab) override;

private:
    void LoadCandidates();
    void RefreshProposals();
    void OpenPopup();
    void PlacePopup();
    void ClosePopup();
    void Choose(const std::string& text);
    void TimerTick();
    bool Contains(const juce::Component* component) const;

    std::vector<std::string> mProposals;
    std::unique_ptr<TypeaheadPopupMenu> mPopup;
    // A closed list, kept until its own callbacks have returned.
    std::unique_ptr<TypeaheadPopupMenu> mClosedPopup;
    std::vector<std::string> mCandidates;
    juce::TextEditor mEditor;
    SoundDesignerModeController& mController;
    std::string mCheckMessage = kCheckMessage;
    bool mParamListFlag = true;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
