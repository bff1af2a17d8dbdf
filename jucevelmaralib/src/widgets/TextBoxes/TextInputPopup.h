#pragma once

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/PopupComponent.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class TextBox;

// The popup that asks for a name: a text entry (the child "<prefix>TextInputPopup Text Entry", a
// TextBox) restricted to the name characters, "Ok" and "Cancel". The entry starts editing half a
// second after the popup shows; "Ok" and Return hand the text to the validation callback, whose
// true closes the popup.
class TextInputPopup : public PopupComponent {
public:
    static constexpr int kTopLevelFlags = 8;
    static constexpr int kFocusDelayMs = 500;
    using Validation = std::function<bool(const std::string&)>;

    explicit TextInputPopup(const std::string& name);
    ~TextInputPopup() override;
    // Element "text-input-popup".
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Finds the children; a missing or untyped entry throws CException.
    void UpdateAfterChildrenLoading() override;
    std::string_view GetPopupClassName() const override { return "TextInputPopup"; }

    // Title (and title icon text), the entry's text and length limit, and the validation callback;
    // a cancel callback set before is dropped. The caller shows the popup afterwards.
    void Open(Validation validation, int maxLength, const std::string& initialText, const std::string& title,
              const std::string& titleIconText);
    // "Cancel" calls it (when not empty) and closes.
    void SetCancelCallback(std::function<void()> callback);
    TextBox* GetEntry() const { return mEntry; }
    bool IsFocusPending() const { return mFocusTimer->IsRunning(); }

    void Show() override;
    void Hide() override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ReturnKeyPressed(DeclarativeUI::SmartComponent* component) override;
    bool EscapeKeyPressed(DeclarativeUI::SmartComponent* component) override;

private:
    bool Accept();
    void FocusEntry();

    TextBox* mEntry = nullptr;
    Validation mValidation;
    std::function<void()> mCancelCallback;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mFocusTimer;
};

}  // namespace Velmara::JuceVelmaraLib
