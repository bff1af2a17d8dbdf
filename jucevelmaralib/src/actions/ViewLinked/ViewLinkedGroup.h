#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

enum class LinkedGroupMode { Copy = 0, Offset = 1 };
enum class LinkBypassKey { None = 0, Alt = 1, CtrlOrCommand = 2, Shift = 3 };

// The action of a "view_linked_group" element: its parameters ("param" list) join numbered groups
// (0: none, the start) through slot "ChangeGroupValue" (member index, group); moving one member
// moves the others of its group to its value ("mode" "copy") or by its step ("offset", each
// follower keeping a virtual value that may leave 0..1 and is written clamped). While the
// "suspend-link" key ("alt", "ctrlcmd", "shift") is held, or after slot "SuspendLinks" (above 0),
// a member moves alone. A group index outside the members is logged and changes nothing. Message
// thread only.
class ViewLinkedGroup : public ActionRegistries,
                        public DeclarativeUI::IViewControlled,
                        public DeclarativeUI::ISmartComponentListener {
public:
    ViewLinkedGroup(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                    const std::vector<int>& paramIds, LinkedGroupMode mode, LinkBypassKey bypass);

    static std::unique_ptr<ViewLinkedGroup> Create(const DeclarativeUI::ActionCreation& creation);

    void SetGroup(int member, int group);
    void SetSuspended(bool suspended) { mSuspended = suspended; }
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    struct Member {
        int paramId;
        int group = 0;
        float reference = 0.0f;  // offset mode: the last seen value, or a follower's virtual value
    };

    float ValueOf(int paramId);
    // The copy mode's value, or the offset mode's step (0 when the member did not move).
    float AmountOf(Member& moved);
    bool BypassHeld() const;
    void MoveGroup(const Member& moved, float amount);

    std::vector<Member> mMembers;
    LinkedGroupMode mMode;
    LinkBypassKey mBypass;
    bool mSuspended = false;
    bool mBusy = false;
};

}  // namespace Velmara::JuceVelmaraLib
