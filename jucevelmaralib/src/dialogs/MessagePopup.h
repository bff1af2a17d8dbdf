#pragma once

#include "jucevelmaralib/src/SmartComponent/IGuiLoadErrorPopup.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/PopupComponent.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The general message popup (element "message-popup"): IMessagePopup with an optional details
// text, the child "<name>_Message_Details". It reports a GUI that could not be loaded to the root
// view.
class MessagePopup : public PopupComponent, public DeclarativeUI::IGuiLoadErrorPopup {
public:
    explicit MessagePopup(const std::string& name);
    // Reads "auto-resize" (node, then style).
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateAfterChildrenLoading() override;
    void LoadMandatoryComponents() override;
    void SetPopupType(int type) override;
    std::string_view GetPopupClassName() const override { return "MessagePopup"; }

    // Shown exactly when the text is not empty; nothing without the details child.
    void SetDetails(const std::string& text);
    // An Error popup with the message, "Ok" and "Reinstall" (runs `reinstall`), both closing it.
    void ShowGuiLoadError(const std::string& message, std::function<void()> reinstall) override;
    DeclarativeUI::SmartComponent* GetDetails() const { return mDetails; }

private:
    DeclarativeUI::SmartComponent* mDetails = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
