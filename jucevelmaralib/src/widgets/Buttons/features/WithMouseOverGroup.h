#pragma once

#include "jucevelmaralib/src/SmartComponent/MouseEnterGroup.h"
#include "jucevelmaralib/src/widgets/Buttons/features/ButtonFeature.h"

#include "declarativecore/SShared.h"

#include <memory>

namespace Velmara::JuceVelmaraLib {

// The button counts as hovered while the pointer is over it or over any of its children.
class WithMouseOverGroup : public ButtonFeature {
public:
    class MouseOverListener : public MouseEnterGroup {
    public:
        explicit MouseOverListener(WithMouseOverGroup& feature);
        void GroupEntered(const juce::MouseEvent& event) override;
        void GroupExited(const juce::MouseEvent& event) override;

    private:
        WithMouseOverGroup& mFeature;
    };

    ~WithMouseOverGroup() override;
    // Watches the button and its children from now on (a listener made earlier is replaced).
    void SetAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    bool IsGroupHovered() const { return mGroupHovered; }
    MouseOverListener* GetListener() { return mListener.get(); }

private:
    void SetGroupHovered(bool hovered);
    void Detach();

    // The button the listener is attached to (the virtual GetButton is gone in the destructor).
    juce::Component* mWatched = nullptr;
    std::unique_ptr<MouseOverListener> mListener;
    bool mGroupHovered = false;
};

}  // namespace Velmara::JuceVelmaraLib
