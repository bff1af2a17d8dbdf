#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include "declarativecore/SShared.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ActionCreation;
}

// The action "mouse_dispatcher": the presses, drags and releases of the mask "mask-name" are passed
// on unchanged (positions relative to the mask) to the components under it, by button: each
// "smartcomponent" child names a target ("title") with "event_type" "right_click" for the right
// button, any other for the left. During a drag each target comes to the front for the event, then
// the mask is brought back on top. Once the mask is deleted nothing is passed on; a deleted
// target is left out.
// Message thread only.
class MouseDispatcher : public DeclarativeUI::ISmartComponentListener {
public:
    enum ButtonKind : int { kRightButton = 0, kLeftButton = 1 };
    using Target = std::pair<DeclarativeUI::SmartComponent*, ButtonKind>;

    // An unknown mask or target, or a child other than "smartcomponent", throws CException.
    static std::unique_ptr<MouseDispatcher> Create(const DeclarativeUI::ActionCreation& creation);
    static void GetDispatcherTargets(DeclarativeUI::SShared& shared, XmlNode& node,
                                     MouseDispatcher& dispatcher);

    MouseDispatcher(const std::string& title, DeclarativeUI::SmartComponent* mask);

    void AddTarget(DeclarativeUI::SmartComponent* target, ButtonKind kind);
    const std::vector<Target>& GetTargets() const { return mTargets; }

    // The press goes on at the mask's mouse down, whenever the mask's own click comes.
    void MouseDown(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

private:
    // Calls `pass` with every target of the event's buttons, the right-button ones first.
    template <typename Pass>
    void Dispatch(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e, Pass pass);

    DeclarativeUI::SmartComponent* mMask;
    std::vector<Target> mTargets;
};

}  // namespace Velmara::JuceVelmaraLib
