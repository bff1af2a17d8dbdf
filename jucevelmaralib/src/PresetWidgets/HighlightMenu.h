#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/PresetWidgets/HighlightRules.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

class MessagePopup;

// The button of the "Sound Design Tips" menu (element "highlightmenu": the button's toggle
// attributes, the parameters "highlight-on", "highlight-edit" and "highlight-hover", and the
// required "button", the name of a linked component). A press opens the menu: show or hide the
// tips, switch the edit mode, or remove every tip after the "MessagePopup" asked ("RemoveAll",
// meant for the "RemoveHighlight" slot of every container). While the pointer rests on the linked
// component the hover parameter previews the tips; a click there copies tips on into it.
class HighlightMenu : public Button,
                      public DeclarativeUI::IViewControlled,
                      public DeclarativeUI::ISmartComponentListener {
public:
    enum Role { kOn = 0, kEdit = 1, kHover = 2 };

    // Throws CException when one of the three parameters is missing.
    HighlightMenu(const std::string& name, const DeclarativeUI::ParametersAttributes& parameters);
    ~HighlightMenu() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Listens to the linked component when there is one; the "MessagePopup" is required.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void mouseDown(const juce::MouseEvent& e) override;
    // Builds the menu, shows it through the menu presenter and acts on the choice.
    void ShowTipsMenu();
    void UpdateViewFromModel(std::uint32_t) override {}

    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    DeclarativeUI::SmartComponent* GetLinkedComponent() const { return mLinked; }

private:
    HighlightRules::Switches ReadSwitches();
    void Write(Role role, float value);
    void SetHover(float value);
    void AskRemoveAll();

    std::string mLinkedName;
    DeclarativeUI::SmartComponent* mLinked = nullptr;
    MessagePopup* mMessagePopup = nullptr;
    boost::signals2::signal<void()> mRemoveAll;
};

}  // namespace Velmara::JuceVelmaraLib
