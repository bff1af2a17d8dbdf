#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class SmartComponent;

// What a component asks of the keyboard-navigation layer it belongs to (the layers of the basic
// widgets implement it).
class IAccessibilityLayer {
public:
    virtual ~IAccessibilityLayer() = default;
    // The member after `member` in that direction; null when the layer has no further member.
    virtual SmartComponent* NextMember(SmartComponent& member, bool forward) = 0;
    // The first member of the whole layer tree this layer belongs to (depth first); may be null.
    virtual SmartComponent* FirstMemberOfTree() = 0;
    // Marks the member as the current one.
    virtual void FocusGained(SmartComponent& member) = 0;
    // The member whose shortcut the key is; null when none.
    virtual SmartComponent* MemberForShortcut(const juce::KeyPress& key) = 0;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
