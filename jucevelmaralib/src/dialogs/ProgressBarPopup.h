#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/PopupComponent.h"
#include "jucevelmaralib/src/windows/StatusBar.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The popup of a long task: a progress bar (the child "<name> ProgressBar", an IStatusBar) and a
// "Cancel" button that sets the cancelled flag, calls the cancel callback and closes the popup.
class ProgressBarPopup : public PopupComponent {
public:
    static constexpr int kTopLevelFlags = 8;

    explicit ProgressBarPopup(const std::string& name);
    // Element "progressbar-popup".
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Finds the children; a missing or untyped progress bar throws CException.
    void UpdateAfterChildrenLoading() override;
    std::string_view GetPopupClassName() const override { return "ProgressBarPopup"; }

    IStatusBar* GetProgressBar() const { return mProgressBar; }
    void SetCancelCallback(std::function<void()> callback) { mCancelCallback = std::move(callback); }
    bool IsCancelled() const { return mCancelled; }
    // Callers reset it when they start a new task.
    void ResetCancelled() { mCancelled = false; }

private:
    bool OnCancel();

    IStatusBar* mProgressBar = nullptr;
    std::function<void()> mCancelCallback;
    bool mCancelled = false;
};

}  // namespace Velmara::JuceVelmaraLib
